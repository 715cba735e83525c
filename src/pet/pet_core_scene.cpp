#include "pet/pet_core_scene.h"

#include "frame/audio_manager.h"
#include "frame/pet_hooks.h"
#include "pet/final_reward_coins_screen.h"
#include "pet/hud.h"
#include "pet/level_up_screen.h"
#include "pet/player_status.h"
#include "pet/purchase.h"
#include "pet/shop.h"
#include "services/draw_order.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

// The bubble lies under a room's own canvas, so that its menus cover it.
constexpr int kBubbleOrder = -10;

/// The hidden child 0 of an overlay. Nothing beneath it sees a finger.
ScreenCanvas AddOverlayPanel(Object& overlay, int sortingOrder) {
  const ScreenCanvas panel = AddScreenCanvas(overlay, overlay.name + "Panel", sortingOrder);
  panel.canvas.modal = true;
  panel.object.Hidden();
  return panel;
}

/// Sends every press on the panel to `screen.Tap`, and answers the prompt for it.
Text& AddTapToContinue(const ScreenCanvas& panel, auto& screen) {
  panel.object.Add<PointerEvents>().onDown.Add(screen, [&screen](const PointerEvent&) { screen.Tap(); });
  Text& prompt = AddTitle(panel.safe, "TapToContinue", "", 64, {800, 90});
  PopsInWhenShown(prompt.object.Anchored(Anchor::kBottom, {0, 110}).Hidden());
  Button& arrow = AddRoundButton(prompt.object, "Continue", Hue::Leaf, "play", kMainButtonSize);
  arrow.onPress.Add(screen, [&screen] { screen.Tap(); });
  arrow.object.At(0, 165).Add<Fidget>().pulse = 0.05f;
  return prompt;
}

/// Shot from both lower corners, then falling from above.
Object& AddConfetti(Object& panel) {
  Object& confetti = AddGroup(panel, "Confetti");
  for (const float side : {-1.0f, 1.0f}) {
    ParticleSystem& cannon = AddEffect(confetti, "Cannon", Effect::Confetti);
    cannon.object.Anchored({0.5f + side / 2, 0.25f});
    cannon.settings.direction = 90 + side * 24;
    cannon.settings.spread = 44;
  }
  AddEffect(confetti, "Rain", Effect::ConfettiRain).object.Anchored(Anchor::kTop, {0, 40});
  return confetti;
}

/// Where the scenes have theirs.
Plate AddBalance(Object& row) {
  const Plate counter = AddCounter(row, "Stars", "ui/coin");
  counter.object.Anchored(Anchor::kRight, {-24 - counter.object.Size().x / 2, 0});
  return counter;
}

void AddPlayerStatus(Object& core) {
  const Data data = Data::Load("pet_status");
  auto& status = core.AddChild("PlayerStatus").Add<PlayerStatus>();
  status.activities = ScriptableActivities::Read(data);
  status.foodBlockSprite = LoadSprite(data["foodBlockSprite"].String());
  status.sleepBlockSprite = LoadSprite(data["sleepBlockSprite"].String());
  status.experienceColor = data["experienceColor"].AsColor();
  status.hungerExperienceColor = data["hungerExperienceColor"].AsColor();
  status.sleepExperienceColor = data["sleepExperienceColor"].AsColor();
  status.popUpWithForcedActivity = data["popUpWithForcedActivity"].Bool();
  status.sleepFillButton = [](Object& bar) -> Object& {
    PillButton& button = AddPillButton(bar, "FillSleep", Hue::Sky, "<sprite=1>", {270, 150}, "moon");
    button.label->size = 76;
    return button.object.Pivoted({0.42f, 1});
  };

  Object& canvas = status.object.AddChild("BubbleCanvas").Add<Canvas>(kBubbleOrder).object;
  AddThinkingBubble(canvas, "ActivityButtonFunction", "ui/activities/dish");
}

