#include "minigames/score/pomplu/pomplu_options.h"
#include "minigames/score/pomplu/pomplu_scene_parts.h"
#include "pet/hud.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

constexpr float kMargin = 24;
constexpr Vec2 kTopRightButton{-kMargin - kButtonSize / 2, -kTopRowHeight / 2};
/// The middle of the row on the basket's front, and of the counters' row.
constexpr float kBottomRow = 165, kCounterRow = -kTopRowHeight - 62;
constexpr int kCoinBursts = 4;
/// The new kind's face at rest on the bar. It grows to eight times this, and a tenth more as it overshoots;
/// that must fit in the sky between the banner and the pile, on every screen shape.
constexpr float kNewTokenSize = 44, kNewTokenLargestScale = 8.6f;
/// The top row hangs this far below the banner.
constexpr float kBannerGap = 50;
/// The next kind's face as it waits in its seat at the end of the bar.
constexpr float kSeatSize = 190, kFaceAtHomeSize = 145;

/// The face that flies must be small for its show to fit above the pile. While it is home, a larger copy in
/// its seat shows the child what comes next; it steps aside for the show and pops back in as the face lands.
class FaceAtHome : public Component {
 public:
  Ref<Image> flying, face;

 protected:
  void Start() override { home = flying->object.localPosition; }
  void LateUpdate() override {
    const Object& icon = flying->object;
    const bool atHome = icon.IsActive() && icon.localScale == Vec3(1) && icon.localPosition == home;
    face->sprite = flying->sprite;
    if (atHome != face->object.IsActiveSelf()) face->object.SetActive(atHome);
  }

 private:
  Vec3 home{0};
};

/// Keeps the effects that lie in the world on the stage, which lies on the canvas.
class Carries : public Component {
 public:
  Ref<Object> carried;

 protected:
  void LateUpdate() override {
    const Vec3 place = object.Position();
    carried->SetPosition({place.x, place.y, 0});
  }
};

PompluTimer& AddTimer(Object& top) {
  const ProgressBar bar = AddProgressBar(top, "Timer", Palette::kMint, {540, 112});
  bar.object.Anchored(Anchor::kTop, {36, -kTopRowHeight / 2});
  bar.fill.fillAmount = 1;
  Object& clock = AddDecoration(bar.object, "Clock", "pomplu/garden/clock", Vec2(170)).object;
  clock.Anchored(Anchor::kLeft, {0, 4}).Add<Fidget>().rock = 5;

  auto& timer = bar.object.Add<PompluTimer>();
  timer.slider = bar.fill;
  timer.txtTime = AddTitle(bar.object, "TimeText", std::to_string(PompluController::kGameSeconds), 72);
  return timer;
}

void AddCounters(Object& top, PompluController& controller) {
  const Plate score = AddCounter(top, "Score", "pomplu/garden/trophy", 500);
  score.object.Scaled(0.88f).Anchored(Anchor::kTop, {-170, kCounterRow});
  controller.score = score.label.object.Add<PompluScore>();
  controller.score->coinsText = score.label;

  const Plate purse = AddCounter(top, "Coins", "ui/coin", 330);
  purse.object.Scaled(0.88f).Anchored(Anchor::kTop, {235, kCounterRow});
  auto& coins = purse.label.object.Add<PompluCoins>();
  coins.coinsText = purse.label;
  coins.starIcon = controller.trCoinsIcon = purse.object.Require("Icon");
  for (int i = 0; i < kCoinBursts; ++i) {
    ParticleSystem& burst = AddEffect(*coins.starIcon, "CoinBurst", Effect::Sparkles, 0.55f);
    AddEffect(burst.object, "Stars", Effect::Stars, 0.45f).settings.burst = 5;
    coins.ps.push_back(burst);
  }
  controller.coins = coins;
}

// The new face has its show in the sky, just below the banner: at its largest it covers the counters for a
// moment, and none of the tokens in the basket. The glory around it lies in the world, where it can pass
// behind the tokens.
void AddGlory(Object& scene, Object& top, PompluTokenChanger& changer) {
  constexpr float kClearance = 10;
  Object& stage =
      top.AddChild("NewTokenStage")
          .Anchored(Anchor::kTop, {0, kBannerGap - kClearance - kNewTokenSize * kNewTokenLargestScale / 2});
  changer.finalPos = stage;
  Object& glory = scene.AddChild("Glory").Hidden();
  stage.Add<Carries>().carried = glory;
  changer.firstParticleSystem = glory.Add<ParticleSystem>(ParticleSettings{.sprites = {LoadSprite("fx/rays")},
                                                                           .colors = {Color::Hex(0xfff3b8)},
                                                                           .burst = 1,
                                                                           .duration = 5,
                                                                           .playOnEnable = true,
                                                                           .lifetime = 5,
                                                                           .size = 10,
                                                                           .spin = 40,
                                                                           .followEmitter = true});
  const auto addShower = [&](const char* name, Effect effect) -> ParticleSystem& {
    ParticleSystem& shower = AddEffect(glory, name, effect, 1.3f * kPompluUnitsPerCanvasUnit);
    shower.settings.loop = shower.settings.playOnEnable = shower.settings.followEmitter = true;
    shower.settings.rate = 24;
    shower.settings.burst = 0;
    return shower;
  };
  changer.secondParticleSystem = addShower("Stars", Effect::Stars);
  changer.thirdParticleSystem = addShower("Sparkles", Effect::Sparkles);
}

