/*
 * Draws the level bar in one of two modes: the level with its experience, or a need, hunger or
 * sleep, with its points. SetStatus rebuilds the whole look and is required whenever the mode
 * changes, while UpdateChanges only refreshes the values within a mode. Both read their figures
 * from PlayerStatus, and a need being viewed goes before one that blocks the level. ShowGain ends
 * a block once its need is no longer low.
 */
#include "pet/experience_bar.h"

#include "engine/tween/tween.h"
#include "frame/analytics_manager.h"
#include "frame/custom_tween.h"
#include "frame/log_manager.h"
#include "pet/purchase.h"

namespace pelora {
namespace {

// Growing and shrinking share this id, so one Kill stops either.
constexpr int kSleepButtonTweens = 0;

Tween Grow(Object& object, float from, float to) {
  object.localScale = Vec3(from);
  return Tweens::Value(object, from, to, 0.5f, [&object](float scale) { object.localScale = Vec3(scale); })
      .SetEase(Ease::InOutBack)
      .SetId(kSleepButtonTweens);
}

void SetShown(Object& object, bool shown) {
  object.localScale = Vec3(shown ? 1 : 0);
  object.SetActive(shown);
}

}  // namespace

using Bar = PlayerStatus::ExperienceBar;

// The parts are found by position: child 0 is the fill, child 1 the circle with the level text
// inside it, and child 2 the blocked icon. Reordering them in the element breaks this.
Bar::ExperienceBar(Object& element, PlayerStatus& status)
    : playerStatus(status),
      experienceBarTransform(element),
      fillAmountImage(element.Child(0).Require<Image>()),
      pinkCircle(element.Child(1).Require<Image>()),
      blockedIcon(element.Child(2).Require<Image>()),
      levelTxt(element.Child(1).Child(0).Require<Text>()),
      selectActivityButton(blockedIcon->object.Get<Button>()),
      anim(element.Get<Animator>()) {
  if (!selectActivityButton) {
    selectActivityButton = blockedIcon->object.Add<Button>().Calls(status, &PlayerStatus::GoToBlockingNeed);
    selectActivityButton->hitPadding = 20;
  }
  CreateFillSleepPointsButton();
}

const PlayerStatus::Need* Bar::NeedOf(InfoToVisualize view) {
  return view == kHunger.view ? &kHunger : view == kSleep.view ? &kSleep : nullptr;
}

const PlayerStatus::Need* Bar::NeedOf(BlockedLevelUpReason block) {
  return block == kHunger.block ? &kHunger : block == kSleep.block ? &kSleep : nullptr;
}

float Bar::Progress() const {
  // The floor of 1 prevents a division by zero, and the clamp shows 120 of 100 points as a full
  // bar.
  return Clamp01(float(playerStatus.experienceAmount) / float(std::max(1, playerStatus.perLevelExperience)));
}

void Bar::ApplyViewWhenShown() {
  // Stores the new visibility and compares it with the old in one step, so the look is rebuilt
  // only on the change from hidden to shown.
  if (std::exchange(wasActive, IsActive()) != IsActive() && IsActive()) SetStatus();
}

void Bar::SetStatus() {
  if (!fillAmountImage) return;
  const Need* viewed = NeedOf(playerStatus.infoToVisualize);
  const Need* need = viewed ? viewed : NeedOf(playerStatus.levelUpState);
  selectActivityButton->interactable = need != nullptr;
  if (need == &kSleep) {
    ShowSleepFillButton();
  } else {
    HideSleepFillButton();
  }

  if (!need) {
    SetShown(levelTxt->object, true);
    levelTxt->text = std::to_string(playerStatus.level);
    blockedIcon->object.localScale = Vec3(0);
    fillAmountImage->color = playerStatus.experienceColor;
    fillAmountImage->fillAmount = Progress();
    return PlayUnlockBar();
  }
  // Only a viewed need swaps the text for the icon here; a need that merely blocks leaves both as
  // they are.
  if (viewed) {
    SetShown(levelTxt->object, false);
    SetShown(blockedIcon->object, true);
  }
  const bool sleepy = need == &kSleep;
  blockedIcon->sprite = sleepy ? playerStatus.sleepBlockSprite : playerStatus.foodBlockSprite;
  fillAmountImage->color = sleepy ? playerStatus.sleepExperienceColor : playerStatus.hungerExperienceColor;
  ShowPoints(*need);
  PlayBlockBar();
}

void Bar::ShowPoints(const Need& need) {
  // `points` is a pointer to a member, so the same code reads hunger or sleep from the status.
  const int points = playerStatus.*need.points;
  fillAmountImage->fillAmount = Clamp01(float(points) / float(need.full));
  if (&need == &kSleep && points >= need.full) HideSleepFillButton();
}

void Bar::UpdateChanges() {
  if (!fillAmountImage) return;
  if (const Need* viewed = NeedOf(playerStatus.infoToVisualize)) return ShowPoints(*viewed);
  if (const Need* blocking = NeedOf(playerStatus.levelUpState)) return ShowPoints(*blocking);

  levelTxt->text = std::to_string(playerStatus.level);
  // The margin keeps the rounding of an earlier lap from passing for a new level.
  const bool levelGained = fillAmountImage->fillAmount > Progress() + 1e-4f;
  // A fill that would shrink means a new level. With 0.9 shown and 0.2 reached, the target becomes
  // 1.2, so the bar runs to the end and starts again instead of moving backwards.
  SetFillAmount(Progress() + (levelGained ? 1 : 0));
}

void Bar::ShowGain(const Need& need) {
  // A reference, so assigning to it changes the status itself. If the block passes to the other
  // need, the last test sees the new value and does not draw this need's points over it, unless
  // this need is being viewed.
  BlockedLevelUpReason& block = playerStatus.levelUpState;
  if (block == need.block && !playerStatus.IsLow(need)) {
    const Need& other = &need == &kHunger ? kSleep : kHunger;
    if (playerStatus.IsLow(other)) {
      block = other.block;
      SetStatus();
    } else {
      Unlock();
    }
  }
  if (fillAmountImage && (block == need.block || playerStatus.infoToVisualize == need.view)) ShowPoints(need);
}

void Bar::Unlock() {
  playerStatus.levelUpState = BlockedLevelUpReason::NONE;
  SetStatus();
}

void Bar::SetFillAmount(float target) {
  // The routine runs on the status and may outlast the bar, hence the checked Ref. Only the
  // fraction is shown: 1.2 laps gives 0.2.
  const auto show = [bar = Ref(*this)](float laps) {
    if (bar && bar->fillAmountImage) bar->fillAmountImage->fillAmount = laps - std::floor(laps);
  };
  playerStatus.StartRoutine(CustomTween::Play(0.8f, fillAmountImage->fillAmount, target, show));
}

void Bar::PlayBlockBar() {
  if (anim) anim->Play("Level_Activity_Open");
}

void Bar::PlayUnlockBar() {
  // An opening that was asked for in this same frame has not tinted the circle yet.
  if (anim && (pinkCircle->color != kWhite || anim->IsIn("Level_Activity_Open"))) {
    anim->Play("Level_Activity_Close");
  }
}

void Bar::CreateFillSleepPointsButton() {
  if (!playerStatus.sleepFillButton) return;
  Object& copy = Instantiate(playerStatus.sleepFillButton, *experienceBarTransform);
  fillSleepButton = copy.Scaled(1).Anchored(Anchor::kBottom).Hidden().Require<Button>();
  // Captures the status and not the bar, so the reward after the video does not depend on this bar
  // still existing.
  fillSleepButton->onClick.Add(playerStatus, [&status = playerStatus] {
    WatchVideo("FILL_SLEEP", status, [] {
      SetMaxSleep();
      AnalyticsManager::SendCustomEvent(AnalyticsEventTypes::VIDEO_REWARD, "FillSleepPoints");
    });
  });
}

bool Bar::HasSleepFillButton() const {
  if (!fillSleepButton) LogManager::Log("FillSleepButton is null", LogType::ERROR);
  return bool(fillSleepButton);
}

void Bar::ShowSleepFillButton() {
  // SetStatus can run repeatedly while sleep is shown; a button that is already active must not
  // start growing from 0 again.
  if (!HasSleepFillButton() || IsSleepValueFull() || fillSleepButton->object.IsActiveSelf()) return;
  fillSleepButton->object.SetActive(true);
  Grow(fillSleepButton->object, 0, 1);
}

void Bar::HideSleepFillButton() {
  if (!HasSleepFillButton() || !fillSleepButton->object.IsActiveSelf()) return;
  Object& button = fillSleepButton->object;
  // The button stays active until it has shrunk, or the animation would not be seen.
  Grow(button, 1, 0).OnComplete([&button] { button.SetActive(false); });
}

void Bar::DestroyThings() {
  // The tweens hold a plain reference to the button, so they have to stop before it is destroyed.
  Tweens::Kill(kSleepButtonTweens);
  if (fillSleepButton) fillSleepButton->object.Destroy();
}

}  // namespace pelora
