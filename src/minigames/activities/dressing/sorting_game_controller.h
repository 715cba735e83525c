// The frame of a sorting game: a way in and a way back to the bedroom. No scene has it yet.
#pragma once

#include "frame/custom_input_manager.h"
#include "frame/scene_manager.h"

namespace pelora {

class SortingGameController : public Component {
 public:
  void Back() {
    if (!CustomInputManager::inputAllowed) return;
    StopAllRoutines();
    SceneManager::LoadScene("BedRoom", TransitionType::MINIGAMES);
  }

 protected:
  void Start() override { CustomInputManager::inputAllowed = true; }
};

}  // namespace pelora
