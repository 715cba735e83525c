/*
 * Plays the scripted night at the end of the tutorial. A tap on the lamp starts SleepThrough,
 * which fills the sleep bar one step a second and then brings back the general view with a hand to
 * follow. LoadEntrance closes the tutorial: it saves that it is completed, hands out the starting
 * values and leaves for the entrance.
 */
#include "rooms/bedroom/bedroom_tutorial.h"

#include "frame/analytics_manager.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/custom_tween.h"
#include "pet/player_status.h"
#include "pet/shop.h"

namespace pelora {
namespace {

constexpr int kStartCoins = 250, kStartExperience = 10;

}  // namespace

void BedroomInBedPlayerStatus::Sleep() {
  if (counter >= kSteps) return;
  // Even counts only, and not over a sound that still plays.
  if (counter % 2 == 0 && !AudioManager::instance->IsPlayingSound(SoundID::SLEEPING_SOUND)) {
    AudioManager::PlaySound(SoundID::SLEEPING_SOUND);
  }
  ++counter;
  UpdateBar();
}

void BedroomInBedPlayerStatus::UpdateBar() {
  StartRoutine(CustomTween::Play(0.2f, [this](float t) {
    // Each step glides from the previous count to the new one: the third runs from 2 / kSteps to 3
    // / kSteps. It reads `counter` as it goes, so the glide should end before the next step;
    // SleepThrough leaves a second for 0.2.
    slider->fillAmount = (float(counter - 1) + t) / kSteps;
    if (t == 1 && counter == kSteps) completed = true;
  }));
}

void BedroomStandUpPlayerTutorial::Start() {
  InitStates();
  // The pointer is into the states that InitStates makes, so it must come second.
  actualPlayerState = idleState.get();
}

void BedroomStandUpPlayerTutorial::ChangeState(State state) {
  // She stays where she is: walking out or in becomes idling, and a state without an object
  // changes nothing.
  if (state == State::GO_OUT || state == State::GO_IN) state = State::IDLE;
  if (PlayerState* next = StateObject(state)) actualPlayerState = next;
}

void BedroomControllerTutorial::Start() {
  lightIsTurned = true;
  ShowView(BedroomStates::IN_BED);
  ChangeMaterials();
}

void BedroomControllerTutorial::OnTap(const Tags& tags) {
  if (!IsInBed() || !HasStringInArray(tags, "Lamp")) return;
  AnalyticsManager::SendFTUE("LAMP_TOUCHED");
  SwitchLight(!lightIsTurned);
  pressed = true;
  inBedHand_TurnLight->object.SetActive(false);
  StartRoutine(SleepThrough());
}

void BedroomControllerTutorial::UpdatePulses() {
  if (IsInBed()) AdvanceLampPulse();
}

Routine BedroomControllerTutorial::SleepThrough() {
  co_await Seconds(2);
  AudioManager::PlaySound(SoundID::SLEEPING_MELODY);
  // The bar completes only when its last glide ends, so the loop goes round once more after the
  // last step, and that extra Sleep returns at once.
  while (!playerStatus->IsCompleted()) {
    co_await Seconds(1);
    playerStatus->Sleep();
  }
  AudioManager::PlaySound(SoundID::UI_EXPERIENCEBAR_MAX);
  AudioManager::PlaySound(SoundID::AWAKE);
  // Whatever holds the gate now, she must not stay in bed.
  co_await Until([] { return bool(CustomInputManager::inputAllowed); });
  BackToGeneralMode();
}

void BedroomControllerTutorial::BackToGeneralMode() {
  if (!CustomInputManager::inputAllowed) return;
  AnalyticsManager::SendFTUE("FINISH_SLEEP");
  CustomInputManager::inputAllowed = false;
  AudioManager::StopSounds();
  const auto whileCovered = [this] {
    // Light, view and hand change together in the callback, once the transition has hidden the
    // room.
    CustomInputManager::inputAllowed = true;
    SwitchLight(true);
    ShowView(BedroomStates::GENERAL);
    ChangeMaterials();
    standUpHand->object.SetActive(true);
  };
  SceneManager::RunTransition(TransitionType::BETWEEN_ROOMS, {*this, whileCovered});
}

void BedroomControllerTutorial::LoadEntrance() {
  // The gate opens under the curtain, when a load would be dropped and the coins could be had again.
  if (!CustomInputManager::inputAllowed || SceneManager::IsTransitionRunning()) return;
  SaveManager::comeFromTutorial = true;
  AnalyticsManager::SendFTUE("GO_TO_ENTRANCE_FINISH_TUTORIAL");
  // Stops whatever this controller still runs before the saved state is settled.
  StopAllRoutines();
  SaveManager::playerIsSleeping = false;
  SaveManager::SetData(BOOL_Data::TUTORIAL_COMPLETED, true);
  PlayerStatus::SetMaxHunger();
  PlayerStatus::SetMaxSleep();
  SaveManager::AddCoins(kStartCoins, "COINS_INIT");
  // The experience waits for the load's callback, unlike the coins, which are added at once.
  SceneManager::LoadScene("Entrance", TransitionType::BETWEEN_ROOMS,
                          [] { PlayerStatus::AddExperience(kStartExperience); });
}

void BedroomControllerTutorial::OpenShop() { Shop::OpenShop(); }

// The gate is static and outlives a scene; left closed by the one before, it would block every
// button here that tests it.
void BedroomCanvasControllerTutorial::Awake() { CustomInputManager::inputAllowed = true; }

void BedroomCanvasControllerTutorial::GoToGeneralMode() {
  if (!CustomInputManager::inputAllowed) return;
  CustomInputManager::inputAllowed = false;
  StartRoutine(GlideBack());
}

}  // namespace pelora
