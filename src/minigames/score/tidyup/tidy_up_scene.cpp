/*
 * Assembles the whole scene of the game from code and the "tidy_up" data. BuildTidyUp makes the
 * camera and the controller, then passes both through helpers that each build one part and store
 * references to it in the controller. The controller is thus the meeting point: toys, sounds, sky,
 * cupboards, HUD and pop-ups are known to each other through its fields. Toys are read first
 * because the difficulty settings need their number.
 */
#include "engine/application.h"
#include "engine/core/time.h"
#include "frame/audio_manager.h"
#include "frame/translator.h"
#include "minigames/score/tidyup/tidy_up.h"
#include "minigames/score/tidyup/tidy_up_house.h"
#include "pet/hud.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

// The camera stands at z -10, so the HUD at this distance lies in the plane z = 0, and the sky at
// twice the distance lies behind it at z 10.
constexpr float kCameraDistance = 10;
// Above the HUD's 50, with the exit above the pop-ups.
constexpr int kPopUpOrder = 60, kExitOrder = 70;

/// Shows as much of the world as the canvas shows of its own units, so that the two keep their proportions.
class CanvasSizedView : public Component {
 public:
  // Must be set before Awake, which reads it straight away.
  Ref<Canvas> canvas;

 protected:
  void Awake() override { Update(); }
  void Update() override {
    // orthographicSize is half the visible height. A screen 1920 pixels high at scale factor 1
    // gives 1920 / 270 / 2, about 3.56 world units. The canvas is fitted afterwards because its
    // size follows from the view.
    canvas->camera->orthographicSize = Screen::Size().y / canvas->ScaleFactor() / kTidyUpUnit / 2;
    canvas->Fit();
  }
};

/// Crosses the sky from left to right, again and again.
class Drift : public Component {
 public:
  float speed = 0;

 protected:
  void Update() override {
    constexpr float kRound = 2000;
    // std::remainder rounds to the nearest multiple, so x stays between -1000 and 1000: a cloud
    // that reaches 1003 reappears at -997. Speeds are in canvas units per second.
    object.localPosition.x = std::remainder(object.localPosition.x + speed * Time::Delta(), kRound);
  }
};

void AddSky(Object& scene, Camera& camera, TidyUpGameController& game, const Data& skies) {
  Object& canvas = scene.AddChild("Sky");
  canvas.Add<Canvas>(camera, 2 * kCameraDistance, TidyUpOrder::kSky);
  game.backGroundMaterial = std::make_shared<Material>(Material{.shader = "land_and_sky"});
  AddBackdrop(canvas, "tidyup/land").material = game.backGroundMaterial;
  for (const Data& sky : skies.Items()) {
    game.backgroundTextures.push_back(LoadTexture("tidyup/skies/" + sky.String()));
  }
  // An empty list is reported here, while the scene is being built, and not when a background is
  // first wanted.
  if (game.backgroundTextures.empty()) skies.Fail("needs at least one sky");

  const struct {
    const char* picture;
    Vec2 place;
    float scale, speed;
  } drifters[] = {{"far_cloud", {-560, 0.63f}, 1, 14},
                  {"far_cloud", {420, 0.55f}, 0.8f, 10},
                  {"far_cloud", {900, 0.86f}, 0.7f, 8},
                  {"balloon", {-20, 0.72f}, 0.8f, 6},
                  {"balloon", {-900, 0.64f}, 0.55f, 4}};
  for (const auto& [picture, place, scale, speed] : drifters) {
    Object& drifter = AddDecoration(canvas, "Drifter", fmt::format("tidyup/house/{}", picture)).object;
    // place.y is a fraction of the canvas height, so the drifters keep their level on any screen;
    // place.x is in canvas units from the middle, which is what Drift moves.
    drifter.Anchored({0.5f, place.y}, {place.x, 0}).Scaled(scale).Add<Drift>().speed = speed;
    auto& fidget = drifter.Add<Fidget>();
    fidget.bob = 10;
    // Ties the bobbing to the size, so that drifters of different scale fall out of step: scale 1
    // gives 5, scale 0.55 gives 4.55.
    fidget.period = 4 + scale;
  }
}

