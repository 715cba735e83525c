/*
 * Builds what the rooms have in common: the model with its camera, a canvas for each mode, and the
 * links between controllers, decorator and interface. A RoomScene first makes the set and both
 * mode canvases; the caller then puts its components on them and passes these to Compose, which
 * wires the modes before it fills the bars. Places and views come from named nodes of the model.
 */
#include "rooms/room_scene.h"

#include "engine/assets/model.h"
#include "engine/physics/collider_3d.h"
#include "pet/hud.h"
#include "rooms/decoration_panel.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

/// Keeps an element over a point of the room.
class WorldAnchor : public Component {
 public:
  Ref<Object> marker;

 protected:
  // Worked out again each time, as the camera may glide between views while the marker stands
  // still in the room. With no camera or marker the element stays where it is.
  void LateUpdate() override {
    const Camera* camera = Camera::Main();
    if (camera && marker) object.SetPosition({Vec2(camera->WorldToScreenPoint(marker->Position())), 0});
  }
};

/// While its object is active, the sun or the window shows the night.
class NightSky : public Component {
 public:
  NightSky(const RoomSet& set, Room room)
      : sky(set.Renderer(room == Room::Garden ? "Sun" : "Views")),
        other(LoadTexture(room == Room::Garden ? "rooms/garden_sky/moon"
                                               : "rooms/bedroom_pictures/view_night")) {}

 protected:
  void OnEnable() override { Swap(); }
  void OnDisable() override { Swap(); }

 private:
  // Trades the texture on show for the one in `other`, so the same call brings the night and gives
  // the day back. This holds as long as enabling and disabling alternate.
  void Swap() {
    if (sky) std::swap(sky->OwnMaterial().texture, other);
  }

  Ref<MeshRenderer> sky;
  TexturePtr other;
};

// Opening moves from `away` to rest in 0.45 seconds, closing from rest to `away` in 0.3. The names
// in the tracks must be those that ModeCanvas gives its groups.
Clip SlideClip(std::string name, bool in) {
  const auto slide = [in](Vec3 away) -> std::vector<Key<Vec3>> {
    if (in) return {{0, away}, {0.45f, Vec3(0), Ease::OutCubic}};
    return {{0, Vec3(0)}, {0.3f, away, Ease::InCubic}};
  };
  return Clip(std::move(name))
      .Position("Top", slide({0, 750, 0}))
      .Position("Bottom", slide({0, -900, 0}))
      .Alpha("Middle", {{0, in ? 0.0f : 1.0f}, {0.3f, in ? 1.0f : 0.0f}});
}

void AddRoomButtons(Object& parent, Room here, RoomController& controller) {
  constexpr float kPitch = 216;
  Object& tray = AddTray(parent, "RoomButtons", {3 * kPitch + 40, 216}).Anchored(Anchor::kBottom, {0, 150});
  float x = -kPitch;
  for (const Room room : {Room::Entrance, Room::Kitchen, Room::Bedroom, Room::Garden}) {
    // A skipped room leaves no gap in the row: in the kitchen, Entrance stands at -216, Bedroom at
    // 0 and Garden at 216.
    if (room == here) continue;
    const RoomInfo& info = InfoOf(room);
    Button& button = AddRoundButton(tray, std::string(info.buttonName), info.hue, info.buttonIcon);
    button.onClick.Add(controller, [&controller, room] { controller.LoadRoom(room); });
    button.object.At(std::exchange(x, x + kPitch), 0);
  }
}

}  // namespace

RoomSet::RoomSet(Object& scene, Room room)
    : model(AddModel(scene, InfoOf(room).model)),
      camera(AddMainCamera(scene)),
      aspectRatio(camera.object.Add<CameraAspectRatio>()) {
  camera.nearPlane = 10;
  camera.farPlane = 500;
  PlaceAt(camera.object, model.Require("CameraRoom"));
}

// RoomController::Raycast reads this tag back from the collider's object, so it must be the one
// that the room's OnTap looks for.
void RoomSet::AddTapZone(std::string tag, Vec3 center, Vec3 size, std::string_view view) const {
  (view.empty() ? model : model.Require(view))
      .AddChild(tag + "Zone")
      .At(center)
      .Tagged(tag)
      .Add<BoxCollider>(size);
}

