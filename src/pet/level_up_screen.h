// Celebrates a new level over any scene, until it is tapped away.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/run_static.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pet/overlay.h"

namespace pelora {

class LevelUpScreen : public Overlay<LevelUpScreen> {
 public:
  static inline RunStatic<bool> isShowing;

  Ref<Animator> levelUpScreenAnimator, levelUpNumberAnimator;
  Ref<Image> experienceFillImage;
  /// `levelNumberTop` turns from the old level into the new one; its grandparent is the number group.
  Ref<Text> levelNumberTop, levelNumber, levelUpText, tapToContinue;

  /// Shows the step from the level before the present one.
  static void ShowScreen();
  void CloseScreen();
  /// Keeps a banner that has only now loaded away from the screen.
  void HideBanner();
  /// A press anywhere on the screen.
  void Tap();

 protected:
  void SetUp() override;

 private:
  void Open();
  void SetShown(bool shown);
  void ResetProcess();
  Routine MoveNumberProcess(int level);
  Routine FillCircle();
  Routine WaitToCanTapToContinue(int level);

  bool canTapToContinue = false, hasSetListener = false;
};

}  // namespace pelora
