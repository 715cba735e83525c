/*
 * Plays her timelines: the greeting, once per launch, and the trips to the box. Awake hides her
 * until the greeting, and Start either plays it or goes straight to idle. Both kinds of timeline
 * share one director, which is enabled only around its use.
 */
#include "rooms/entrance/player_entrance.h"

#include "frame/custom_input_manager.h"
#include "frame/log_manager.h"
#include "frame/save_manager.h"
#include "rooms/entrance/entrance_controller.h"
#include "rooms/entrance/mistery_box.h"

namespace pelora {
namespace {

/// Cleared at every launch.
bool HasGreeted() { return SaveManager::GetData(BOOL_Data::SAY_HELLO_ANIMATION_PLAYED); }

}  // namespace

void Player_Entrance::Awake() {
  // ShowButton resizes the button to this, so it is read before the sleeping branch below can call
  // it.
  recordButtonOrinalSize = recordingButton->object.layout.size;
  recordButtonBigSize = recordButtonOrinalSize * 1.2f;
  RoomPet::Awake();
  if (SaveManager::playerIsSleeping) return DisableButtonRecordingButton();

  MoveIn();
  if (HasGreeted()) return;
  anim->object.SetActive(false);
  if (entranceControllerRef) entranceControllerRef->HideUI();
}

void Player_Entrance::Start() {
  if (HasGreeted()) {
    StopTimeline();
    actualPlayerState = idleState.get();
    StartRoutine(entranceControllerRef->ActivateUIWithoutPlaying());
  } else {
    CustomInputManager::inputAllowed = false;
    StartRoutine(SayHello());
  }
}

void Player_Entrance::Update() {
  RoomPet::Update();
  if (hasPressedMicrophoneButton) RecordUpdate();
}

Routine Player_Entrance::SayHello() {
  // Set before the wait, so that a greeting cut short still counts as played.
  SaveManager::SetData(BOOL_Data::SAY_HELLO_ANIMATION_PLAYED, true);
  PlayTimeline(sayHelloTimeLine);
  anim->object.SetActive(true);
  co_await Seconds(timeLineDirector->Duration());
  LogManager::Log("SayHelloFinished");
  StopTimeline();
  co_await entranceControllerRef->ActivateUI();
  actualPlayerState = idleState.get();
}

void Player_Entrance::GoToMisteryBox() {
  if (heartsParticleSystem) heartsParticleSystem->Stop();
  if (GetState() == State::GO_OUT || GetState() == State::GO_IN || isInMisteryBox) return;
  // The routine that ends her speech would enable the button again in the middle of the trip, so
  // it is stopped before the button is disabled.
  AbandonEcho();
  DisableButtonRecordingButton();
  // The interaction state goes back to idle on the first update that finds this false, so it is
  // set before the state changes.
  isInMisteryBox = true;
  ChangeState(State::INTERACTION);
  StartRoutine(VisitBox());
}

Routine Player_Entrance::VisitBox() {
  const bool isConfetti = misteryBox->GetThingCanThrow() == ThingCanThrow::CONFETTI;
  PlayTimeline(isConfetti ? confettiAnimation : Random::Pick(misteryBoxAnimations));
  co_await While([this] { return timeLineDirector->IsPlaying(); });
  LogManager::Log("GoToMisteryBox completed");
  StopTimeline();
  EnableButtonRecordingButton();
  isInMisteryBox = false;
}

void Player_Entrance::RestartIfPlayerIsInMisteryBox() {
  if (!isInMisteryBox) return;
  // This ends VisitBox at its wait, so its closing steps no longer run: the flag and the director
  // are reset here, and she is put back where she belongs.
  StopAllRoutines();
  isInMisteryBox = false;
  StopTimeline();
  PlaceAt(object, *originalPosition);
  ChangeState(State::IDLE);
  misteryBox->Stop();
}

void Player_Entrance::PlayTimeline(TimelinePtr timeline) {
  timeLineDirector->SetEnabled(true);
  timeLineDirector->SetTimeline(std::move(timeline));
  timeLineDirector->Play();
}

void Player_Entrance::StopTimeline() {
  timeLineDirector->Stop();
  timeLineDirector->SetEnabled(false);
}

}  // namespace pelora
