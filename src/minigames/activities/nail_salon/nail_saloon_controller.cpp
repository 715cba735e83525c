/*
 * Moves the salon between its four steps and runs the current one. Start hands each step the
 * controller and opens the selection; ChangeStep is the one way from step to step, taken by
 * NextPass here and by the steps' back buttons. Update passes frames on only while input is
 * allowed globally.
 */
#include "minigames/activities/nail_salon/nail_saloon_controller.h"

#include "frame/custom_input_manager.h"
#include "frame/log_manager.h"
#include "frame/scene_manager.h"

namespace pelora {
namespace {

void LogMissing(std::string_view which, NailStep step) {
  LogManager::Log(fmt::format("{} step is null: {}", which, NameOf(step)), LogType::ERROR);
}

}  // namespace

void NailSaloonController::Start() {
  CustomInputManager::inputAllowed = true;
  steps = {{NailStep::SELECTION, step_selection},
           {NailStep::BASE, step_base},
           {NailStep::PATTERN, step_pattern},
           {NailStep::STICKER, step_sticker}};
  for (const auto& [id, step] : steps) {
    if (step) step->Init(*this);
  }
  // Here both ids are SELECTION, so the step is left for itself: the call makes it current and
  // hides the next button, and no change is announced.
  ChangeStep(NailStep::SELECTION);
}

void NailSaloonController::Update() {
  if (currentStep && CustomInputManager::inputAllowed) currentStep->CustomUpdate();
}

void NailSaloonController::ChangeStep(NailStep step) {
  previousNailStep = std::exchange(currentNailStep, step);
  const Ref<Step> previous = steps[previousNailStep], next = steps[step];
  if (!previous) LogMissing("previous", previousNailStep);
  if (!next) LogMissing("current", step);
  if (!previous || !next) return;

  previous->OnExit(*next);
  next->OnEnter(*previous);
  currentStep = next;
  nextButton->SetActive(step == NailStep::BASE || step == NailStep::PATTERN);
  if (step != previousNailStep) onStepChanged(step);
}

void NailSaloonController::NextPass() {
  if (currentNailStep < NailStep::STICKER) ChangeStep(currentNailStep + 1);
}

void NailSaloonController::BackToEntrance() {
  if (CustomInputManager::inputAllowed) SceneManager::LoadScene("Entrance");
}

}  // namespace pelora
