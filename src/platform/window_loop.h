// The loop of a game in a visible window: events, a frame, sleep.
#pragma once

#include "engine/game.h"
#include "platform/gl_surface.h"

namespace pelora {

/// Returns when the window is closed, or SIGINT or SIGTERM arrives. The surface's context must be current.
void RunWindowLoop(GlSurface& surface, Game& game);

}  // namespace pelora
