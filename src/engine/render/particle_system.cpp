/*
 * Keeps a list of particles that are born in rounds, move, age and die, and draws them as quads
 * facing the camera. Play starts a round by setting what is owed; LateUpdate moves the living,
 * removes the dead, then pays out the whole particles owed through Emit, which has Spawn draw each
 * one's traits at random. Draw changes no particle: it works out size, sway and fading from age
 * alone.
 */
#include "engine/render/particle_system.h"

#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/pace.h"
#include "engine/render/painter.h"

namespace pelora {
namespace {

RunStatic<RandomStream> seeds;

// The length of the y column, so a stretch along x alone does not count.
float ScaleOf(const Mat4& matrix) { return glm::length(Vec3(matrix[1])); }

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : settings(std::move(settings)), random(seeds->Next()) {}

void ParticleSystem::Play() {
  emitting = true;
  roundTime = 0;
  // Replaces what was left over; the burst itself appears at the next LateUpdate.
  owed = float(settings.burst);
}

void ParticleSystem::Emit(int count) {
  // Spawn divides by the number of sprites, so there must be one.
  if (count <= 0 || settings.sprites.empty()) return;
  particles.reserve(settings.maxParticles);
  // Followers are kept in the object's own space and placed by Draw; the others are placed in the
  // world here, once.
  const Mat4 space = settings.followEmitter ? Mat4(1) : object.WorldMatrix();
  // Particles over the limit are lost, not put off, since LateUpdate keeps only the fraction owed.
  for (int i = 0; i < count && Count() < settings.maxParticles; ++i) Spawn(space);
}

void ParticleSystem::Spawn(const Mat4& space) {
  const auto draw = [&](ParticleSettings::Range range) { return random.Range(range.min, range.max); };
  const Vec3 place{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
  // A direction of 90 with a spread of 30 gives headings from 75 to 105 degrees.
  const float heading = glm::radians(settings.direction + settings.spread * draw({-0.5f, 0.5f}));
  particles.push_back({
      .position = TransformPoint(space, place * settings.area),
      .velocity = glm::mat3(space) * Vec3(std::cos(heading), std::sin(heading), 0) * draw(settings.speed),
      .age = 0,
      .lifetime = draw(settings.lifetime),
      .size = draw(settings.size),
      .angle = draw(settings.angle),
      .spin = draw(settings.spin),
      .phase = draw({0, 6.283f}),
      .unit = ScaleOf(space),
      .color = settings.colors.empty() ? kWhite : settings.colors[random.Next() % settings.colors.size()],
      .sprite = random.Next() % settings.sprites.size(),
  });
}

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::LateUpdate() {
  const float seconds = settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  // An exponential makes the loss independent of the frame rate: two steps of half a second keep
  // as much as one of a second.
  const float keptSpeed = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + settings.gravity * (particle.unit * seconds)) * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Goes before the emitting, to make room under the limit, and keeps age below lifetime for Draw.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // An endless stream is an idle loop; a burst and what is left of it are not.
  if (!settings.loop && IsPlaying()) Pace::Stir();

  if (!emitting) return;
  // At a rate of 30 and 60 frames a second, 0.5 is added each frame, so one particle leaves every
  // second frame.
  owed += settings.rate * seconds;
  Emit(int(owed));
  owed = glm::fract(owed);
  roundTime += seconds;
  if (roundTime < settings.duration) return;
  emitting = settings.loop;
  roundTime = 0;
  // Only a looping system pays this out, as Play sets the amount afresh.
  owed += float(settings.burst);
}

void ParticleSystem::Draw(Painter& painter, const Mat4& world) {
  const View& view = painter.CurrentView();
  // The counterpart of the choice in Emit: particles already in the world must not be moved again.
  const Mat4 space = settings.followEmitter ? world : Mat4(1);
  // Sprite by sprite, so that each is one batch.
  for (size_t index = 0; index < settings.sprites.size() && !particles.empty(); ++index) {
    const SpritePtr& sprite = settings.sprites[index];
    if (!sprite) continue;
    painter.Use({sprite->texture.get(), material.get(), additive});
    // Half the sprite's shape with its longer side as 1: 200 by 100 gives (0.5, 0.25), so a
    // particle's size is the length of its longer side.
    const Vec2 shape = sprite->size / std::max(sprite->size.x, sprite->size.y) / 2.0f;
    for (const Particle& particle : particles) {
      if (particle.sprite != index) continue;
      const float life = particle.age / particle.lifetime, unit = particle.unit * ScaleOf(space);
      Vec2 half = shape * (particle.size * unit * Lerp(1.0f, settings.endSize, life));
      // Squeezes the height to nothing and on to negative, which turns the sprite over.
      if (settings.flutter) half.y *= std::cos(particle.age * 9 + particle.phase);
      // Taking away the sine of the phase makes the sway 0 at birth, so no particle starts off its
      // place.
      const float sway =
          settings.sway * unit * (std::sin(particle.age * 3 + particle.phase) - std::sin(particle.phase));
      const Vec3 center = TransformPoint(space, particle.position) + view.right * sway;
      const float cos = std::cos(glm::radians(particle.angle)), sin = std::sin(glm::radians(particle.angle));
      const Vec3 x = (view.right * cos + view.up * sin) * half.x,
                 y = (view.up * cos - view.right * sin) * half.y;

      Color shown = particle.color * color;
      if (life < settings.fadeIn) shown.a *= life / settings.fadeIn;
      // With a fadeOut of 0.3, a life of 0.85 leaves half the alpha. A share of 0 never passes the
      // test, so nothing is divided by zero.
      if (1 - life < settings.fadeOut) shown.a *= (1 - life) / settings.fadeOut;
      painter.Quad({center - x - y, center + x - y, center + x + y, center - x + y},
                   Painter::CornersOf(sprite->uv), shown, shown);
    }
  }
}

}  // namespace pelora