void AddRewardScreen(Object& core) {
  auto& screen = core.AddChild("Reward").Add<FinalRewardCoinsScreen>();
  screen.activitiesSprites = {LoadSprite("ui/activities/dish")};
  const ScreenCanvas panel = AddOverlayPanel(screen.object, DrawOrder::kReward);
  AddBackdrop(panel.object, "ui/celebration");

  Object& prize = panel.safe.AddChild("Prize").At(0, 20);
  prize.Add<Fidget>().bob = 10;
  Object& sun = prize.AddChild("Sun");
  sun.Add<Fidget>().spin = -9;
  screen.rewardBg = AddDecoration(sun, "Rays", "fx/rays", Vec2(1150));
  screen.activityImage = AddDecoration(prize, "RewardPicture", "ui/activities/dish", Vec2(600));
  AddEffect(prize, "Twinkle", Effect::Twinkle).settings.area = {760, 700, 0};
  screen.particleSystemParent = AddConfetti(panel.safe);

  const Plate title = AddRibbon(panel.safe, "RewardTitle", "", {1000, 230});
  title.object.At(0, 440);
  screen.titleText = title.label;

  Object& amount = AddDecoration(panel.safe, "Amount", "ui/pill/sun", {520, 190}).object.At(20, -400);
  screen.coinsText = AddTitle(amount, "RewardAmount", "", 124, {290, 140});
  screen.coinsText->object.At(70, 4);
  screen.coinsText->outlineColor = Color::Hex(0xb06f14);
  screen.starImage = AddDecoration(amount, "Coin", "ui/coin", Vec2(250));
  screen.starImage->object.At(-190, 4);
  screen.titleText->color = screen.coinsText->color = screen.starImage->color = screen.activityImage->color =
      kClear;

  screen.topBar = AddTopRow(panel.safe, false).Pivoted({0.5f, 1.2f});
  AddBackButton(*screen.topBar).onPress.Add(screen, [&screen] { screen.Tap(); });
  const Plate balance = AddBalance(*screen.topBar);
  screen.starsAmountText = balance.label;
  screen.starsFrame = balance.object.Require("Icon");
  for (int i = 0; i < 10; ++i) {
    Image& star = AddDecoration(panel.safe, "FlyingStar", "ui/coin", Vec2(180));
    star.color = kClear;
    star.object.At(-170, -396).Turned(-18).Hidden();
    screen.starImageForAnim.push_back(star);
  }
  screen.tapToContinue = AddTapToContinue(panel, screen);

  Clip open("Open");
  open.Alpha("Backdrop", {{0, 0.0f}, {0.25f, 1.0f}})
      .Scale("Prize", {{0, 0.0f}, {0.6f, 1.0f, Ease::OutBack}})
      .Scale("Amount", {{0.3f, 0.0f}, {0.7f, 1.0f, Ease::OutBack}})
      .Scale("RewardTitle", {{0.8f, 0.0f}, {1.2f, 1.0f, Ease::OutBack}})
      .Event(0.01f, "Covers", false)
      .Event(0.3f, "Covers", true);
  screen.rewardAnimator = AddOpenCloseAnimator(panel.object, open, Clip("Close"));
  screen.rewardAnimator->On("Covers", screen,
                            [&canvas = panel.canvas](int covers) { canvas.opaque = covers; });
}

void AddLevelUpScreen(Object& core) {
  auto& screen = core.AddChild("LevelUp").Add<LevelUpScreen>();
  const ScreenCanvas panel = AddOverlayPanel(screen.object, DrawOrder::kLevelUp);
  AddDimmer(panel.object, 0.8f);

  Object& medal = panel.safe.AddChild("Medal").At(0, -130);
  Image& rays = AddDecoration(medal, "Rays", "fx/rays", Vec2(1250));
  rays.color = Color::Hex(0xffe9a8);
  rays.object.Add<Fidget>().spin = -14;
  Object& face = AddDecoration(medal, "Face", "ui/pelora_face", Vec2(440)).object.At(0, 400);
  face.Add<Fidget>().rock = 5;

  Object& numbers = medal.AddChild("Numbers");
  Object& rosette = AddDecoration(numbers, "Rosette", "ui/rosette", Vec2(660)).object;
  AddDecoration(rosette, "RingTrack", "ui/panel/ring", Vec2(500)).color = Color::Hex(0xe5628f);
  screen.experienceFillImage = AddDecoration(rosette, "Ring", "ui/panel/ring", Vec2(500));
  screen.experienceFillImage->fill = Image::Fill::Radial;
  screen.experienceFillImage->fillAmount = 0;
  screen.experienceFillImage->color = Palette::kSun;
  AddDecoration(rosette, "Disc", "ui/panel/disc", Vec2(400)).color = Palette::kCream;
  screen.levelNumberTop = AddLabel(rosette, "LevelNumberTop", "", 260, {310, 320});
  screen.levelNumber = AddTitle(rosette, "LevelNumber", "", 260, {310, 320});
  screen.levelNumberTop->color = Color::Hex(0xe5628f);
  screen.levelNumber->color = kClear;
  screen.levelNumber->outlineColor = Palette::kSun;

  Object& confetti = AddConfetti(panel.safe);
  ParticleSystem& stars = AddEffect(medal, "Stars", Effect::Stars, 1.9f);
  const Plate title = AddRibbon(panel.safe, "LevelUpTitle", "", {960, 210});
  title.object.At(0, 600);
  screen.levelUpText = title.label;
  screen.tapToContinue = AddTapToContinue(panel, screen);

  Clip open("Open");
  open.Alpha("Dimmer", {{0, 0.0f}, {0.2f, 0.8f}})
      .Scale("Medal", {{0, 0.0f}, {0.4f, 1.0f, Ease::OutBack}})
      .Scale("LevelUpTitle", {{0.15f, 0.0f}, {0.55f, 1.0f, Ease::OutBack}});
  screen.levelUpScreenAnimator = AddOpenCloseAnimator(panel.object, open, Clip("Close"));

  // The new number jumps out with an echo, and the track turns gold under the ring before that is emptied.
  Clip levelUp("Level_Up");
  levelUp.Scale("LevelNumberTop", {{0, 0.3f}, {0.25f, 1.35f, Ease::OutQuad}, {0.8f, 1.0f, Ease::OutBounce}})
      .Scale("Rosette", {{0, 1.0f}, {0.2f, 1.1f}, {0.7f, 1.0f, Ease::OutBack}})
      .Scale("LevelNumber", {{0, 1.0f}, {0.6f, 3.0f, Ease::OutQuad}})
      .Alpha("LevelNumber", {{0, 0.8f}, {0.6f, 0.0f}})
      .Tint("RingTrack", {{0.45f, Color::Hex(0xe5628f)}, {0.6f, Palette::kSun}})
      .Event(0.05f, "Cheer");
  auto& animator = numbers.Add<Animator>()
                       .AddState(Clip("Waiting", 0.1f).Tint("RingTrack", {{0, Color::Hex(0xe5628f)}}))
                       .AddState(levelUp)
                       .AddTransition({.to = "Level_Up", .trigger = "LevelUp"});
  animator.On("Cheer", screen, [&stars, &confetti](int) {
    stars.Play();
    for (ParticleSystem* paper : confetti.GetAllInChildren<ParticleSystem>()) paper->Play();
  });
  screen.levelUpNumberAnimator = animator;
}

