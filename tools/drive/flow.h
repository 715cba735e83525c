// Where the game is between its scenes.
#pragma once

namespace pelora {

inline bool IsTransitionRunning() { return false; }
inline bool IsInputAllowed() { return true; }

}  // namespace pelora
