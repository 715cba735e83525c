/*
 * Runs the entrance in general mode and its passage to and from decoration mode.
 * EntranceController turns taps and buttons into trips, panels and changes of scene, and its
 * routines hold back the hint hand until the interface has opened or a trip is over.
 * EntranceCanvasController shuts all that down before decorating and brings Pelora's audio and the
 * hand back afterwards. The player can be null, so most steps check for her first.
 */
#include "rooms/entrance/entrance_controller.h"

#include "data/cc_ftue.h"
#include "frame/analytics_manager.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/save_manager.h"
#include "rooms/entrance/games_canvas.h"
#include "rooms/entrance/options_canvas.h"
#include "rooms/entrance/player_entrance.h"

namespace pelora {
namespace {

constexpr std::string_view kOpen = "GeneralCanvasAnimation_Open";

}  // namespace

using enum BOOL_Data;

void EntranceController::Start() {
  RoomController::Start();
  if (const Object* pelora = Scenes::FindWithTag("Player")) player = pelora->Get<Player_Entrance>();
  gamesCanvasButton->SetActive(!SaveManager::playerIsSleeping);
  ShowPetStatus();
}

bool EntranceController::AcceptsTaps() const {
  // A null player refuses the tap before IsInMisteryBox is asked of her.
  return RoomController::AcceptsTaps() && player && !player->IsInMisteryBox() && !options->IsOpen() &&
         !gamesCanvas->IsOpen();
}

void EntranceController::OnTap(const Tags& tags) {
  if (HasStringInArray(tags, "MisteryBox")) {
    UseUp(HAND_MISTERY_BOX);
    player->GoToMisteryBox();
    StartRoutine(BackFromMisteryBox());
    AnalyticsManager::SendEnterActivity("MISTERY_BOX");
  }
  if (HasStringInArray(tags, "CupcakesTable")) {
    // The tutorial event depends on the answer of UseUp, while the activity event goes out with
    // each accepted tap. Both are sent before LoadCupcakes leaves the room.
    if (UseUp(HAND_CUPCAKES_TABLE)) AnalyticsManager::SendFTUE(NameOf(CCFTUE::HIT_ENTRANCE_CUPCAKE_TABLE));
    AnalyticsManager::SendEnterActivity("CUPCAKES_TABLE");
    LoadCupcakes();
  }
}

Routine EntranceController::BackFromMisteryBox() {
  // Losing the player also ends the wait, so the routine cannot hang on her.
  co_await While([this] { return player && player->IsInMisteryBox(); });
  ShowTutoHand();
}

void EntranceController::UpdatePulses() {
  if (player) Advance(pulse);
}

void EntranceController::ShowTutoHand() {
  PutFirstHand({{HAND_CUPCAKES_TABLE, cupcakesTablePosition},
                {HAND_MISTERY_BOX, misteryBoxPosition},
                {HAND_ACTIVITIES_BUTTON, activityButtonPosition}});
}

void EntranceController::HideUI() { anim->Play("GeneralCanvasAnimation_Close", 1); }

Routine EntranceController::UntilUIIsOpen() {
  // Two waits are needed. Until the open clip has been entered, the time can belong to another
  // one, such as the close clip that HideUI starts at its very end, and would already read 1.
  co_await Until([this] { return anim->IsIn(kOpen); });
  co_await Until([this] { return anim->NormalizedTime() >= 1; });
}

Routine EntranceController::ActivateUI() {
  anim->Play(kOpen);
  co_await UntilUIIsOpen();
  // The gate opens only after the clip has ended. ActivateUIWithoutPlaying leaves the gate as it
  // finds it.
  CustomInputManager::inputAllowed = true;
  ShowTutoHand();
}

Routine EntranceController::ActivateUIWithoutPlaying() {
  co_await UntilUIIsOpen();
  ShowTutoHand();
}

void EntranceController::OpenActivityPanel() {
  if (!IsUsedUp(HAND_ACTIVITIES_BUTTON)) {
    if (IsUsedUp(HAND_MISTERY_BOX)) QuitLastHand();
    SaveManager::SetData(HAND_ACTIVITIES_BUTTON, true);
  }
  gamesCanvas->OpenGames();
}

void EntranceController::OpenOptions() {
  options->OpenOptions();
  if (player) player->Restart();
}

void EntranceController::OpenShop() {
  RoomController::OpenShop();
  if (player) player->Restart();
}

void EntranceController::OnLeaving() {
  if (player) player->MuteAudio();
}

void EntranceController::CloseGeneralMode() {
  if (player) {
    player->MuteAudio();
    player->RestartIfPlayerIsInMisteryBox();
  }
  // This also ends the wait in BackFromMisteryBox, which would otherwise bring up a hand in the
  // middle of decorating.
  StopAllRoutines();
  RestHighlights();
}

void EntranceCanvasController::GoToDecorationMode() {
  // Checked before anything is stopped, so that a refused call leaves the sounds and general mode
  // as they were.
  if (!CustomInputManager::inputAllowed) return;
  AudioManager::StopSounds();
  Controller().CloseGeneralMode();
  RoomCanvasController::GoToDecorationMode();
}

void EntranceCanvasController::OnLeaveDecoration() {
  const Ref<Player_Entrance> player = Controller().GetPlayer();
  if (!player) return;
  player->ChangeState(Player::State::IDLE);
  player->Restart();
  player->EnableButtonRecordingButton();
}

void EntranceCanvasController::OpenGeneralCanvasUI() {
  RoomCanvasController::OpenGeneralCanvasUI();
  StartRoutine(ResumeAudioOnceOpen());
}

Routine EntranceCanvasController::ResumeAudioOnceOpen() {
  co_await Controller().UntilUIIsOpen();
  // The player is fetched after the wait and not before, as the interface takes time to open. With
  // no player, this routine shows no hand either.
  if (const Ref<Player_Entrance> player = Controller().GetPlayer()) {
    player->ResumeAudio();
    Controller().ShowTutoHand();
  }
}

void EntranceCanvasController::ShowCollections(bool shown) {
  if (!CustomInputManager::inputAllowed) return;
  generalCanvas->SetActive(!shown);
  collectionCanvas->SetActive(shown);
}

}  // namespace pelora
