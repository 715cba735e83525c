// Pelora's hunger, sleep, experience and level. It drives the room's experience bar and her thinking bubble.
#pragma once

#include <memory>
#include <optional>

#include "data/activities.h"
#include "engine/core/event.h"
#include "frame/manager.h"

namespace pelora {

class Player;

/// Only the total experience is saved; the needs start afresh at each launch.
class PlayerStatus : public Manager<PlayerStatus> {
 public:
  enum class BlockedLevelUpReason { NONE, REASON_FOOD, REASON_SLEEP };
  enum class InfoToVisualize { EXPERIENCE, HUNGER, SLEEPING };
  class ExperienceBar;
  class ActivityPopUp;

  static constexpr int hungerPointsToUnlock = 9, sleepPointsToUnlock = 25;

  PlayerStatus();
  ~PlayerStatus() override;

  std::optional<ScriptableActivities> activities;
  SpritePtr foodBlockSprite, sleepBlockSprite;
  Color experienceColor, hungerExperienceColor, sleepExperienceColor;
  Template sleepFillButton;
  /// Keeps the bubble open until it is tapped or Pelora is busy.
  bool popUpWithForcedActivity = false;

  int hungerBarValue = 5;
  BlockedLevelUpReason levelUpState = BlockedLevelUpReason::NONE;

  static PlayerStatus* GetInstance() { return InOffice(); }

  /// The points are lost while a need is low. However many levels they gain, the level-up screen opens once.
  static void AddExperience(int value);
  static int GetTotalExperienceValue() { return InOffice() ? instance->totalExperience : 0; }
  /// What is still missing for the next level.
  static int GetCurrentExperienceValue();
  static int GetPerLevelExperienceValue() { return InOffice() ? instance->perLevelExperience : 0; }
  static int GetLevelValue() { return InOffice() ? instance->level : 0; }
  static int GetLevel() { return instance ? instance->level : 0; }
  static void AddListenerToLevelUp(Tracked& owner, Action listener);
  static void QuitListenerToLevelUp(const Tracked* owner);
  void SetListener_OnExperienceObtained(Callback<> listener) { onExperienceObtained = std::move(listener); }
  /// Turns surplus experience into levels, with no listener and no screen.
  void CustomAddExperienceWithoutLevelUpAction();
  int CalculateTotalExperience() const;

  static void AddHungerPoints(int value);
  static void AddSleepPoints(int value);
  static void SetMaxHunger();
  static void SetMaxSleep();
  static int GetHungerValue() { return InOffice() ? instance->hungerBarValue : 0; }
  static int GetSleepValue() { return InOffice() ? instance->sleepBarValue : 0; }
  static bool IsHungerValueFull() { return GetHungerValue() >= hungerPointsToUnlock; }
  static bool IsSleepValueFull() { return GetSleepValue() >= sleepPointsToUnlock; }

  /// The bar (see `AddExperienceBar`) and the pet are forgotten whenever a scene starts loading.
  static void SetExperienceBar(Object& bar, InfoToVisualize view);
  static void SetPlayer(Player& pet);

  static bool IsShowingPopUp();
  void EnablePopUp() { popUpEnabled = true; }
  void DisablePopUp();
  void ClosePopUp();
  /// Opens the bubble.
  void SelectActivity();

 protected:
  void SetUp() override;
  void Start() override;
  void Update() override;

 private:
  /// What hunger and sleep have in common.
  struct Need {
    int PlayerStatus::*points;
    float PlayerStatus::*sinceLoss;
    /// At or below `threshold`, experience is refused. A loss leaves at most `ceiling`.
    int full, threshold, ceiling;
    float secondsPerLoss;
    BlockedLevelUpReason block;
    InfoToVisualize view;
  };
  static const Need kHunger, kSleep;

  static constexpr float timeToLoseHungerValue = 60, timeToLoseSleepValue = 60,
                         timeToGainSleepPoints = 0.833f;
  static constexpr float timeToShowPopUp = 120, showingPopUpTime = 15;

  Routine ReplaySavedExperience();
  void GainLevel();
  void UpdateNeeds();
  void Drain(const Need& need);
  void Gain(const Need& need, int value);
  bool IsLow(const Need& need) const { return this->*need.points <= need.threshold; }
  void GoToBlockingNeed();
  void UpdatePopUp();
  bool PetIsFreeToThink() const;

  int sleepBarValue = 7;
  float counterToLoseHungerValue = 0, counterToLoseSleepValue = 0, counterToGainSleepPoints = 0;

  int level = 0, experienceAmount = 0, perLevelExperience = 0, totalExperience = 0;
  Callback<> onExperienceObtained;
  Event<> onLevelUp;

  std::unique_ptr<ExperienceBar> actualExperienceBar;
  InfoToVisualize infoToVisualize = InfoToVisualize::EXPERIENCE;
  int amountGainedInInfoToVisualize = 0;

  std::unique_ptr<ActivityPopUp> activityPopUp;
  Ref<Player> player;
  bool popUpEnabled = true;
  float counterToShowPopUp = 0, showingPopUpCounter = 0;
};

}  // namespace pelora
