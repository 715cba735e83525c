/*
 * Builds the interface pieces that scenes share: top rows, the coin counter, the experience bar
 * and the thinking bubble. AddRow attaches the fitter that places a row, the counter and the bar
 * are anchored to its two ends, and the two top bar builders only combine these. Clips address
 * their targets by object name, so renaming a child here means renaming it in its clips as well.
 */
#include "pet/hud.h"

#include "pet/layout_fitters.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

template <class Fitter>
Object& AddRow(Object& safeArea, bool hasTopBanner) {
  Object& row = safeArea.AddChild("TopBar");
  row.layout = {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, {0, kTopRowHeight}};
  row.Add<Fitter>().hasTopBanner = hasTopBanner;
  return row;
}

// The level's badge makes way for the need's, and back.
Clip BadgeSwap(std::string name, float need) {
  // `need` is 1 or 0, and each track runs between it and its complement: with 1, LevelText shrinks
  // from 1 to 0 while NeedCircle grows from 0 to 1, and with 0 both run the other way. Only growth
  // uses OutBack, since its overshoot would push a shrinking scale below zero.
  const float level = 1 - need;
  const Ease needEase = need > 0 ? Ease::OutBack : Ease::OutQuad;
  return Clip(std::move(name))
      .Alpha("PinkCircle", {{0, need}, {0.3f, level}})
      .Scale("LevelText", {{0, need}, {0.25f, level}})
      .Scale("NeedCircle", {{0, level}, {0.3f, need, needEase}})
      .Scale("BlockedIcon", {{0, level}, {0.4f, need, needEase}});
}

}  // namespace

Object& AddTopRow(Object& safeArea, bool hasTopBanner) { return AddRow<Topbar>(safeArea, hasTopBanner); }
Object& AddCameraTopRow(Object& safeArea) { return AddRow<CameraScreenTopbar>(safeArea, true); }

CoinLabel& AddCoinCounter(Object& row, float rightMargin) {
  const Plate counter = AddCounter(row, "Coins", "ui/coin");
  // The offset is that of the counter's centre, hence the half width: at 200 wide with a margin of
  // 24, the centre lies 124 from the row's right end.
  Object& object = counter.object.Anchored(Anchor::kRight, {-rightMargin - counter.object.Size().x / 2, 0});
  object.name = "OpenShop";
  Object& plus = AddDecoration(object, "Plus", "ui/round/leaf", Vec2(70)).object;
  AddDecoration(plus.Anchored(Anchor::kLeft, {122, -46}), "Icon", "ui/icons/plus", Vec2(40));

  auto& coins = object.Add<CoinLabel>();
  coins.coinsText = counter.label;
  // Found by index, so the order in which children are added to the counter decides which one is
  // the icon.
  coins.icon = object.Child(2);
  object.Add<Button>().Calls(coins, &CoinLabel::OpenShop).hitPadding = 8;
  return coins;
}

Object& AddExperienceBar(Object& row, float leftMargin) {
  constexpr float kBadge = 164, kTrack = 320;
  const ProgressBar bar = AddProgressBar(row, "ExperienceBar", Palette::kLilac, {kTrack, 100});
  // The 0.7 is the 0.2 by which the badge's centre hangs out past the track, plus half the badge.
  // With a margin of 24, the track begins at 138.8, the badge's centre is at 106 and its rim at
  // 24.
  bar.object.Anchored(Anchor::kLeft, {leftMargin + kBadge * 0.7f + kTrack / 2, 0});
  const Vec2 badge(-kBadge * 0.2f, 0);
  // The fill starts at the badge's rim, so that the very first point shows.
  bar.fill.object.Stretched({badge.x + kBadge * 0.44f, 20}, {19, 20});

  Object& circle = AddDecoration(bar.object, "PinkCircle", "ui/round/pink", Vec2(kBadge)).object;
  Text& level = AddTitle(circle.Anchored(Anchor::kLeft, badge), "LevelText", "0", 84, {108, 108});
  level.outlineColor = Color::Hex(0xb8406f);
  level.object.At(0, 3);
  AddDecoration(circle, "NeedCircle", "ui/round/cream", Vec2(kBadge)).object.Scaled(0);

  Object& icon = AddImage(bar.object, "BlockedIcon", "ui/need_food", Vec2(124)).object;
  icon.Anchored(Anchor::kLeft, badge + Vec2(0, 5)).Scaled(0).Add<Fidget>().rock = 7;

  bar.object.Add<Animator>()
      .AddState(Clip("Rest"))
      .AddState(BadgeSwap("Level_Activity_Open", 1))
      .AddState(BadgeSwap("Level_Activity_Close", 0));
  return bar.object;
}

GameTopBar AddGameTopBar(Object& safeArea, std::string backName, bool hasTopBanner) {
  Object& row = AddTopRow(safeArea, hasTopBanner);
  return {row, AddBackButton(row, std::move(backName)), AddCoinCounter(row)};
}

RoomTopBar AddRoomTopBar(Object& safeArea, bool leaveCorner) {
  Object& row = AddTopRow(safeArea);
  return {row, AddExperienceBar(row), AddCoinCounter(row, leaveCorner ? kButtonSize + 48 : 24)};
}

Animator& AddThinkingBubble(Object& canvas, std::string buttonName, std::string_view picture) {
  // It grows from the end of its trail.
  Object& bubble = canvas.AddChild("Bubble").At(180, 170).Hidden();
  Object& cloud = AddPictureButton(bubble, buttonName, "ui/panel/thought").object.At(160, 175);
  AddDecoration(cloud, "Activity", picture, Vec2(230)).object.At(10, 38);

  // Read after the cloud is placed, because the idle clip sets whole positions and not offsets.
  // Its first and last keys agree, so the loop closes without a jump.
  const Vec3 rest = cloud.localPosition;
  return bubble.Add<Animator>()
      .AddState(PopInClip("Thinking_Open", "", 0.45f))
      .AddState(Clip("Thinking_Idle")
                    .Position(buttonName, {{0, rest}, {1, rest + Vec3(0, 14, 0)}, {2, rest}})
                    .Turn("Activity", {{0, 0.0f}, {0.5f, 5.0f}, {1.5f, -5.0f}, {2, 0.0f}})
                    .Looping())
      .AddState(PopOutClip("Thinking_Close", "", 0.3f))
      .AddTransition({.from = "Thinking_Open", .to = "Thinking_Idle", .exitTime = 1});
}

}  // namespace pelora
