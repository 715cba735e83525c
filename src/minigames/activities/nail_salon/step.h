// What the salon's four steps have in common: a screen with a way back, and the chosen nail.
#pragma once

#include "engine/core/named_enum.h"
#include "engine/ui/button.h"
#include "minigames/activities/nail_salon/nail.h"

namespace pelora {

PELORA_NAMED_ENUM(NailStep, SELECTION, BASE, PATTERN, STICKER)

class NailSaloonController;

/// A button that offers a polish or a pattern.
struct Offer {
  Ref<Button> product;

  void AddListener(Tracked& owner, Action action) { product->onClick.Add(owner, std::move(action)); }
  void ClearListeners() { product->onClick.Clear(); }
};

class Step : public Component {
 public:
  /// Of the hand's moves too.
  static constexpr float timeOfDownbarTransition = 0.6f;
  static inline Ref<Nail> nail;

  const NailStep nailStep;
  bool inputAllowed = false;
  Ref<Object> canvas;
  Ref<Button> backButton;

  virtual void Init(NailSaloonController& controller) { nailSaloonController = &controller; }
  /// Between a step and itself these only warn.
  virtual void OnEnter(const Step& previous);
  virtual void OnExit(const Step& next);
  /// Every frame while this is the current step.
  virtual void CustomUpdate() {}

 protected:
  explicit Step(NailStep nailStep) : nailStep(nailStep) {}

  /// Called once the canvas is on and the back button on its way.
  virtual void Enter(const Step& /*previous*/) {}
  virtual void Exit() { canvas->SetActive(false); }

  void LeadBackTo(NailStep step);
  /// A motion that overshoots and settles, and ends when the step is left.
  void SpringIn(Object& element, Vec2 from, Vec2 to);
  /// `side` is -1 for the left and 1 for the right; the exit ends by switching the canvas off. Each ends the
  /// slide before it, so that a screen that is entered again while it leaves stays on.
  void ChangeDownbar_Enter(Object& bar, float side);
  void ChangeDownbar_Exit(Object& bar, float side);

  NailSaloonController* nailSaloonController = nullptr;

 private:
  bool WarnIfSame(const Step& other) const;
  Routine Close(Ref<Object> bar, float side);

  RoutineHandle barSlide;
};

}  // namespace pelora
