// The status's hold on a room's bar: the level and its progress, or the need that is low or being filled.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pet/player_status.h"

namespace pelora {

class PlayerStatus::ExperienceBar : public Tracked {
 public:
  /// `element` is laid out as `AddExperienceBar` does it.
  ExperienceBar(Object& element, PlayerStatus& status);

  bool IsActive() const { return experienceBarTransform && experienceBarTransform->IsActive(); }
  /// Applies the view each time the bar comes into sight, because its animator forgets while it is hidden.
  void ApplyViewWhenShown();
  void SetStatus();
  void UpdateChanges();

  /// After a need has risen: these lift its block, or hand it over to the other need.
  void AddHungerPoints() { ShowGain(kHunger); }
  void AddSleepPoints() { ShowGain(kSleep); }
  void ShowGain(const Need& need);
  void Unlock();

  /// A target above 1 runs up to full and on from empty.
  void SetFillAmount(float target);
  void PlayBlockBar();
  void PlayUnlockBar();

  void CreateFillSleepPointsButton();
  void ShowSleepFillButton();
  void HideSleepFillButton();
  void DestroyThings();

 private:
  static const Need* NeedOf(InfoToVisualize view);
  static const Need* NeedOf(BlockedLevelUpReason block);
  void ShowPoints(const Need& need);
  float Progress() const;
  bool HasSleepFillButton() const;

  PlayerStatus& playerStatus;
  Ref<Object> experienceBarTransform;
  Ref<Image> fillAmountImage, pinkCircle, blockedIcon;
  Ref<Text> levelTxt;
  Ref<Button> selectActivityButton, fillSleepButton;
  Ref<Animator> anim;
  bool wasActive = false;
};

}  // namespace pelora
