// How often the picture is shown. A scene that allows it, where nothing but idle loops has moved for a
// moment, is shown every other frame: breathing, blinking and swaying look the same at 30 pictures a second.
// The game itself still runs every frame, so its clock, its animations and what it does are the same whether
// a frame is shown or not; only the drawing is left out.
//
// The engine stirs the pace itself: for a finger or a key, a new scene, the microphone, speech played back, a
// tween that moves (an endless one is an idle loop), a burst of particles (not an endless stream), a routine
// that wakes frame after frame, and an animator that fades between states or plays a clip that does not
// loop. An animator's state or a routine that begins while the scene rests, as Pelora's idle moves do, is
// part of the rest. When unsure it shows every frame.
#pragma once

namespace pelora {

class Component;

namespace Pace {

/// Of a scene at rest.
inline constexpr float kRestingRate = 30;
/// How long nothing may stir before a scene rests.
inline constexpr float kSettleSeconds = 1;

/// The scene may rest while `owner` is active, unless the game asks for a frame rate of its own after this.
void AllowRest(Component& owner);
/// Something moved that is not an idle loop: every frame is shown, from this one until the scene has settled
/// again.
void Stir();

/// For the game loop, once a frame after everything has moved: whether this frame's picture is due, a
/// `seconds` long frame after the last.
bool TakeFrame(float seconds);
bool IsResting();

/// For the application, which a frame rate of its own keeps from resting.
void NoteRateAsked();

}  // namespace Pace
}  // namespace pelora
