/*
 * Plays her falling asleep and waking up, and keeps the saved sleep flag in step. Sleep starts the
 * animation and one watching routine, which shows the Zzz and lays breathing over the pose once
 * she is fast asleep; Wakeup undoes all of it. In the bedroom itself, sound, music and the
 * thinking bubble are added on top.
 */
#include "rooms/bedroom/bedroom_pets.h"

#include "engine/assets/model.h"
#include "engine/core/time.h"
#include "frame/audio_manager.h"
#include "frame/scene_manager.h"
#include "pet/pelora_model.h"
#include "pet/player_status.h"

namespace pelora {
namespace {

constexpr std::string_view kGoToSleep = "GoToSleep";
// The body's layer must stay in "GoToSleep", so her breathing plays on a layer above it.
constexpr int kBreathingLayer = kListeningLayer + 1;
constexpr const char *kBreathing = "Armature_sleeping", *kStill = "Still";

void ReleaseThinkingBubble() {
  if (PlayerStatus* status = PlayerStatus::GetInstance()) status->popUpWithForcedActivity = false;
}

/// It may outlive the bedroom.
Routine WatchWakingUp(Ref<Animator> anim) {
  co_await While([&] { return anim && anim->IsIn(kGoToSleep); });
  ReleaseThinkingBubble();
}

}  // namespace

// The in-bed view may have cut her walk short, with the room's buttons gone and no tap to call her back.
void Player_Bedroom_standup::OnEnable() {
  if (GetState() == State::GO_OUT) ChangeState(State::GO_IN);
}

PeloraInBed::PeloraInBed(float asleepAt) : asleepAt(asleepAt) {
  // Wakeup switches the layer to this state, which ends the breathing.
  anim->AddState(Clip(kStill), kBreathingLayer)
      .AddState(LoadModel("pelora")->FindClip(kBreathing), kBreathingLayer);
}

void PeloraInBed::Sleep() {
  // Only the first call starts a watcher; the flag stays set until she wakes or leaves the clip
  // early.
  if (!std::exchange(sleepCoroutineIsActive, true)) StartRoutine(WatchFallingAsleep());
  // Tested before the flag is set below, so it still tells whether she slept before this call.
  // Starting at 1, the end of the clip, is past `asleepAt`, and the watcher need not wait for the
  // clip to play.
  if (SaveManager::playerIsSleeping) anim->Play(kGoToSleep, 1);
  anim->SetBool("Sleep", true);
  SaveManager::playerIsSleeping = true;
}

Routine PeloraInBed::WatchFallingAsleep() {
  co_await Until([this] { return anim->IsIn(kGoToSleep); });
  co_await While([this] { return anim->IsIn(kGoToSleep) && anim->NormalizedTime() < asleepAt; });
  // If she left the clip early this clears the flag, and the next Sleep can watch again.
  sleepCoroutineIsActive = anim->IsIn(kGoToSleep);
  if (!sleepCoroutineIsActive) co_return;
  OnFastAsleep();
  sleepZzZ->SetActive(true);
  anim->Play(kBreathing);
}

void PeloraInBed::Wakeup() {
  if (std::exchange(sleepCoroutineIsActive, false)) StopAllRoutines();
  sleepZzZ->SetActive(false);
  anim->Play(kStill);
  anim->SetBool("Sleep", false);
  SaveManager::playerIsSleeping = false;
}

void Player_Bedroom_LayingDown::Start() { object.Require<OutfitWearer>().WearSavedOutfit(); }

void Player_Bedroom_LayingDown::Update() {
  // While she is in the clip the sound comes every two seconds.
  if (!anim->IsIn(kGoToSleep)) return;
  counter += Time::Delta();
  if (counter < 2) return;
  counter = 0;
  AudioManager::PlaySound(SoundID::SLEEPING_SOUND);
}

void Player_Bedroom_LayingDown::OnFastAsleep() {
  if (!AudioManager::instance->IsPlayingMusic(MusicID::SLEEPING)) AudioManager::PlayMusic(MusicID::SLEEPING);
}

void Player_Bedroom_LayingDown::Wakeup() {
  AudioManager::StopSounds();
  AudioManager::StopMusic();
  AudioManager::PlaySound(SoundID::AWAKE);
  PeloraInBed::Wakeup();
  StopWakeUpCoroutine();
  // The scene manager runs it, not this component, so it can still release the bubble after the
  // room is gone.
  wakeUpCoroutine = SceneManager::instance->StartRoutine(WatchWakingUp(anim));
  ReleaseThinkingBubble();
}

}  // namespace pelora
