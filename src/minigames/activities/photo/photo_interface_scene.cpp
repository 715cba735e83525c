/*
 * Builds the booth's buttons, its carousel and its hostess, and hands the CameraController the
 * widgets that it drives. From then on the widgets follow the controller through listeners:
 * onItemShown repaints the dots and the select button, onStateEntered shows or hides, and
 * onCameraChanged dulls buttons. The controller's canvas, frames and stickers have to be set
 * before these functions run, as they are read while building.
 */
#include "frame/audio_manager.h"
#include "minigames/activities/photo/camera_controller.h"
#include "minigames/activities/photo/photo_scene.h"
#include "pet/hud.h"
#include "pet/pelora_model.h"
#include "pet/purchase.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

using enum PhotoProccessState;

// Distances in canvas units: the rows are measured up from the bottom of the safe area, the side
// buttons outwards from its middle.
constexpr float kLowerRow = 152, kUpperRow = 356, kSideButtons = 400;
constexpr float kShutterSize = 300;

Button& AddMainButton(Object& safeArea, std::string name, Hue hue, std::string_view icon) {
  Button& button = AddRoundButton(safeArea, std::move(name), hue, icon, kShutterSize);
  PopsInWhenShown(button.object.Anchored(Anchor::kBottom, {0, 250}));
  button.object.Require("Icon").Add<Fidget>().pulse = 0.06f;
  return button;
}

// `side` is -1 for the left and 1 for the right, which puts the button 400 units from the middle.
Button& AddSideButton(Object& safeArea, std::string name, Hue hue, std::string_view icon, float side) {
  Button& button = AddRoundButton(safeArea, std::move(name), hue, icon);
  button.object.Anchored(Anchor::kBottom, {side * kSideButtons, kLowerRow});
  return button;
}

/// A dot for each item, to show how far along the list the child is.
void AddPageDots(Object& carousel, CameraController& booth) {
  // One row of dots serves both lists, so it is as long as the longer one; with the shorter list,
  // the dots past its end just stay pale.
  const int count = int(std::max(booth.photoFrames.backgrounds.size(), booth.photoStickers.stickers.size()));
  for (int i = 0; i < count; ++i) {
    Image& dot = AddDecoration(carousel, "Dot", "fx/dot", Vec2(20));
    // Centres the row on the carousel: four dots stand at -54, -18, 18 and 54.
    dot.object.At((float(i) - float(count - 1) / 2) * 36, -36);
    // The index is captured by value because the loop variable is gone when an item is shown.
    booth.onItemShown.Add(dot, [&dot, i](Image&, int shown, bool) {
      dot.color = i == shown ? Palette::kCoral : Palette::kLilac.WithAlpha(0.6f);
      dot.object.Scaled(i == shown ? 1.5f : 1);
    });
  }
}

void AddSelectionPanel(Object& safeArea, CameraController& booth) {
  Object& panel = AddGroup(safeArea, "SelectionPanel");
  // The centres of the side buttons are 800 apart; one button's width more takes in the half
  // button that sticks out at each end.
  const Carousel carousel = AddCarousel(panel, "Prev", "Next", 2 * kSideButtons + kButtonSize);
  PopsInWhenShown(carousel.object.Anchored(Anchor::kBottom, {0, kUpperRow}));
  carousel.label.object.At(0, 14).layout.size.y = 70;
  AddPageDots(carousel.object, booth);

  PillButton& select = AddPillButton(panel, "Select", Hue::Leaf, "", {520, 176}, "yes");
  select.object.Anchored(Anchor::kBottom, {0, kLowerRow});
  // The tick says "yours": beside a price it would say so of what is still for sale.
  booth.onItemShown.Add(select, [&select](Image&, int, bool owned) {
    select.SetHue(owned ? Hue::Leaf : kPriceHue);
    select.ShowIcon(owned);
    Bounce(select.object, 0.06f);
  });

  booth.selectionPanel = panel;
  booth.buttonPrev = carousel.previous;
  booth.buttonNext = carousel.next;
  booth.objectName = carousel.label;
  booth.selectionButton = select;
  // The select button's own label doubles as the price, so the controller writes the price
  // straight onto the button.
  booth.objectPrice = select.label;
}

}  // namespace

