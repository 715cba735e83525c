/*
 * Runs the whole-hand screen, where a tap on a nail starts the polishing. Entering it starts a
 * routine that keeps inputAllowed off until the hand has come back, and taps and the three change
 * buttons do nothing meanwhile. After that each update either moves on to the BASE step or counts
 * idle time towards a hint.
 */
#include "minigames/activities/nail_salon/step_selection.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "minigames/activities/nail_salon/nail_saloon_controller.h"

namespace pelora {

void Step_Selection::Init(NailSaloonController& controller) {
  Step::Init(controller);
  cam = Camera::Main();
  inputAllowed = true;
}

void Step_Selection::Enter(const Step&) {
  nail->EnableSelectionCollider();
  StartRoutine(BringHandBack());
  ChangeDownbar_Enter(*downBar, -1);
}

void Step_Selection::Exit() { ChangeDownbar_Exit(*downBar, -1); }

Routine Step_Selection::BringHandBack() {
  inputAllowed = false;
  // After a quick change of mind the hand is still on its way up, and would drop the request.
  co_await While([&] { return hand->CorutineIsRunning(); });
  hand->BackToHandView();
  // Waits again, this time for the movement that BackToHandView starts, before taps count.
  co_await While([&] { return hand->CorutineIsRunning(); });
  inputAllowed = true;
}

Nail* Step_Selection::TappedNail() const {
  if (!Input::Pressed()) return nullptr;
  const auto hit = Physics::Raycast(cam->ScreenPointToRay(Input::Position()), 100, MaskOf(kNailLayer));
  return hit ? hit->collider->object.Get<Nail>() : nullptr;
}

void Step_Selection::CustomUpdate() {
  if (!inputAllowed) return;
  if (Nail* tapped = TappedNail()) {
    counterToPlayTutoParticleSystem = 0;
    nail = tapped;
    nailSaloonController->ChangeStep(NailStep::BASE);
  }
  counterToPlayTutoParticleSystem += Time::Delta();
  // With the default values the counter starts at 2 and the limit is 4, so the first hint comes
  // after about two idle seconds and later ones after four.
  if (counterToPlayTutoParticleSystem > timeToPlayTutoParticleSystem) {
    counterToPlayTutoParticleSystem = 0;
    hand->PlayTutoParticleSystem();
  }
}

void Step_Selection::ChangeNails() {
  if (inputAllowed) hand->ChangeNails();
}

void Step_Selection::ChangeSkin() {
  if (inputAllowed) hand->ChangeSkin();
}

void Step_Selection::ChangeBackground() {
  if (!inputAllowed) return;
  // Wraps round to the first sprite after the last; the list must not be empty, as its size is the
  // divisor.
  backgroundIndex = (backgroundIndex + 1) % backgroundSprites.size();
  background->sprite = backgroundSprites[backgroundIndex];
}

}  // namespace pelora
