// The runner's counters, its distance marks and the hand that asks for the first jump.
#include "minigames/score/sheep/sheep_stage.h"
#include "minigames/score/sheep/sheep_ui_controller.h"
#include "pet/hud.h"
#include "widgets/widgets.h"

namespace pelora::SheepStage {
namespace {

void AddCounters(SheepUIController& hud, Object& row) {
  const Plate coins = AddCounter(row, "RunCoins", "ui/coin", 310);
  // Half the plate's width plus a margin: -24 - 155 = -179 puts the centre there and the right
  // edge 24 from the side.
  coins.object.Anchored(Anchor::kRight, {-24 - 310 / 2, 0});
  hud.currentCoinsText = coins.label;

  const Plate time = AddCounter(row, "RunTime", "sheep/props/stopwatch", 470);
  time.object.Anchored(Anchor::kCenter, {-66, 0});
  hud.currentTimeText = time.label;
  // Digits differ in width: centred or shrunk to fit, the running clock would shiver.
  time.label.alignment = Anchor::kLeft;
  time.label.size = 56;
  time.label.shrinkLimit = 1;

  Object& record = time.object.AddChild("Record").Anchored(Anchor::kBottom, {0, -22});
  AddDecoration(record, "Trophy", "ui/icons/trophy", Vec2(60)).color = Palette::kSun;
  // The trophy, 60 wide, ends at -42. The text is 240 wide around 86 and so begins at -34, which
  // leaves a gap of 8.
  record.Child(0).At(-72, 0);
  hud.recordTimeText = AddTitle(record, "RecordTimeText", "", 44, {240, 60});
  hud.recordTimeText->alignment = Anchor::kLeft;
  hud.recordTimeText->object.At(86, 0);
}

// A slider used only for display. The marks share the same insets of 36, so equal values stand at
// the same place along the track, and `offset` shifts just the picture.
Slider& AddMark(Object& track, std::string name, std::string_view sprite, Vec2 size, Vec2 offset) {
  auto& mark = track.AddChild(name).Stretched({36, 0}, {36, 0}).Add<Slider>();
  mark.interactable = false;
  mark.handle =
      AddDecoration(mark.object, name + "Handle", sprite, size).object.Anchored(Anchor::kLeft, offset);
  return mark;
}

void AddMarks(SheepUIController& hud, Object& safeArea) {
  const ProgressBar bar = AddProgressBar(safeArea, "Marks", Palette::kSun, {860, 64});
  bar.object.Anchored(Anchor::kBottom, {0, 86});
  hud.lastRecordMark = AddMark(bar.object, "RecordMark", "sheep/props/flag_record", Vec2(170), {34, 84});
  hud.lastDeadthMark = AddMark(bar.object, "LastRunMark", "sheep/props/flag_last", Vec2(116), {23, 44});
  hud.playerMark = AddMark(bar.object, "PlayerMark", "sheep/lamb/portrait", {165, 120}, {0, 6});
  // Only the player's mark drives the bar's fill; the two flags merely stand on it.
  hud.playerMark->fill = bar.fill;
}

// The arrow stands in the world beside the sheep while the hand is on a screen canvas of its own.
// Both hang below one hidden object, so showing that brings up the whole hint.
Object& AddJumpHint(Object& scene) {
  Object& hint = scene.AddChild("JumpHint").Hidden();
  AddPicture(hint, "JumpArrow", "props/jump_arrow", kObstacles).object.At(kSheepX + 0.4f, 1.2f);
  Object& hand = AddHintHand(AddScreenCanvas(hint, "HandCanvas", 1).object);
  hand.Anchored(Anchor::kBottom, {150, 400}).Scaled(1.2f);
  // The hint shows while the game is frozen, and on scaled time the hand would stand still with
  // it.
  hand.Require<Animator>().unscaledTime = true;
  return hint;
}

}  // namespace

SheepUIController& AddHud(Object& scene) {
  const ScreenCanvas screen = AddScreenCanvas(scene);
  auto& hud = screen.object.Add<SheepUIController>();
  // Has to be set before the back button and the counters, which are placed in it.
  hud.topBar = AddTopRow(screen.safe);
  AddBackButton(*hud.topBar, "BackToBedroom").Calls(hud, &SheepUIController::BackToBedroom);
  AddCounters(hud, *hud.topBar);
  AddMarks(hud, screen.safe);
  hud.handTemplate = AddJumpHint(scene);
  return hud;
}

}  // namespace pelora::SheepStage