void AddPhotoInterface(Object& safeArea, CameraController& booth) {
  Object& row = AddCameraTopRow(safeArea);
  AddBackButton(row, "Exit", "home").Calls(booth, &CameraController::Exit);
  booth.coins = AddCoinCounter(row);
  // Reads the counter stored by the line above, so the two cannot change places.
  booth.starsText = booth.coins->coinsText;

  AddSelectionPanel(safeArea, booth);
  booth.buttonTakePhoto =
      AddMainButton(safeArea, "TakePhoto", Hue::Dusk, "camera").Calls(booth, &CameraController::TakePhoto);
  booth.buttonSave =
      AddMainButton(safeArea, "SavePhoto", Hue::Leaf, "save").Calls(booth, &CameraController::SavePhoto);
  booth.savedTextInfo = AddHintHand(booth.buttonSave->object).At(85, -5);
  booth.buttonBack = AddSideButton(safeArea, "Back", Hue::Coral, "back", -1);
  booth.buttonCameraSwitch = AddSideButton(safeArea, "SwitchCam", Hue::Dusk, "switch_camera", 1)
                                 .Calls(booth, &CameraController::SwitchCam);
  Button& restart =
      AddSideButton(safeArea, "Restart", Hue::Sun, "again", 1).Calls(booth, &PicturePoser::Restart);
  // PicturePoser::Restart only moves the picture and makes no sound, so the click is added as a
  // second listener.
  restart.onClick.Add(restart, [] { AudioManager::PlaySound(SoundID::UI_CLICK); });

  // Restart stands in the same place as the camera switch, on the right of the lower row, so it
  // shows only while a sticker is being posed.
  booth.onStateEntered.Add(
      restart, [&restart](PhotoProccessState state) { restart.object.SetActive(state == STICKER); });

  // A button that can do nothing is dull.
  booth.onCameraChanged.Add(booth, [&booth] {
    const auto paint = [](Button& button, bool works, Hue hue) {
      button.object.Require<Image>().sprite = RoundSprite(works ? hue : Hue::Dusk);
    };
    // Switching takes two cameras and the shutter takes one: with a single camera the switch is
    // dull and the shutter pink. Both buttons are created in the dull hue, so they look idle until
    // the first onCameraChanged.
    paint(*booth.buttonCameraSwitch, booth.HasBothCameras(), Hue::Sky);
    paint(*booth.buttonTakePhoto, booth.HasCamera(), Hue::Pink);
  });
}

void AddPhotoHostess(Object& scene, Object& safeArea, CameraController& booth) {
  // She has a small picture of her own, which spares the rest of the screen the multisampling that meshes
  // need.
  constexpr int kLayer = 1;
  constexpr Vec2 kSize{400, 470};
  Object& studio = scene.AddChild("Studio");
  auto& camera = studio.AddChild("StudioCamera").At({0, 24, -100}).Add<Camera>();
  camera.object.localRotation = Euler(4.6f, 0, 0);
  camera.fieldOfView = 20;
  camera.cullingMask = MaskOf(kLayer);
  camera.background = kClear;
  // The target has as many pixels as the picture covers on screen, so it is not stretched: at a
  // scale factor of 1.5 it is 600 by 705.
  const Int2 pixels = kSize * booth.canvas->ScaleFactor();
  camera.target = std::make_shared<RenderTarget>(pixels.x, pixels.y);
  const PeloraModel pelora = AddPelora(studio);
  pelora.outfit.WearSavedOutfit();
  // Has to follow AddPelora, so that the whole model lands on the layer that the studio camera
  // draws. The booth's main camera draws layer 0 only and so leaves her out.
  studio.SetLayerOfTree(kLayer);

  Object& hostess = safeArea.AddChild("Hostess").Anchored(Anchor::kBottom);
  AddDecoration(hostess, "Shadow", "fx/shadow", {260, 70}).object.At(0, 22);
  Image& picture = AddDecoration(hostess, "Pelora", "", kSize);
  picture.sprite = MakeSprite(camera.target, kSize, "Pelora");
  picture.object.Pivoted(Anchor::kBottom);

  // The model's handles are a local value and are captured as a copy; the objects captured by
  // reference belong to the scene.
  booth.onStateEntered.Add(hostess, [&booth, &hostess, &studio, pelora](PhotoProccessState state) {
    const bool shown = state == TAKE || state == TO_SAVE;
    // The studio goes off together with the picture, so its camera has nothing to draw while she
    // is hidden.
    studio.SetActive(shown);
    hostess.SetActive(shown);
    if (!shown) return;
    // She stands where there is no button.
    const float side = state == TAKE ? -1 : 1;
    // In TAKE she is at -350 and turned by -14 degrees, in TO_SAVE at 350 and turned by 14.
    hostess.At(side * 350, 36);
    pelora.object.localRotation = Euler(0, side * 14, 0);
    const bool noCamera = !booth.HasCamera();
    // A missing camera outranks the state. It is looked up on entering a state, so a camera that
    // comes or goes later changes her pose only at the next one.
    pelora.anim.Play(noCamera ? "Armature_negation" : state == TAKE ? "Armature_hello" : "Armature_clap");
  });
}

}  // namespace pelora
