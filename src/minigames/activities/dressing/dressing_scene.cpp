/*
 * Builds the dressing scene: the bedroom, the model with its controller, and the buttons on the
 * canvas. The controller is added early and its references are filled in step by step by the
 * functions that create the widgets. Buttons call the controller's methods directly, and the
 * controller writes the name and price texts, which are therefore created empty. All references
 * must be in place before its Start runs, because that moves the selection and fills the texts at
 * once.
 */
#include "minigames/activities/dressing/dressing_scene.h"

#include "frame/audio_manager.h"
#include "minigames/activities/dressing/dressing_controller.h"
#include "minigames/activities/dressing/dressing_decoration.h"
#include "pet/hud.h"
#include "pet/pelora_model.h"
#include "widgets/canvas_framing.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

void AddBedroom(Object& scene) {
  Object& set = AddModel(scene, "rooms/bedroom");
  set.Require("InBed").Hidden();
  // Her rug lies a little off the middle of the room.
  set.At(-set.Require("Pelora").localPosition.x, 0);
  // These would lie among the buttons.
  for (const char* toy : {"PencilCase", "Drawing"}) set.Require(toy).Hidden();
  // Added to the set itself, since it looks up the furniture nodes from its own object.
  set.Add<DressingDecoration>();

  Camera& camera = AddMainCamera(scene);
  camera.nearPlane = 10;
  camera.object.At({0, 30, -100}).localRotation = Euler(9, 0, 0);
  camera.object.Add<CanvasFraming>(33);
}

/// A fountain of stars and sparkles from around her waist.
ParticleSystem& AddDressEffect(Object& pelora) {
  // The reciprocal takes the effect from canvas units to the room units of the model, so the sizes
  // and distances below are in room units.
  ParticleSystem& particles = AddEffect(pelora, "Sparkles", Effect::Sparkles, 1 / kCanvasUnitsPerRoomUnit);
  particles.object.At({0, 12, -10});
  ParticleSettings& settings = particles.settings;
  // Added to the sprites the effect already has, not put in their place.
  settings.sprites.push_back(LoadSprite("fx/star"));
  settings.colors = {kWhite, Palette::kSun, Palette::kSun, Palette::kPink, Palette::kLilac};
  settings.burst = 26;
  settings.rate = 16;
  settings.duration = 3;
  settings.area = {16, 14, 0};
  // Positive y makes the particles rise faster and faster instead of falling.
  settings.gravity = {0, 14, 0};
  settings.lifetime = {0.7f, 1.3f};
  settings.size = {1.6f, 3.8f};
  return particles;
}

void AddTabs(Object& safe, DressingController& game) {
  constexpr struct {
    const char *name, *picture;
    void (DressingController::*select)();
  } kTabs[] = {{"SelectRibbon", "dressing/ribbon", &DressingController::SelectRibbon},
               {"SelectSupPart", "dressing/top", &DressingController::SelectSupPart},
               {"SelectInfPart", "dressing/skirt", &DressingController::SelectInfPart}};
  constexpr float kPitch = 260;
  Object& tray = AddTray(safe, "Tabs", {3 * kPitch + 40, 244}).Anchored(Anchor::kBottom, {0, 166});
  // Placed in the same tray as the tabs, so SelectPart can copy a tab's local position to it. At
  // 280 against 208 it shows a rim of 36 around the tab.
  game.selectionBG = AddDecoration(tray, "SelectionBG", "ui/round/pink", Vec2(280)).object;
  for (const OutfitPart part : kOutfitParts) {
    const auto& [name, picture, select] = kTabs[int(part)];
    Button& tab = AddRoundButton(tray, name, Hue::Cream, picture, 208);
    // Centres the row on the middle part: x is -260, 0 and 260.
    tab.object.At(kPitch * float(int(part) - 1), 0).Require("Icon").Sized(Vec2(160));
    // The click is added here because SelectPart plays no sound; the arrows need none, as Browse
    // plays its own.
    tab.Calls(game, select).onClick.Add(game, [] { AudioManager::PlaySound(SoundID::UI_CLICK); });
    // SelectPart finds the tab by the enum's value, so the tabs must be added in that order.
    game.tabs.emplace_back(tab.object);
  }
}

void AddChooser(Object& safe, DressingController& game) {
  // The arrows stand on either side of her, whatever the screen's height.
  AddRoundButton(safe, "Previous", Hue::Lilac, "previous", 190)
      .Calls(game, &DressingController::Previous)
      .object.At(-420, -170);
  AddRoundButton(safe, "Next", Hue::Lilac, "next", 190)
      .Calls(game, &DressingController::Next)
      .object.At(420, -170);

  const Plate name = AddPriceTag(safe, "Name", "", {560, 140});
  // Centred at -225 with a width of 560, the name spans -505 to 55; the button spans 75 to 505.
  // That leaves a gap of 20 and equal margins, so change widths and positions together.
  name.object.Anchored(Anchor::kBottom, {-225, 385});
  name.label.size = 56;
  name.label.wrap = true;
  game.nameText = name.label;
  game.purchaseButton = AddPillButton(safe, "SelectDressing", Hue::Leaf, "", {430, 170});
  game.purchaseButton->Calls(game, &DressingController::SelectDressing)
      .object.Anchored(Anchor::kBottom, {290, 385});
}

}  // namespace

void BuildDressing(Object& scene) {
  AddBedroom(scene);
  const PeloraModel pelora = AddPelora(scene);
  // AddBedroom must run before this, because it loads and shifts the set that holds the spot where
  // she stands.
  auto& game = pelora.object.At(scene.Require("Pelora").Position()).Add<DressingController>();
  game.outfit = pelora.outfit;
  game.anim = pelora.anim;
  game.particles = AddDressEffect(pelora.object);

  const ScreenCanvas screen = AddScreenCanvas(scene);
  AddGameTopBar(screen.safe, "BackToBedroom").back.Calls(game, &DressingController::BackToBedroom);
  AddTabs(screen.safe, game);
  AddChooser(screen.safe, game);
}

}  // namespace pelora
