// Many small short-lived sprites, in the world or on a canvas.
#pragma once

#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace pelora {

/// Lengths are in the units of the emitting object, times in seconds.
struct ParticleSettings {
  struct Range {
    Range(float value = 0) : min(value), max(value) {}
    Range(float min, float max) : min(min), max(max) {}
    float min, max;
  };

  /// Each particle draws one of each.
  std::vector<SpritePtr> sprites;
  std::vector<Color> colors{kWhite};

  int burst = 0;       ///< Emitted at the start of each round.
  float rate = 0;      ///< Emitted each second of a round.
  float duration = 1;  ///< Of a round.
  bool loop = false;
  bool playOnEnable = false;
  int maxParticles = 300;

  Vec3 area{0};          ///< The size of the box in which they are born.
  float direction = 90;  ///< Degrees from the x axis, in the object's xy plane.
  float spread = 360;    ///< The whole angle of the fan about `direction`.
  Range speed = 0;
  Vec3 gravity{0};
  float drag = 0;  ///< How fast speed is lost: after 1 / drag seconds, about a third is left.
  float sway = 0;  ///< How far they wander from side to side.

  Range lifetime = 1;
  Range size = 1;
  float endSize = 1;  ///< The share of its size that a particle has at its end.
  Range angle = 0, spin = 0;
  bool flutter = false;              ///< Tumbles like paper.
  float fadeIn = 0, fadeOut = 0.3f;  ///< Shares of the lifetime.
  /// Whether particles move with the object once they are born.
  bool followEmitter = false;
  bool unscaledTime = false;
};

class ParticleSystem : public FlatRenderer {
 public:
  explicit ParticleSystem(ParticleSettings settings = {});

  ParticleSettings settings;

  /// Begins a round.
  void Play();
  /// Ends the emitting; those that are alive live on.
  void Stop() { emitting = false; }
  void Clear() { particles.clear(); }
  void Emit(int count);

  bool IsEmitting() const { return emitting; }
  bool IsPlaying() const { return emitting || !particles.empty(); }
  int Count() const { return int(particles.size()); }

  Bounds LocalBounds() const override { return {-settings.area / 2.0f, settings.area / 2.0f}; }
  void Draw(Painter& painter, const Mat4& world) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, lifetime, size, angle, spin, phase;
    float unit;  // The emitter's scale when the particle left it.
    Color color;
    size_t sprite;
  };

  void Spawn(const Mat4& space);

  std::vector<Particle> particles;
  RandomStream random;
  float roundTime = 0, owed = 0;
  bool emitting = false;
};

}  // namespace pelora