/// The offer in pictures: a television, an arrow, coins.
Object& AddShopOffer(Object& window) {
  Object& cells = window.AddChild("Cells").Sized({820, 330}).At(0, 30);
  cells.Add<ShopContentSizeFitter>();
  cells.Add<GridLayout>().spacing = {110, 0};
  AddDecoration(AddCard(cells, "Video", Vec2(300), Hue::Sky).object, "Picture", "ui/television")
      .object.Stretched(Vec2(26), Vec2(22));
  Object& coins = AddCard(cells, "Coins", Vec2(300), Hue::Pink).object;
  AddDecoration(coins, "Picture", "ui/coin_pile").object.Stretched({24, 60}, {24, 20});
  AddPriceTag(coins, "Gain", fmt::format("+{}", Shop::kCoinsForVideo), {220, 120})
      .object.Anchored(Anchor::kBottom, {0, 20});

  Image& arrow = AddDecoration(window, "Arrow", "ui/icons/forward", Vec2(100));
  arrow.color = Palette::kPink;
  arrow.object.At(0, 30).Add<Fidget>().pulse = 0.08f;
  return coins;
}

void AddShop(Object& core) {
  auto& shop = core.AddChild("Shop").Add<Shop>();
  const ScreenCanvas panel = AddOverlayPanel(shop.object, DrawOrder::kShop);
  AddDimmer(panel.object, 0.75f);

  Object& stall = panel.safe.AddChild("Stall").At(0, -250);
  PopsInWhenShown(stall);
  AddDecoration(stall, "Keeper", "ui/pelora_face", Vec2(380)).object.At(0, 630).Add<Fidget>().rock = 4;
  Object& window = AddWindow(stall, "Window", {940, 960});
  AddDecoration(window, "Awning", "ui/panel/awning", {1020, 225}).object.Anchored(Anchor::kTop, {0, -80});
  const Plate title = AddRibbon(window, "ShopTitle", "", {620, 170});
  title.object.Anchored(Anchor::kTop, {0, -40});
  shop.storeText = title.label;

  ParticleSystem& stars = AddEffect(AddShopOffer(window), "Stars", Effect::Stars, 1.4f);
  shop.videoForStarsButton =
      AddPillButton(window, "VideoForStars", Hue::Leaf, PriceText({.video = true}), {560, 200}, "play");
  shop.videoForStarsButton->object.Anchored(Anchor::kBottom, {0, 180}).Add<Fidget>().pulse = 0.02f;

  Object& row = AddTopRow(panel.safe);
  shop.closeButton = AddBackButton(row, "CloseShop", "close");
  shop.closeButton->onClick.Add(*shop.closeButton, &Shop::CloseShop);
  const Plate balance = AddBalance(row);
  shop.starsText = balance.label;
  shop.onCoinsEarned.Add(shop, [&stars, &counter = balance.object] {
    stars.Play();
    Bounce(counter);
    AudioManager::PlaySound(SoundID::UI_COINS_UP, true);
  });
}

}  // namespace

void AddPetCore(Object& core) {
  AddPlayerStatus(core);
  AddShop(core);
  AddRewardScreen(core);
  AddLevelUpScreen(core);
  petHooks = {
      .statusExists = [] { return bool(PlayerStatus::instance); },
      .addExperience = &PlayerStatus::AddExperience,
      .celebrationIsShowing = [] { return FinalRewardCoinsScreen::isShowing || LevelUpScreen::isShowing; },
      .shopIsOpen = &Shop::IsOpen};
}

}  // namespace pelora
