// Where the game is between its scenes.
#pragma once

#include "frame/custom_input_manager.h"
#include "frame/scene_manager.h"

namespace pelora {

inline bool IsTransitionRunning() { return SceneManager::instance && SceneManager::IsTransitionRunning(); }
inline bool IsInputAllowed() { return CustomInputManager::inputAllowed; }

}  // namespace pelora
