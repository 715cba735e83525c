/*
 * Runs what the salon's steps share on being entered and left. OnEnter shows the canvas, springs
 * the back button in and then calls the step's own Enter; OnExit ends the springs before Exit. A
 * step may slide its bar with ChangeDownbar_Enter and ChangeDownbar_Exit, which share one routine
 * handle.
 */
#include "minigames/activities/nail_salon/step.h"

#include "engine/tween/tween.h"
#include "frame/custom_tween.h"
#include "frame/log_manager.h"
#include "minigames/activities/nail_salon/nail_saloon_controller.h"

namespace pelora {
namespace {

/// The ends are in widths of the bar.
Routine Slide(Object& bar, float from, float to) {
  return CustomTween::Play(Step::timeOfDownbarTransition, from, to,
                           [&bar](float widths) { bar.localPosition.x = widths * bar.Size().x; });
}

}  // namespace

bool Step::WarnIfSame(const Step& other) const {
  if (other.nailStep == nailStep) LogManager::Log("Is the same step", LogType::WARNING);
  return other.nailStep == nailStep;
}

void Step::OnEnter(const Step& previous) {
  if (WarnIfSame(previous)) return;
  canvas->SetActive(true);
  backButton->object.SetActive(true);
  const Vec2 inset = backButton->object.Size() * 1.3f;
  // Both ends share one height, so the button comes in level: 100 wide, it goes from x = -130 to
  // 130.
  SpringIn(backButton->object, -inset, {inset.x, -inset.y});
  Enter(previous);
}

void Step::OnExit(const Step& next) {
  if (WarnIfSame(next)) return;
  // SpringIn tags its tweens with this id, so this ends the springs the step began.
  Tweens::Kill(object.InstanceId());
  Exit();
}

void Step::LeadBackTo(NailStep step) {
  backButton->onClick.Add(*this, [this, step] { nailSaloonController->ChangeStep(step); });
}

void Step::SpringIn(Object& element, Vec2 from, Vec2 to) {
  Tweens::LocalMove(element.At(from.x, from.y), Vec3(to, 0), 0.5f)
      .SetEase(Ease::OutBack)
      .SetId(object.InstanceId());
}

void Step::ChangeDownbar_Enter(Object& bar, float side) {
  barSlide.Stop();
  barSlide = StartRoutine(Slide(bar, side, 0));
}

void Step::ChangeDownbar_Exit(Object& bar, float side) {
  barSlide.Stop();
  barSlide = StartRoutine(Close(bar, side));
}

// The back button goes at once, the canvas only after the slide; stopping the routine midway
// leaves the canvas on.
Routine Step::Close(Ref<Object> bar, float side) {
  backButton->object.SetActive(false);
  co_await Slide(*bar, 0, side);
  canvas->SetActive(false);
}

}  // namespace pelora
