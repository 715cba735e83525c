// Ready-made particle effects, for a canvas or the world.
#pragma once

#include "engine/render/particle_system.h"

namespace pelora {

enum class Effect {
  // One burst each time they are played.
  Confetti,  ///< Shot upwards, to flutter down the whole screen.
  Sparkles,
  Stars,
  Hearts,
  Puff,
  Crumbs,
  Splash,
  // These run whenever their object is active, until they are stopped.
  ConfettiRain,  ///< From a line as wide as the screen.
  Twinkle,
  Bubbles,
  Snores,
};

/// Canvas units in one unit of a room, about: pass `1 / kCanvasUnitsPerRoomUnit` as the scale there.
inline constexpr float kCanvasUnitsPerRoomUnit = 24;

/// Sized in canvas units, times `scale`.
ParticleSettings SettingsOf(Effect effect, float scale = 1);
/// A new child with the effect; change its `settings` to taste.
ParticleSystem& AddEffect(Object& parent, std::string name, Effect effect, float scale = 1);
/// Begins a round of the effect and of every effect inside it, without what is left of the last.
void RestartWithChildren(ParticleSystem& effect);
/// Plays one round at a world position, over the sprites there, and then removes itself.
ParticleSystem& PlayEffect(Object& parent, Effect effect, Vec3 position, float scale = 1);

}  // namespace pelora