void ReadToys(TidyUpGameController& game, const Data& toys) {
  for (const Data& toy : toys.Items()) {
    // The name is captured by value, as the controller keeps the recipe and calls it long after
    // this loop has ended.
    const auto recipe = [name = toy.String()](Object& parent) -> Object& {
      Object& object = AddTidyUpSprite(parent, name, "toys/" + name, TidyUpOrder::kToy).object;
      // The layer is what a press is tested against; on another one the toy could not be picked
      // up.
      object.layer = kTidyObjectLayer;
      object.Add<BoxCollider>(Vec3(0.8f, 1, 0.1f));
      auto& behaviour = object.Add<TidyUpObject>();
      behaviour.backLineYOffset = 0.2f;
      behaviour.backLineColor = Color::Hex(0xe0c4f2, 0.55f);
      return object;
    };
    // The ID is the toy's place in the list, starting at 0, and two toys match when their IDs are
    // equal. A name listed twice would give two kinds that look alike but do not match.
    game.objectsData.push_back({int(game.objectsData.size()), recipe});
  }
}

void AddSounds(TidyUpGameController& game) {
  const auto sound = [](const std::string& name) { return LutkoSound{LoadAudioClip("tidyup/" + name)}; };
  game.soundAudioSource = game.object.Add<AudioSource>();
  // Without an audio manager the source keeps its own default volume.
  if (AudioManager::instance) game.soundAudioSource->volume = AudioManager::instance->maxVolumen;
  game.winSound = sound("win");
  game.loseSound = sound("lose");
  game.starAnimSound = sound("star");
  game.putObjectSound = sound("put_object");
  game.takeObjectSound = sound("take_object");
  game.shelfIncomingSound = sound("shelf_incoming");
  game.shelfLeavingSound = sound("shelf_leaving");
}

void AddHud(Object& scene, Camera& camera, TidyUpGameController& game) {
  Object& canvas = scene.AddChild("Hud");
  // The view sits on the camera but takes its measure from the HUD canvas, so toys and HUD scale
  // together.
  camera.object.Add<CanvasSizedView>().canvas =
      canvas.Add<Canvas>(camera, kCameraDistance, TidyUpOrder::kHud);
  Object& row = AddTopRow(AddSafeArea(canvas));
  game.topbar = row;

  Object& badge = AddDecoration(row, "Level", "tidyup/house/level_badge").object;
  game.levelText = AddTitle(badge, "LevelText", "", 84, {110, 100});
  game.levelText->object.At(0, -4);

  const Plate counter = AddCounter(row, "Stars", "ui/star", 320);
  auto& stars = counter.object.Anchored(Anchor::kRight, {-184, 0}).Add<TidyUpStars>();
  stars.coinsText = counter.label;
  stars.icon = counter.object.Require("Icon").Require<Image>();
  stars.starContainer = AddGroup(canvas, "FlyingStars");
  // Assigned once the label, icon and container are in place, so the controller gets a complete
  // counter.
  game.starsLogic = stars;

  game.pressTutorial = canvas.AddChild("PressTutorial");
  // The hand swings from 22 to 28 degrees and back in 1.2 s; ending where it began, the clip can
  // repeat without a jump.
  const Clip beckon = Clip("Beckon").Turn("Hand", {{0, 22.0f}, {0.6f, 28.0f}, {1.2f, 22.0f}});
  game.pressTutorialAnimator = AddAnimationHelper(*game.pressTutorial, beckon).object.Hidden();
}

struct PopUpLook {
  const char *name, *crest, *picture, *buttonName, *icon;
  TraductionID title;
};

