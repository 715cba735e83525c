// The pointing hand that shows a child where to touch. It never takes a click.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace pelora {

/// A hand that taps for ever on the answered object's position. It can serve as a `Template`.
Object& AddHintHand(Object& parent);

/// A still hand named `name`, held by its fingertip, for scenes that move it themselves.
Image& AddHandImage(Object& parent, std::string name = "Hand");

/// One tap, and one drag by `travel`, of the child "Hand" of the animated object.
Clip HandTapClip();
Clip HandDragClip(Vec2 travel);

}  // namespace pelora