Object& RoomSet::AddTarget(Object& parent, std::string_view marker) const {
  auto& anchor = parent.AddChild(std::string(marker)).Add<WorldAnchor>();
  anchor.marker = model.Require(marker);
  return anchor.object;
}

// `bottom` goes under the parent of `top`, so that both share one safe area. It can only be made
// after `top`, which the order of the fields ensures.
ModeCanvas::ModeCanvas(Object& canvas, std::string name, std::string_view animation)
    : object(AddGroup(canvas, std::move(name))),
      middle(AddGroup(object, "Middle")),
      top(AddGroup(AddSafeArea(object), "Top")),
      bottom(AddGroup(*top.Parent(), "Bottom")) {
  middle.Add<CanvasGroup>();
  object.Add<Animator>()
      .AddState(SlideClip(fmt::format("{}_Open", animation), true))
      .AddState(SlideClip(fmt::format("{}_Close", animation), false));
}

RoomScene::RoomScene(Object& scene, Room room)
    : room(room),
      set(scene, room),
      canvas(scene.AddChild("Canvas").Add<Canvas>().object),
      general(canvas, "GeneralCanvas", InfoOf(room).generalCanvasAnimation),
      decoration(canvas, "DecorationCanvas", "DecorationCanvasAnimation") {
  decoration.object.Hidden();
}

// Leaves coinsTopText unset; Compose fills it from the top bar.
void RoomScene::WireModes(RoomCanvasController& canvasController, Object& pelora) const {
  PlaceAt(pelora, set.model.Require("Pelora"));
  canvasController.pelora = pelora;
  canvasController.generalCanvas = general.object;
  canvasController.decorationCanvas = decoration.object;
  canvasController.originalCamTransform = set.model.Require("CameraRoom");
  canvasController.decorationCamTransform = set.model.Require("CameraDecoration");
  canvasController.cameraAspectRatio = set.aspectRatio;
}

Object& RoomScene::Compose(RoomCanvasController& canvasController, RoomController& controller,
                           RoomDecorator& decorator, Object& pelora) const {
  WireModes(canvasController, pelora);
  const RoomTopBar bar = AddRoomTopBar(general.top, room == Room::Entrance);

  canvasController.coinsTopText = bar.coins;

  controller.canvasController = canvasController;
  controller.experienceBar = bar.experienceBar;
  controller.handTemplate = AddHintHand;
  // The bedroom darkens by its own lamp.
  if (room != Room::Bedroom) {
    controller.lightOffObject = AddLightsOff(general.object);
    // AddLightsOff returns the veil hidden, so the day stays until ShowPetStatus shows it for a
    // sleeping Pelora.
    controller.lightOffObject->Add<NightSky>(set, room);
  }

  auto& shopButton = bar.coins.object.Require<Button>();
  // Without this a press would also run whatever the bar had put on the button, besides OpenShop,
  // which a room may override.
  shopButton.onClick.Clear();
  shopButton.Calls(controller, &RoomController::OpenShop);
  AddRoomButtons(general.bottom, room, controller);
  AddRoundButton(general.bottom, "GoToDecorationMode", Hue::Lilac, "roller")
      .Calls(canvasController, &RoomCanvasController::GoToDecorationMode)
      .object.Anchored(Anchor::kBottomRight, {-kActionRowInset, kActionRowY});

  decorator.furnishings = FurnishingsOf(room, set.model);
  AddGameTopBar(decoration.top, "GoToGeneralMode")
      .back.Calls(canvasController, &RoomCanvasController::GoToGeneralMode);
  AddDecorationPanel(decoration.bottom, InfoOf(room), decorator);
  return bar.row;
}

Object& AddLightsOff(Object& parent) {
  Image& night = AddDimmer(parent);
  night.color = Color::Hex(0x2a22a8, 0.46f);
  // Otherwise the veil could take the presses meant for the room while she sleeps.
  night.blocksPointer = false;
  night.object.name = "LightsOff";
  return night.object.Hidden();
}

}  // namespace pelora
