// The pop-ups that end a game. Each shows the level and the stars, and its one button deals the next game.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace pelora {

/// Inactive until it is shown.
class TidyUpPopUp : public Component {
 public:
  Ref<Text> levelText, starsAmountText;
  Ref<CanvasGroup> group;
  Ref<Object> panel;
  Ref<Button> button;

  void SetData(int currentLevel, int starsAmount);
  void Show();

 protected:
  /// What this kind of pop-up adds to the opening.
  virtual void Flourish() = 0;
};

class TidyUpWinPopUp : public TidyUpPopUp {
 public:
  static inline Ref<TidyUpWinPopUp> Instance;

  Ref<ParticleSystem> confetti1, confetti2;
  Ref<Object> shine;

  void Continue();

 protected:
  void Awake() override;
  void Flourish() override;
};

class TidyUpLosePopUp : public TidyUpPopUp {
 public:
  static inline Ref<TidyUpLosePopUp> Instance;

  void Replay();

 protected:
  void Awake() override;
  void Flourish() override;
};

}  // namespace pelora
