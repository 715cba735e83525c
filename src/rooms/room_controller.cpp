/*
 * Turns a press into the tags of what lies under it and hands them to the room's own OnTap, then
 * lets the room advance its highlight pulses. First-run hands follow saved flags: UseUp sets one,
 * and PutFirstHand points at the first still unset. Both ways out of the room stop the
 * controller's routines before the next scene is loaded.
 */
#include "rooms/room_controller.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/pointer.h"
#include "frame/custom_input_manager.h"
#include "frame/custom_tween.h"
#include "frame/log_manager.h"
#include "frame/pet_hooks.h"
#include "frame/save_manager.h"
#include "pet/player_status.h"
#include "rooms/room_canvas_controller.h"

namespace pelora {

void Pulse::Show(float sweep) const {
  for (const auto& renderer : renderers) renderer->OwnMaterial().SetFloat("_LerpValue", sweep);
}

void RoomController::Update() {
  if (Input::Pressed() && AcceptsTaps()) {
    if (const Tags tags = Raycast(Input::Position()); !tags.empty()) OnTap(tags);
  }
  // The tap may have ended general mode.
  if (object.IsActive()) UpdatePulses();
}

bool RoomController::AcceptsTaps() const {
  // Her thinking bubble floats over the furniture, and a press on it is not meant for what lies behind.
  return CustomInputManager::inputAllowed && !petHooks->celebrationIsShowing() &&
         !SceneManager::IsTransitionRunning() && !Pointer::HandlerAt(Input::Position());
}

RoomController::Tags RoomController::Raycast(Vec2 screenPosition) const {
  Tags tags;
  // Without a camera the list stays empty, which Update takes as no tap at all.
  if (!cam) {
    LogManager::Log("Camera is null", LogType::ERROR);
    return tags;
  }
  for (const RayHit& hit : Physics::RaycastAll(cam->ScreenPointToRay(screenPosition))) {
    tags.push_back(hit.collider->object.tag);
  }
  return tags;
}

bool RoomController::HasStringInArray(const Tags& tags, std::string_view tag) {
  return std::ranges::find(tags, tag) != tags.end();
}

bool RoomController::IsUsedUp(BOOL_Data hand) { return SaveManager::GetData(hand); }

bool RoomController::UseUp(BOOL_Data hand) {
  if (IsUsedUp(hand)) return false;
  // Removes whatever hand is on show, even one put for another flag.
  QuitLastHand();
  SaveManager::SetData(hand, true);
  return true;
}

void RoomController::PutFirstHand(std::initializer_list<FirstRunHand> hands) {
  // With flags true, false, false the second target gets the hand; with all of them true no hand
  // is put.
  const auto first = std::ranges::find_if_not(hands, IsUsedUp, &FirstRunHand::flag);
  if (first != hands.end()) PutHand(first->target);
}

void RoomController::Advance(Pulse& pulse) {
  pulse.counter += Time::Delta();
  if (pulse.counter < pulse.period) return;
  swept.insert(&pulse);
  StartRoutine(CustomTween::Play(0.4f, [&pulse](float sweep) {
    pulse.counter = 0;
    pulse.Show(sweep);
  }));
}

void RoomController::RestHighlights() const {
  for (const Pulse* pulse : swept) pulse->Show(0);
}

void RoomController::ShowPetStatus() {
  using enum PlayerStatus::InfoToVisualize;
  PlayerStatus::SetExperienceBar(*experienceBar, SaveManager::playerIsSleeping ? SLEEPING : EXPERIENCE);
  if (lightOffObject) lightOffObject->SetActive(SaveManager::playerIsSleeping);
}

void RoomController::LeaveByButton(std::string scene) {
  if (!CustomInputManager::inputAllowed) return;
  // Stopped before OnLeaving, so that a routine started there is not cut off here.
  StopAllRoutines();
  OnLeaving();
  SceneManager::LoadScene(std::move(scene), TransitionType::BETWEEN_ROOMS);
}

void RoomController::LoadMinigame(std::string scene) {
  StopAllRoutines();
  SceneManager::LoadScene(std::move(scene), TransitionType::MINIGAMES);
}

void RoomController::OpenShop() { canvasController->coinsTopText->OpenShop(); }

}  // namespace pelora
