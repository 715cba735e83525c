/*
 * Switches the bedroom between its general view and the one in bed, where the lamp decides between
 * waking and sleeping. Start picks the view from the saved sleep flags; later the bed and the back
 * button change it through ChangeScreenBehind, which holds the input gate closed until its
 * callback runs. UpdatePulses drives the hints of whichever view is shown.
 */
#include "rooms/bedroom/bedroom_controller.h"

#include "engine/core/time.h"
#include "frame/analytics_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/log_manager.h"
#include "pet/player_status.h"

namespace pelora {

using enum BOOL_Data;

void BedroomController::Start() {
  RoomController::Start();
  bed.renderers = {meshRenderer_bed};
  wardrobe.renderers = {meshRenderer_wardrobe};
  pencilCase.renderers = {meshRenderer_pencilCase};
  bear.renderers = {meshRenderer_bear};

  // The wish is used up even if she sleeps already, or it would put her to bed on some later visit.
  const bool cameToSleep = SaveManager::playerTouchedSleepingActivity;
  SaveManager::playerTouchedSleepingActivity = false;
  // Dark for either reason: she sleeps already, or LoadSheepPopUp left the wish behind before the
  // sheep game.
  lightIsTurned = !SaveManager::playerIsSleeping && !cameToSleep;
  if (lightIsTurned) {
    ChangeMaterials();
    ShowPetStatus();
  } else {
    ChangeToBedScreen();
    // ChangeToBedScreen calls Sleep itself for one who sleeps already, so only the wish is left to
    // carry out here.
    if (!SaveManager::playerIsSleeping) player_inBed->Sleep();
  }
  PutFirstHand({{HAND_WARDROBE, wardrobePosition}, {HAND_SHEEP, bearPosition}, {HAND_BED, bedPosition}});
}

void BedroomController::OnTap(const Tags& tags) {
  // The order matters. In bed only the lamp answers; in the general view the bed is tested before
  // the sleep flag, so it can be tapped while she sleeps, and the wardrobe and the bear cannot.
  if (IsInBed()) {
    if (HasStringInArray(tags, "Lamp")) lightIsTurned ? TurnOffLight() : TurnOnLight();
  } else if (HasStringInArray(tags, "Bed")) {
    GoToBed();
  } else if (SaveManager::playerIsSleeping) {
    return;
  } else if (HasStringInArray(tags, "Comoda")) {
    UseUp(HAND_WARDROBE);
    LoadMinigame("Minigame_Dressing");
  } else if (HasStringInArray(tags, "Osito")) {
    UseUp(HAND_SHEEP);
    LoadMinigame("Minigame_Sheep");
  }
}

void BedroomController::GoToBed() {
  ChangeScreenBehind(TransitionType::MINIGAMES, &BedroomController::ChangeToBedScreen);
  UseUp(HAND_BED);
  LogManager::Log("BED PRESSED", LogType::DEBUG);
}

void BedroomController::BackToGeneralMode() {
  if (!CustomInputManager::inputAllowed) return;
  ChangeScreenBehind(TransitionType::BETWEEN_ROOMS, &BedroomController::ChangeToNormalScreen);
}

void BedroomController::ChangeScreenBehind(TransitionType transition, void (BedroomController::*change)()) {
  // Closed before the transition starts, so BackToGeneralMode and LoadSheepPopUp return early
  // until the callback opens the gate again.
  CustomInputManager::inputAllowed = false;
  SceneManager::SetSprite("BedRoom");
  const auto whileCovered = [this, change] {
    // The gate first: a night's sleep may bring up the level-up screen, which closes it again.
    CustomInputManager::inputAllowed = true;
    (this->*change)();
  };
  SceneManager::RunTransition(transition, {*this, whileCovered});
}

void BedroomController::ChangeToBedScreen() {
  AnalyticsManager::SendEnterActivity("ENTER_IN_BED");
  ShowView(BedroomStates::IN_BED);
  // Coming back to a sleeper: Sleep finds the flag set and shows her asleep at once, and the
  // bubble opens again.
  if (SaveManager::playerIsSleeping) {
    player_inBed->Sleep();
    ActivateSheepPopUp();
  }
  ChangeMaterials();
  PlayerStatus::SetExperienceBar(*inBedExperienceBar, PlayerStatus::InfoToVisualize::SLEEPING);
}

void BedroomController::ChangeToNormalScreen() {
  ShowView(BedroomStates::GENERAL);
  // The bubble goes at once here, so a delayed hide still under way has nothing left to do.
  sheepCoroutine.Stop();
  sheepPopUpAnimator->object.SetActive(false);
  ChangeMaterials();
  ShowPetStatus();
  if (SaveManager::playerIsSleeping) {
    QuitLastHand();
  } else if (!lastHand.IsShown()) {
    PutFirstHand({{HAND_WARDROBE, wardrobePosition}, {HAND_BED, bedPosition}});
  }
}

void BedroomController::TurnOnLight() {
  AnalyticsManager::SendEnterActivity("OUT_OF_SLEEP");
  SwitchLight(true);
  // The wait starts over only if the hand was showing. Otherwise it carries over: after 1.5
  // seconds counted in the dark, the next darkness needs just over 0.5 more.
  if (handTurnOnLight->IsActiveSelf()) counterToAppearLightHand = 0;
  handTurnOnLight->SetActive(false);
  DisableSheepPopUp();
}

void BedroomController::TurnOffLight() {
  AnalyticsManager::SendEnterActivity("ENTER_IN_SLEEP");
  SwitchLight(false);
  ActivateSheepPopUp();
}

void BedroomController::UpdateLightHand() {
  // Time counts only in the dark, with her sleep value full and the hand still hidden; then the
  // lamp is what the child should find.
  if (lightIsTurned || !PlayerStatus::IsSleepValueFull() || handTurnOnLight->IsActiveSelf()) return;
  counterToAppearLightHand += Time::Delta();
  if (counterToAppearLightHand > timeToAppearLightHand) handTurnOnLight->SetActive(true);
}

void BedroomController::ActivateSheepPopUp() {
  // Reopened within 0.66 seconds of closing, the bubble would otherwise be hidden by the routine
  // that DisableSheepPopUp left waiting.
  sheepCoroutine.Stop();
  sheepPopUpAnimator->object.SetActive(true);
  sheepPopUpAnimator->Play("Thinking_Open");
}

void BedroomController::DisableSheepPopUp() {
  sheepPopUpAnimator->Play("Thinking_Close");
  sheepCoroutine = StartRoutine(HideSheepPopUp(0.66f));
}

Routine BedroomController::HideSheepPopUp(float delay) {
  co_await Seconds(delay);
  sheepPopUpAnimator->object.SetActive(false);
}

void BedroomController::LoadSheepPopUp() {
  if (!CustomInputManager::inputAllowed) return;
  // The wish is noted only when the load is accepted, as a refused one would leave it to put her
  // to bed on another visit.
  if (SceneManager::LoadScene("Minigame_Sheep", TransitionType::MINIGAMES)) {
    SaveManager::playerTouchedSleepingActivity = true;
  }
}

// On a first run everything but the bed flashes, then the bed alone, and then all four.
void BedroomController::UpdatePulses() {
  if (IsInBed()) {
    UpdateLightHand();
    return AdvanceLampPulse();
  }
  const bool dressed = IsUsedUp(HAND_WARDROBE);
  if (dressed) Advance(bed);
  // While she sleeps only the bed may flash, as it is the only furniture that OnTap still answers.
  if (SaveManager::playerIsSleeping || (dressed && !IsUsedUp(HAND_BED))) return;
  for (Pulse* pulse : {&wardrobe, &pencilCase, &bear}) Advance(*pulse);
}

}  // namespace pelora
