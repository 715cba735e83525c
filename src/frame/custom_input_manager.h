// The global input gate.
#pragma once

#include "engine/core/run_static.h"

namespace pelora {

struct CustomInputManager {
  /// Tap and button handlers return at once while it is false. Every accepted scene load closes it, and each
  /// scene opens it when it is ready.
  static inline RunStatic<bool> inputAllowed;
};

}  // namespace pelora
