// What the tutorials of the kitchen and the bedroom show in place of the room's own interface.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace pelora {

/// A hand with a `HintPulse`.
Image& AddPulsingHand(Object& parent, std::string name);
/// An empty bar at the top of `safeArea` that looks like the real one while it shows a need. Answers its
/// fill.
Image& AddNeedBar(Object& safeArea, SpritePtr icon, Color color);
/// The button "LoadEntrance" at the bottom of `safeArea`, with the hand "EntranceHand" on it.
Button& AddEntranceButton(Object& safeArea);

}  // namespace pelora