PompluTokenChanger& AddTokenChanger(Object& safe) {
  const ProgressBar bar = AddProgressBar(safe, "TokenChanger", Palette::kPink, {580, 104});
  bar.object.Anchored(Anchor::kBottom, {-200, kBottomRow});
  AddDecoration(bar.object, "Seat", "ui/round/cream", Vec2(kSeatSize)).object.Anchored(Anchor::kRight);
  auto& changer = bar.object.Add<PompluTokenChanger>();
  changer.imgSlider = bar.fill;
  const Vec2 middle{0, 2};
  changer.imgTokenToUnlock = AddDecoration(bar.object, "NewToken", "ui/gift", Vec2(kNewTokenSize));
  changer.imgTokenToUnlock->object.Anchored(Anchor::kRight, middle);
  Image& face = AddDecoration(bar.object, "NewTokenAtHome", "ui/gift", Vec2(kFaceAtHomeSize));
  face.object.Anchored(Anchor::kRight, middle);
  PopsInWhenShown(face.object);
  auto& atHome = bar.object.Add<FaceAtHome>();
  atHome.flying = changer.imgTokenToUnlock;
  atHome.face = face;
  return changer;
}

void AddShuffle(Object& safe, PompluController& controller) {
  const Vec2 place(385, kBottomRow + 10);
  AddRoundButton(safe, "Shuffle", Hue::Lilac, "shuffle", kMainButtonSize)
      .Calls(controller, &PompluController::Shuffle)
      .object.Anchored(Anchor::kBottom, place);
  controller.tutoHand = AddHandImage(safe, "ShuffleHand");
  controller.tutoHand->object.Anchored(Anchor::kBottom, place + Vec2(-15, 15)).Turned(-145).Hidden();
}

void AddConfirmation(Object& parent, PompluOptions& options) {
  Object& panel = AddWindow(parent, "ExitPanel", {780, 800}).Hidden();
  PopsInWhenShown(panel);
  const auto addPicture = [&](const char* name, const char* disc, const char* icon) -> Object& {
    Object& picture = AddDecoration(panel, name, disc, Vec2(300)).object.At(-70, 160);
    AddDecoration(picture, "Icon", icon, Vec2(170));
    return picture;
  };
  options.exitPanel = panel;
  options.exitPanelPictures = {addPicture("AskReload", "ui/round/apricot", "ui/icons/again"),
                               addPicture("AskExit", "ui/round/sky", "ui/icons/home")};
  Image& question = AddDecoration(panel, "Question", "ui/icons/question", Vec2(220));
  question.color = Palette::kLilac;
  question.object.At(180, 170).Add<Fidget>().rock = 10;

  AddRoundButton(panel, "CancelExitPanel", Hue::Coral, "no", kMainButtonSize)
      .Calls(options, &PompluOptions::CancelExitPanel)
      .object.At(-170, -190);
  AddRoundButton(panel, "Accept", Hue::Leaf, "yes", kMainButtonSize)
      .Calls(options, &PompluOptions::Accept)
      .object.At(170, -190);
}

PompluOptions& AddOptions(Object& scene, PompluController& controller) {
  constexpr float kChoiceSize = 340;
  auto& options = scene.AddChild("PompluOptions").Add<PompluOptions>();
  const ScreenCanvas screen = AddScreenCanvas(options.object, "OptionsCanvas", 10);
  options.canvas = screen.object.Hidden();
  Image& veil = AddDimmer(screen.object);
  veil.material = std::make_shared<Material>(Material{.shader = "shade"});
  veil.material->SetColor("darkest", veil.color);
  options.background = veil;
  options.reloadButton = AddRoundButton(screen.safe, "ReloadLevel", Hue::Apricot, "again", kChoiceSize)
                             .Calls(options, &PompluOptions::ReloadLevel)
                             .object.At(-210, 0);
  options.exitButton = AddRoundButton(screen.safe, "ExitLevel", Hue::Sky, "home", kChoiceSize)
                           .Calls(options, &PompluOptions::ExitLevel)
                           .object.At(210, 0);
  AddRoundButton(AddTopRow(screen.safe), "CloseOptions", Hue::Coral, "close")
      .Calls(options, &PompluOptions::CloseOptions)
      .object.Anchored(Anchor::kTopRight, kTopRightButton);
  AddConfirmation(screen.safe, options);

  options.onOpen.Add(controller, [&controller] { controller.Deactivate(); });
  options.onClose.Add(controller, [&controller] { controller.Activate(); });
  options.onLeave.Add(controller, [&controller] { controller.Stop(); });
  return options;
}

}  // namespace

// The canvas is in the world, so that scores and stars can fly to its counters.
void AddPompluHud(Object& scene, Camera& camera, PompluController& controller) {
  Object& canvas = scene.AddChild("Canvas");
  canvas.Add<Canvas>(camera, 15.0f, PompluOrder::kHud);
  Object& safe = AddSafeArea(canvas);
  Object& top = AddTopRow(safe);

  AddBackButton(top, "Exit").Calls(controller, &PompluController::Exit);
  AddRoundButton(top, "OpenOptions", Hue::Sky, "gear")
      .Calls(AddOptions(scene, controller), &PompluOptions::OpenOptions)
      .object.Anchored(Anchor::kTopRight, kTopRightButton);
  controller.timer = AddTimer(top);
  AddCounters(top, controller);

  controller.tokenChanger = AddTokenChanger(safe);
  controller.tokenChanger->pompluController = controller;
  AddGlory(scene, top, *controller.tokenChanger);
  AddShuffle(safe, controller);
}

}  // namespace pelora
