// What the tutorials show in place of a room's own interface.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace pelora {

/// A hand with a `HintPulse`.
Image& AddPulsingHand(Object& parent, std::string name);
/// At the top of `safeArea`. It has the real bar's look, so that the child knows it again.
Object& AddTutorialBar(Object& safeArea);
/// The same, empty and showing a need. Answers its fill.
Image& AddNeedBar(Object& safeArea, SpritePtr icon, Color color);
/// The button "LoadEntrance" at the bottom of `safeArea`, with the hand "EntranceHand" on it.
Button& AddEntranceButton(Object& safeArea);

}  // namespace pelora
