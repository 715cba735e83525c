/*
 * Runs the café's front: Start restores the state from the save, and the two Open methods leave
 * for the level or the entrance. OpenCupCakes stores the chosen level before it loads the scene.
 */
#include "minigames/score/cupcakes/shop_controller.h"

#include <charconv>

#include "frame/analytics_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/log_manager.h"
#include "frame/save_manager.h"
#include "frame/scene_manager.h"
#include "frame/translator.h"

namespace pelora::cupcakes {

void CCShopController::Start() {
  CustomInputManager::inputAllowed = true;
  tutorial_hasPressedPlay = SaveManager::GetData(BOOL_Data::HAND_CUPCAKES_PLAY);
  // The hand points at the play button until it has been pressed once.
  if (!tutorial_hasPressedPlay) PutHand(*playPosition);
  calendarText->text = std::to_string(LevelsWon() + 1);
  if (SaveManager::GetData(BOOL_Data::CUPCAKES_HAS_GIFT)) ShowGift();
  Translator::GetTraduction(playText, TraductionID::PLAY);
}

void CCShopController::ShowGift() {
  const CCGiftData& present = config->Currentlevel().gift;
  if (present.sprite) return gift->SetGift(present);
  // Only a damaged save asks for a gift that the level does not have; an empty box would puzzle the child.
  LogManager::Log("CUPCAKES_HAS_GIFT is set, but the next level has no gift", LogType::WARNING);
  SaveManager::SetData(BOOL_Data::CUPCAKES_HAS_GIFT, false);
}

void CCShopController::OpenCupCakes() {
  if (SaveManager::playerIsSleeping) return;
  StopAllRoutines();
  SaveChosenLevel();
  // The exchange sets the flag as it reads it, so a second tap before the scene changes does not
  // send the event again.
  if (!std::exchange(tutorial_hasPressedPlay, true)) {
    AnalyticsManager::SendFTUE(NameOf(CCFTUE::HIT_CUPCAKE_PLAY_BUTTON));
    SaveManager::SetData(BOOL_Data::HAND_CUPCAKES_PLAY, true);
  }
  SceneManager::LoadScene("Minigame_Cupcakes", TransitionType::MINIGAMES);
}

void CCShopController::SaveChosenLevel() {
  const std::string& entry = levelText->Value();
  const char* end = entry.data() + entry.size();
  int level = 0;
  const auto [stop, error] = std::from_chars(entry.data(), end, level);
  // The whole entry must be a number of at least 0: "12" is taken, while "", "4a", "-3" or a
  // number too large for an int keeps the saved level.
  const bool chosen = error == std::errc() && stop == end && level >= 0;
  SaveManager::SetData(INT_Data::CUPCAKES_LEVEL,
                       chosen ? level : SaveManager::GetData(INT_Data::CUPCAKES_LEVEL));
}

void CCShopController::OpenEntrance() {
  if (!CustomInputManager::inputAllowed) return;
  StopAllRoutines();
  SceneManager::LoadScene("Entrance", TransitionType::BETWEEN_ROOMS);
}

}  // namespace pelora::cupcakes
