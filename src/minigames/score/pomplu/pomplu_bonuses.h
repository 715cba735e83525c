// What a long chain earns besides points: stars that carry coins, and the sign for extra time.
#pragma once

#include "engine/core/event.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace pelora {

/// Its object has a trail, and an effect on child 0.
class PompluShootingStar : public Component {
 public:
  void Init();
  /// `onComplete` runs on arrival, or when the flight is cut short.
  void Play(const Object& trFrom, Vec3 endPos, Callback<> onComplete);
  bool IsRunning() const { return isRunning; }

 private:
  Ref<TrailRenderer> trailRenderer;
  Ref<ParticleSystem> ps;
  bool isRunning = false;
};

class PompluExtraTime : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;

  void Activate(Vec3 position);
  bool IsActive() const { return isActive; }

 private:
  bool isActive = false;
};

}  // namespace pelora
