/*
 * Records the acceptance, closes the terms and loads the entrance, or its tutorial while that is
 * not completed.
 */
#include "frame/privacy_policy.h"

#include "engine/preferences.h"
#include "frame/save_manager.h"
#include "frame/scene_manager.h"

namespace pelora {

void PrivacyPolicy::PressAccept() {
  // Sets the flag and tests its old value, so a second press does nothing.
  if (std::exchange(isClicked, true)) return;
  Preferences::SetInt("PrivacyPolicy", 1);
  Scenes::Unload("Condiciones");
  const char* scene = SaveManager::GetData(BOOL_Data::TUTORIAL_COMPLETED) ? "Entrance" : "EntranceTutorial";
  SceneManager::LoadScene(scene, LoadSceneMode::Single, false, TransitionType::BETWEEN_ROOMS,
                          [scene] { Scenes::SetActive(scene); });
}

}  // namespace pelora
