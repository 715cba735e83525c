/*
 * Keeps the pet's needs, experience and level, and passes changes on to the current experience
 * bar. Update drains hunger and sleep by timers; when one falls to its threshold, levelUpState
 * names it and AddExperience refuses points. Gains of either need go through Gain, which also
 * tallies what was earned while that need's bar was in view, and SetExperienceBar turns a full
 * tally into experience. The level itself is not saved: at the start it is worked out again from
 * the saved total. The static methods act on the one instance and do nothing without it.
 */
#include "pet/player_status.h"

#include <limits>

#include "engine/core/time.h"
#include "frame/audio_manager.h"
#include "frame/log_manager.h"
#include "frame/save_manager.h"
#include "frame/scene_manager.h"
#include "pet/activity_pop_up.h"
#include "pet/experience_bar.h"
#include "pet/level_up_screen.h"

namespace pelora {
namespace {

constexpr int kLongestLevel = 30;

// The cost rises by 2 a level from the second on: levels 0 and 1 cost 10, level 2 costs 12, level
// 10 costs 28, and from level 11 on it stays at 30.
int ExperienceToLeave(int level) { return std::clamp(2 * std::max(0, level - 1) + 10, 10, kLongestLevel); }

// Adds the size of the value whatever its sign, so -5 adds 5. The sum is made in 64 bits and
// capped at the largest int, so a huge total cannot wrap to a negative one.
int PlusMagnitude(int total, int value) {
  return int(std::min<int64_t>(total + std::abs(int64_t(value)), std::numeric_limits<int>::max()));
}

/// Adds this frame to `counter`, and starts it again once `period` is reached.
bool Elapsed(float& counter, float period) {
  counter += Time::Delta();
  if (counter < period) return false;
  // The excess over the period is dropped, so one long frame counts as a single period.
  counter = 0;
  return true;
}

}  // namespace

// A threshold is a tenth of the full value, at least 1, with a half rounded to the even number.
const PlayerStatus::Need PlayerStatus::kHunger{.points = &PlayerStatus::hungerBarValue,
                                               .sinceLoss = &PlayerStatus::counterToLoseHungerValue,
                                               .full = hungerPointsToUnlock,
                                               .threshold = 1,
                                               .ceiling = 30,
                                               .secondsPerLoss = timeToLoseHungerValue,
                                               .block = BlockedLevelUpReason::REASON_FOOD,
                                               .view = InfoToVisualize::HUNGER};
// The ceiling equals the full value here, so a loss at 27 points leaves 25. Hunger's ceiling of 30
// lies above its full value of 9, so a surplus from overeating wears off point by point, 12 to 11.
const PlayerStatus::Need PlayerStatus::kSleep{.points = &PlayerStatus::sleepBarValue,
                                              .sinceLoss = &PlayerStatus::counterToLoseSleepValue,
                                              .full = sleepPointsToUnlock,
                                              .threshold = 2,
                                              .ceiling = sleepPointsToUnlock,
                                              .secondsPerLoss = timeToLoseSleepValue,
                                              .block = BlockedLevelUpReason::REASON_SLEEP,
                                              .view = InfoToVisualize::SLEEPING};

PlayerStatus::PlayerStatus() { manners.toleratesCopies = true; }
PlayerStatus::~PlayerStatus() = default;

void PlayerStatus::SetUp() {
  activityPopUp = std::make_unique<ActivityPopUp>(object);
  if (!SceneManager::instance) return;
  // The bar and the pet belong to the scene that is about to go, so both are let go before it
  // does. SceneManager must exist by this time, or the listener is not registered.
  SceneManager::instance->OnStartLoadingScene.Add(*this, [this] {
    ClosePopUp();
    player = nullptr;
    actualExperienceBar.reset();
  });
}

void PlayerStatus::Start() { StartRoutine(ReplaySavedExperience()); }

void PlayerStatus::Update() {
  // Copies are tolerated, and a second one must not run the timers or the bubble as well.
  if (instance.Get() != this) return;
  if (actualExperienceBar) actualExperienceBar->ApplyViewWhenShown();
  UpdateNeeds();
  UpdatePopUp();
}

Routine PlayerStatus::ReplaySavedExperience() {
  co_await Until([] { return bool(SaveManager::instance); });
  perLevelExperience = ExperienceToLeave(level);
  // The whole saved total is first treated as progress within level 0 and then turned into levels.
  // A total of 25 pays 10 for level 0 and 10 for level 1, which leaves level 2 with 5 of 12
  // points.
  experienceAmount = totalExperience = SaveManager::GetData(INT_Data::PLAYER_EXPERIENCE);
  CustomAddExperienceWithoutLevelUpAction();
}

void PlayerStatus::AddExperience(int value) {
  if (!InOffice() || instance->levelUpState != BlockedLevelUpReason::NONE) return;
  PlayerStatus& status = *instance;
  status.experienceAmount = PlusMagnitude(status.experienceAmount, value);
  status.totalExperience = PlusMagnitude(status.totalExperience, value);
  status.onExperienceObtained();

  // One level is gained with listeners and screen, and the rest in silence. At level 0 with 8
  // points, adding 16 gives 24: the listeners see level 1 with 14 left, then the surplus makes it
  // level 2 with 4.
  if (status.experienceAmount >= status.perLevelExperience) {
    status.GainLevel();
    status.onLevelUp();
    LevelUpScreen::ShowScreen();
    status.CustomAddExperienceWithoutLevelUpAction();
  }
  if (status.actualExperienceBar) status.actualExperienceBar->UpdateChanges();
  SaveManager::SetData(INT_Data::PLAYER_EXPERIENCE, status.totalExperience);
}

void PlayerStatus::GainLevel() {
  // The old level's cost has to be taken off before the next line replaces it.
  experienceAmount -= perLevelExperience;
  perLevelExperience = ExperienceToLeave(++level);
}

void PlayerStatus::CustomAddExperienceWithoutLevelUpAction() {
  while (perLevelExperience < kLongestLevel && experienceAmount >= perLevelExperience) GainLevel();
  // From here on all levels are alike, and a huge saved total must not hold up the start.
  level += experienceAmount / perLevelExperience;
  // If the loop stopped for want of points, the amount is below the cost and these two steps
  // change nothing. Otherwise the cost is 30: at level 11, 95 points add 3 levels and leave 5.
  experienceAmount %= perLevelExperience;
}

// Reverses the levelling: the costs of all levels passed plus the current progress, so level 2
// with 5 points gives 10 + 10 + 5 = 25.
int PlayerStatus::CalculateTotalExperience() const {
  int total = experienceAmount;
  for (int passed = 0; passed < level; ++passed) total += ExperienceToLeave(passed);
  return total;
}

int PlayerStatus::GetCurrentExperienceValue() {
  return InOffice() ? instance->perLevelExperience - instance->experienceAmount : 0;
}

void PlayerStatus::AddListenerToLevelUp(Tracked& owner, Action listener) {
  if (!InOffice()) return;
  if (!listener) return LogManager::Log("_event is null", LogType::WARNING);
  instance->onLevelUp.Add(owner, std::move(listener));
}

// Removal goes by owner, so one that added several listeners loses them all.
void PlayerStatus::QuitListenerToLevelUp(const Tracked* owner) {
  if (!InOffice()) return;
  if (!owner) return LogManager::Log("_event is null", LogType::WARNING);
  instance->onLevelUp.RemoveAll(*owner);
}

void PlayerStatus::UpdateNeeds() {
  Drain(kHunger);
  // Asleep, she gains a sleep point every 0.833 seconds instead of losing one a minute; from 7 to
  // 25 takes about 15 seconds. Hunger goes on falling.
  if (!SaveManager::playerIsSleeping) {
    Drain(kSleep);
  } else if (Elapsed(counterToGainSleepPoints, timeToGainSleepPoints)) {
    Gain(kSleep, 1);
  }
}

void PlayerStatus::Drain(const Need& need) {
  if (!Elapsed(this->*need.sinceLoss, need.secondsPerLoss)) return;
  int& points = this->*need.points;
  const int before = std::exchange(points, std::clamp(points - 1, 0, need.ceiling));
  ExperienceBar* bar = actualExperienceBar.get();

  // Three outcomes: a need that is not low, or that already holds the block and has just lost a
  // point, refreshes the bar. A low need takes the block if nobody holds it: hunger falling from 2
  // to 1 does so, with a sound. If the other need holds it, nothing happens now, and a later loss
  // tries again.
  if (!IsLow(need) || (levelUpState == need.block && points != before)) {
    if (bar) bar->UpdateChanges();
  } else if (levelUpState == BlockedLevelUpReason::NONE) {
    levelUpState = need.block;
    AudioManager::PlaySound(SoundID::UI_EXPERIENCEBAR_BLOCK);
    if (bar && infoToVisualize == InfoToVisualize::EXPERIENCE) bar->SetStatus();
  }
}

void PlayerStatus::Gain(const Need& need, int value) {
  int& points = this->*need.points;
  // A need that is already full takes nothing, and the attempt does not count towards the tally
  // either.
  if (points >= need.full) return;
  if (infoToVisualize == need.view) amountGainedInInfoToVisualize += value;
  // Gives her a whole period before the next loss.
  this->*need.sinceLoss = 0;
  points = PlusMagnitude(points, value);
  if (actualExperienceBar) actualExperienceBar->ShowGain(need);
  // A meal may overshoot and still count as the last one.
  const bool filled = &need == &kHunger ? points >= need.full : points == need.full;
  if (filled) AudioManager::PlaySound(SoundID::UI_EXPERIENCEBAR_MAX);
}

void PlayerStatus::AddHungerPoints(int value) {
  if (InOffice()) instance->Gain(kHunger, value);
}

void PlayerStatus::AddSleepPoints(int value) {
  if (InOffice()) instance->Gain(kSleep, value);
}

// Sets the value directly instead of through Gain, so this adds nothing to the tally that
// SetExperienceBar rewards. A surplus is cut back to 9.
void PlayerStatus::SetMaxHunger() {
  if (!InOffice()) return;
  instance->hungerBarValue = hungerPointsToUnlock;
  if (instance->actualExperienceBar) instance->actualExperienceBar->AddHungerPoints();
}

void PlayerStatus::SetMaxSleep() {
  if (!InOffice()) return;
  instance->counterToLoseSleepValue = 0;
  instance->sleepBarValue = sleepPointsToUnlock;
  if (instance->actualExperienceBar) instance->actualExperienceBar->AddSleepPoints();
}

void PlayerStatus::SetExperienceBar(Object& bar, InfoToVisualize view) {
  if (!InOffice()) return;
  PlayerStatus& status = *instance;
  if (view != status.infoToVisualize) {
    // A whole meal or a whole night's sleep, seen through, earns a little experience.
    for (const Need* need : {&kHunger, &kSleep}) {
      // Checked before the view changes, as the tally belongs to the old one. Three meals of 3
      // from hunger 1 tally 9 and earn the reward; two of them from 5 fill her but tally 6 and do
      // not. AddExperience still refuses while a need blocks.
      if (status.infoToVisualize == need->view && status.amountGainedInInfoToVisualize >= need->full) {
        AddExperience(2);
      }
    }
    status.amountGainedInInfoToVisualize = 0;
  }
  status.infoToVisualize = view;
  // The old bar clears its things before the new one is built; the assignment alone would destroy
  // it after that.
  if (status.actualExperienceBar) status.actualExperienceBar->DestroyThings();
  status.actualExperienceBar = std::make_unique<ExperienceBar>(bar, status);
  status.actualExperienceBar->ApplyViewWhenShown();
}

}  // namespace pelora