template <class PopUp>
PopUp& AddPopUp(Object& scene, const PopUpLook& look) {
  const ScreenCanvas screen = AddScreenCanvas(scene, look.name, kPopUpOrder);
  // Hidden and at alpha 0, which is where Show starts: it activates the object and fades the group
  // in.
  auto& popUp = screen.object.Hidden().Add<PopUp>();
  screen.object.Require<Canvas>().modal = true;
  popUp.group = screen.object.Add<CanvasGroup>();
  popUp.group->SetAlpha(0);

  // The opening grows the panel from this 0.6 to its full size.
  Object& panel = screen.safe.AddChild("Panel").At(0, -130).Scaled(0.6f);
  popUp.panel = panel;
  AddWindow(panel, "Window", {840, 860});
  AddDecoration(panel, "Crest", look.crest, Vec2(380)).object.At(0, 600).Add<Fidget>().rock = 4;
  const Plate title = AddRibbon(panel, "Title", "", {800, 184});
  title.object.At(0, 400);
  Translator::GetTraduction(title.label, look.title);
  AddDecoration(panel, "Picture", look.picture).object.At(0, 130).Add<Fidget>().pulse = 0.025f;

  const Plate level = AddCounter(panel, "Wins", "tidyup/house/trophy", 320);
  const Plate stars = AddCounter(panel, "Earned", "ui/star", 340);
  level.object.At(-185, -170);
  stars.object.At(170, -170);
  popUp.levelText = level.label;
  popUp.starsAmountText = stars.label;
  popUp.button = AddRoundButton(panel, look.buttonName, Hue::Leaf, look.icon, 260);
  // The type of popUp depends on the template parameter, so `template` is needed for the compiler
  // to read Add<Fidget> as a template call.
  popUp.button->object.At(0, -410).template Add<Fidget>().pulse = 0.04f;
  return popUp;
}

void AddPopUps(Object& scene, TidyUpGameController& game) {
  game.losePopUp = AddPopUp<TidyUpLosePopUp>(scene, {"LosePopUp", "tidyup/toys/teddy", "tidyup/toys/jumble",
                                                     "Replay", "again", TraductionID::RETRY});
  // After a win the house has flown off, and there is nothing to dim.
  AddDimmer(game.losePopUp->object, 0.5f);

  auto& win = AddPopUp<TidyUpWinPopUp>(scene, {"WinPopUp", "ui/pelora_face", "tidyup/toys/parade", "Continue",
                                               "play", TraductionID::REWARD_PANEL_GREAT});
  game.winPopUp = win;

  Image& shine = AddDecoration(*win.panel, "Shine", "fx/rays", Vec2(1500));
  shine.color = Color::Hex(0xfff3b8);
  // Index 0 puts the rays behind the window and all else on the panel, although they are added
  // last.
  shine.object.At(0, 480).SetSiblingIndex(0);
  win.shine = shine.object;
  win.confetti1 = AddEffect(win.object, "Confetti", Effect::Confetti);
  win.confetti2 = AddEffect(win.object, "Confetti", Effect::Confetti);
  // The two bursts mirror each other, one on either side of the middle.
  win.confetti1->object.At(-480, -300).Turned(-18);
  win.confetti2->object.At(480, -300).Turned(18);
}

}  // namespace

void BuildTidyUp(Object& scene) {
  Camera& camera = AddMainCamera(scene);
  camera.orthographic = true;
  camera.object.At({0, 1.69f, -kCameraDistance});

  const Data data = Data::Load("tidy_up");
  auto& game = scene.AddChild("TidyUpGameController").Add<TidyUpGameController>();
  ReadToys(game, data["toys"]);
  // Comes after ReadToys, since it passes on the number of toys; before that the count would be 0.
  game.difficultProgressionConfig =
      TidyUpDifficultProgressionConfg::Read(data["milestones"], int(game.objectsData.size()));
  game.tutorialDelay = data["tutorialDelay"].Float();
  game.randomEmptyShelf = data["randomEmptyShelf"].Bool();
  game.dragAndClick = data["dragAndClick"].Bool();

  AddSounds(game);
  AddSky(scene, camera, game, data["skies"]);
  AddTidyUpHouse(scene, game);
  AddHud(scene, camera, game);
  AddPopUps(scene, game);

  // Over the pop-ups, so that the way out is always there.
  Object& exitRow = AddTopRow(AddScreenCanvas(scene, "Exit", kExitOrder).safe);
  AddBackButton(exitRow, "ExitGame").Calls(game, &TidyUpGameController::ExitGame);
}

}  // namespace pelora
