// The looks of the reward screen and the level-up screen.
#include "pet/final_reward_coins_screen.h"
#include "pet/hud.h"
#include "pet/level_up_screen.h"
#include "pet/overlay_scenes.h"
#include "services/draw_order.h"

namespace pelora {
namespace {

/// Sends every press on the panel to `screen.Tap`, and answers the prompt for it.
Text& AddTapToContinue(const ScreenCanvas& panel, auto& screen) {
  // The whole panel listens, not just the arrow. The arrow is a child of the prompt and is hidden
  // along with it, but a press on the panel reaches Tap even then, so Tap has to cope with early
  // presses.
  panel.object.Add<PointerEvents>().onDown.Add(screen, [&screen](const PointerEvent&) { screen.Tap(); });
  Text& prompt = AddTitle(panel.safe, "TapToContinue", "", 64, {800, 90});
  PopsInWhenShown(prompt.object.Anchored(Anchor::kBottom, {0, 110}).Hidden());
  Button& arrow = AddRoundButton(prompt.object, "Continue", Hue::Leaf, "play", kMainButtonSize);
  arrow.onPress.Add(screen, [&screen] { screen.Tap(); });
  arrow.object.At(0, 165).Add<Fidget>().pulse = 0.05f;
  return prompt;
}

/// Fades a backdrop in with `open`, and answers the animator. Once it is solid the scene beneath is not
/// drawn.
Animator& AddSky(const ScreenCanvas& panel, std::string_view sprite, Clip open) {
  AddBackdrop(panel.object, sprite);
  // `open` is the caller's clip taken by value, and the fade is added to the tracks it already
  // has. Covers is false at 0 because the scene beneath must still be drawn while the backdrop is
  // half transparent; it turns true at 0.25, when the fade is complete.
  open.Alpha("Backdrop", {{0, 0.0f}, {0.25f, 1.0f}}).Event(0, "Covers", false).Event(0.25f, "Covers", true);
  Animator& animator = AddOpenCloseAnimator(panel.object, std::move(open), Clip("Close"));
  animator.On("Covers", animator, [&canvas = panel.canvas](int covers) { canvas.opaque = covers; });
  return animator;
}

/// Shot from both lower corners, then falling from above.
Object& AddConfetti(Object& panel) {
  Object& confetti = AddGroup(panel, "Confetti");
  // The two sides mirror each other: -1 gives anchor x 0 and direction 66, and 1 gives anchor x 1
  // and direction 114.
  for (const float side : {-1.0f, 1.0f}) {
    ParticleSystem& cannon = AddEffect(confetti, "Cannon", Effect::Confetti);
    cannon.object.Anchored({0.5f + side / 2, 0.25f});
    cannon.settings.direction = 90 + side * 24;
    cannon.settings.spread = 44;
  }
  AddEffect(confetti, "Rain", Effect::ConfettiRain).object.Anchored(Anchor::kTop, {0, 40});
  return confetti;
}

}  // namespace

// Builds the screen's objects and hands the ones it will change to the component. The opening clip
// finds its targets by name, so "Prize", "Amount" and "RewardTitle" must match the names in the
// clip below.
void AddRewardScreen(Object& core) {
  auto& screen = core.AddChild("Reward").Add<FinalRewardCoinsScreen>();
  screen.activitiesSprites = {LoadSprite("ui/activities/dish")};
  const ScreenCanvas panel = AddOverlayPanel(screen.object, DrawOrder::kReward);

  Object& prize = panel.safe.AddChild("Prize").At(0, 20);
  prize.Add<Fidget>().bob = 10;
  // The rays turn on an object of their own, so the spin does not carry the picture round with it.
  // Both still bob with the prize, their common parent.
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
  // These parts start fully transparent, so scaling them in shows nothing until the screen gives
  // them a colour.
  screen.titleText->color = screen.coinsText->color = screen.starImage->color = screen.activityImage->color =
      kClear;

  screen.topBar = AddTopRow(panel.safe, false).Pivoted({0.5f, 1.2f});
  AddBackButton(*screen.topBar).onPress.Add(screen, [&screen] { screen.Tap(); });
  const Plate balance = AddBalance(*screen.topBar);
  screen.starsAmountText = balance.label;
  screen.starsFrame = balance.object.Require("Icon");
  // A fixed pool of ten stars, made in advance and kept hidden. They wait exactly on the coin: the
  // amount plate at (20, -400) plus the coin's offset (-190, 4) gives (-170, -396). If either is
  // moved, this position has to follow.
  for (int i = 0; i < 10; ++i) {
    Image& star = AddDecoration(panel.safe, "FlyingStar", "ui/coin", Vec2(180));
    star.color = kClear;
    star.object.At(-170, -396).Turned(-18).Hidden();
    screen.starImageForAnim.push_back(star);
  }
  screen.tapToContinue = AddTapToContinue(panel, screen);

  Clip open("Open");
  // The parts arrive in turn: the prize from 0 to 0.6, the amount from 0.3 to 0.7, and the title
  // only at 0.8, after both have settled.
  open.Scale("Prize", {{0, 0.0f}, {0.6f, 1.0f, Ease::OutBack}})
      .Scale("Amount", {{0.3f, 0.0f}, {0.7f, 1.0f, Ease::OutBack}})
      .Scale("RewardTitle", {{0.8f, 0.0f}, {1.2f, 1.0f, Ease::OutBack}});
  screen.rewardAnimator = AddSky(panel, "ui/celebration/evening", open);
}

// Two animators share the work: one on the panel opens the screen, and one on "Numbers" plays the
// level change when its LevelUp trigger is set.
void AddLevelUpScreen(Object& core) {
  auto& screen = core.AddChild("LevelUp").Add<LevelUpScreen>();
  const ScreenCanvas panel = AddOverlayPanel(screen.object, DrawOrder::kLevelUp);
  Object& confetti = AddConfetti(panel.safe);

  Object& medal = panel.safe.AddChild("Medal").At(0, -130);
  Image& rays = AddDecoration(medal, "Rays", "fx/rays", Vec2(1250));
  rays.color = Color::Hex(0xfff6d0);
  rays.object.Add<Fidget>().spin = -14;
  Object& face = AddDecoration(medal, "Face", "ui/pelora_face", Vec2(440)).object.At(0, 435);
  face.Add<Fidget>().rock = 5;
  ParticleSystem& stars = AddEffect(medal, "Burst", Effect::Stars, 2.4f);

  // A group with its own animator. The opening scales the medal around it and the level-up clip
  // scales only parts inside it, so the two never write to the same scale.
  Object& numbers = medal.AddChild("Numbers");
  Object& rosette = AddDecoration(numbers, "Rosette", "ui/rosette", Vec2(660)).object;
  AddDecoration(rosette, "RingTrack", "ui/panel/ring", Vec2(500)).color = Color::Hex(0xe5628f);
  screen.experienceFillImage = AddDecoration(rosette, "Ring", "ui/panel/ring", Vec2(500));
  screen.experienceFillImage->fill = Image::Fill::Radial;
  // The ring starts empty over a track of the same size, and the screen fills it through
  // experienceFillImage.
  screen.experienceFillImage->fillAmount = 0;
  screen.experienceFillImage->color = Palette::kSun;
  AddDecoration(rosette, "Disc", "ui/panel/disc", Vec2(400)).color = Palette::kCream;
  screen.levelNumberTop = AddLabel(rosette, "LevelNumberTop", "", 320, {320, 390});
  // This second number has the size and place of the one above and serves as its echo. It is clear
  // until the clip shows it at 0.8 alpha, then grows to three times its size while fading to 0.
  screen.levelNumber = AddTitle(rosette, "LevelNumber", "", 320, {320, 390});
  screen.levelNumberTop->color = Color::Hex(0xe5628f);
  screen.levelNumber->color = kClear;
  screen.levelNumber->outlineColor = Palette::kSun;

  const Plate title = AddRibbon(panel.safe, "LevelUpTitle", "", {960, 210});
  title.object.At(0, 660);
  screen.levelUpText = title.label;
  screen.tapToContinue = AddTapToContinue(panel, screen);

  Clip open("Open");
  open.Scale("Medal", {{0, 0.0f}, {0.4f, 1.0f, Ease::OutBack}})
      .Scale("LevelUpTitle", {{0.15f, 0.0f}, {0.55f, 1.0f, Ease::OutBack}});
  screen.levelUpScreenAnimator = AddSky(panel, "ui/celebration/morning", open);

  // The new number jumps out with an echo, and the track turns gold under the ring before that is emptied.
  Clip levelUp("Level_Up");
  // From 0.6 on the track has the same kSun colour as the ring, which is what hides the emptying.
  levelUp.Scale("LevelNumberTop", {{0, 0.3f}, {0.25f, 1.35f, Ease::OutQuad}, {0.8f, 1.0f, Ease::OutBounce}})
      .Scale("Rosette", {{0, 1.0f}, {0.2f, 1.1f}, {0.7f, 1.0f, Ease::OutBack}})
      .Scale("LevelNumber", {{0, 1.0f}, {0.6f, 3.0f, Ease::OutQuad}})
      .Alpha("LevelNumber", {{0, 0.8f}, {0.6f, 0.0f}})
      .Tint("RingTrack", {{0.45f, Color::Hex(0xe5628f)}, {0.6f, Palette::kSun}})
      .Event(0.05f, "Cheer");
  // Waiting holds the track in the colour from which the Level_Up tint starts, so there is no jump
  // in colour when the clip begins.
  auto& animator = numbers.Add<Animator>()
                       .AddState(Clip("Waiting", 0.1f).Tint("RingTrack", {{0, Color::Hex(0xe5628f)}}))
                       .AddState(levelUp)
                       .AddTransition({.to = "Level_Up", .trigger = "LevelUp"});
  // The captures refer to scene objects under this screen, not to locals, so they remain usable
  // after this function returns. The loop sets off both cannons and the rain.
  animator.On("Cheer", screen, [&stars, &confetti](int) {
    stars.Play();
    for (ParticleSystem* paper : confetti.GetAllInChildren<ParticleSystem>()) paper->Play();
  });
  screen.levelUpNumberAnimator = animator;
}

}  // namespace pelora
