/*
 * Turns an effect's name into particle settings and runs them. Preset holds the numbers in canvas
 * units, SettingsOf scales them, and AddEffect puts them on a new child. PlayEffect builds on
 * AddEffect, but forces a single round and leaves a routine behind that destroys the child when
 * its particles are gone.
 */
#include "widgets/particles.h"

#include <fmt/format.h>

#include "widgets/palette.h"

namespace pelora {
namespace {

using namespace Palette;

std::vector<SpritePtr> Sprites(std::initializer_list<std::string_view> names) {
  std::vector<SpritePtr> sprites;
  for (const std::string_view name : names) sprites.push_back(LoadSprite(fmt::format("fx/{}", name)));
  return sprites;
}

// Sets both flags, so that the effect starts with its object and goes on until stopped.
ParticleSettings Endless(ParticleSettings settings) {
  settings.loop = settings.playOnEnable = true;
  return settings;
}

// Writes over whatever the caller has put in these fields, so a preset passes only the others,
// such as speed and lifetime.
ParticleSettings Paper(ParticleSettings settings) {
  // Confetti is listed twice to take two of the five places.
  settings.sprites = Sprites({"confetti", "confetti", "confetti_round", "confetti_curl", "star"});
  settings.colors = {kPink, kCoral, kSun, kMint, kLeaf, kSky, kLilac, kWhite};
  settings.sway = 30;
  settings.size = {34, 58};
  settings.angle = {0, 360};
  settings.spin = {-240, 240};
  settings.flutter = true;
  settings.fadeOut = 0.15f;
  return settings;
}

// clang-format off
ParticleSettings Preset(Effect effect) {
  const Color butter = Color::Hex(0xfff3b8);
  switch (effect) {
    case Effect::Confetti:
      return Paper({.burst = 60, .spread = 60, .speed = {1100, 3400}, .gravity = {0, -900, 0}, .drag = 2.2f,
                    .lifetime = {2.6f, 3.8f}});
    case Effect::Sparkles:
      return {.sprites = Sprites({"sparkle"}), .colors = {kWhite, butter, kSun}, .burst = 16,
              .speed = {300, 850}, .drag = 4, .lifetime = {0.5f, 0.9f}, .size = {60, 120}, .endSize = 0.2f,
              .spin = {-120, 120}};
    case Effect::Stars:
      // Turning a five-pointed star by 72 degrees gives the same picture, so angles from 0 to 72
      // cover every pose.
      return {.sprites = Sprites({"star"}), .colors = {kSun, kSun, butter, kPink, kMint}, .burst = 14,
              .speed = {550, 1100}, .gravity = {0, -900, 0}, .drag = 2.5f, .lifetime = {0.7f, 1.1f},
              .size = {50, 90}, .endSize = 0.4f, .angle = {0, 72}, .spin = {-260, 260}};
    case Effect::Hearts:
      // Gravity points upwards here, so that the hearts float instead of falling.
      return {.sprites = Sprites({"heart"}), .colors = {kPink, kCoral}, .burst = 7, .area = {140, 40, 0},
              .spread = 110, .speed = {260, 520}, .gravity = {0, 160, 0}, .drag = 1.8f, .sway = 14,
              .lifetime = {1, 1.5f}, .size = {55, 95}, .angle = {-20, 20}, .fadeIn = 0.1f};
    case Effect::Puff:
      return {.sprites = Sprites({"puff"}), .burst = 9, .speed = {220, 480}, .drag = 4.5f,
              .lifetime = {0.4f, 0.65f}, .size = {90, 140}, .endSize = 1.5f, .angle = {-30, 30},
              .fadeOut = 0.6f};
    case Effect::Crumbs:
      return {.sprites = Sprites({"crumb"}), .colors = {kApricot, kCream, Color::Hex(0xd9925f)}, .burst = 10,
              .spread = 150, .speed = {220, 520}, .gravity = {0, -1900, 0}, .lifetime = {0.5f, 0.8f},
              .size = {18, 34}, .angle = {0, 360}, .spin = {-360, 360}};
    case Effect::Splash:
      return {.sprites = Sprites({"drop"}), .colors = {Color::Hex(0x7cc8ff), Color::Hex(0xbfe4ff)},
              .burst = 14, .spread = 130, .speed = {380, 760}, .gravity = {0, -2200, 0},
              .lifetime = {0.5f, 0.8f}, .size = {28, 50}, .endSize = 0.6f};
    case Effect::ConfettiRain:
      // The area has a width but no height, which makes it a line, and -90 points straight down.
      // At 10 a second, each living 5 to 6.5 seconds, some 50 to 65 pieces are in the air at once.
      return Endless(Paper({.rate = 10, .area = {1400, 0, 0}, .direction = -90, .spread = 20,
                            .speed = {280, 440}, .lifetime = {5, 6.5f}}));
    case Effect::Twinkle:
      return Endless({.sprites = Sprites({"sparkle"}), .colors = {kWhite, butter}, .rate = 5,
                      .area = {280, 280, 0}, .speed = {0, 25}, .lifetime = {0.7f, 1.2f}, .size = {45, 95},
                      .endSize = 0.4f, .spin = {-40, 40}, .fadeIn = 0.3f, .fadeOut = 0.5f});
    case Effect::Bubbles:
      return Endless({.sprites = Sprites({"bubble"}), .rate = 7, .area = {200, 60, 0}, .spread = 70,
                      .speed = {90, 230}, .sway = 18, .lifetime = {1.2f, 2.2f}, .size = {36, 96},
                      .endSize = 1.2f, .fadeIn = 0.1f, .fadeOut = 0.1f});
    case Effect::Snores:
      // About three letters show at a time, 1.2 a second for 2.6 seconds each, and each grows to
      // 2.2 times its size on the way.
      return Endless({.sprites = Sprites({"z"}), .rate = 1.2f, .direction = 65, .spread = 12, .speed = 120,
                      .sway = 16, .lifetime = 2.6f, .size = 50, .endSize = 2.2f, .angle = {-18, 12},
                      .fadeIn = 0.15f});
  }
  // Reached only by a value that is none of the enumerators, as each case returns.
  return {};
}
// clang-format on

Routine DestroyWhenSpent(Ref<ParticleSystem> particles) {
  // The lambda refers to `particles` across many frames. It is a parameter taken by value, so it
  // lives in the coroutine itself and lasts as long as the wait.
  co_await While([&] { return particles->IsPlaying(); });
  particles->object.Destroy();
}

}  // namespace

ParticleSettings SettingsOf(Effect effect, float scale) {
  ParticleSettings settings = Preset(effect);
  // Only lengths are scaled; times, angles, rates and drag stay, so the motion looks the same at
  // another size. Stars at a scale of 0.5 get speeds of 275 to 550, sizes of 25 to 45 and a
  // gravity of -450, and still live 0.7 to 1.1 seconds. `endSize` is a share of the size and needs
  // no scaling.
  for (auto* range : {&settings.speed, &settings.size}) *range = {range->min * scale, range->max * scale};
  settings.area *= scale;
  settings.gravity *= scale;
  settings.sway *= scale;
  return settings;
}

ParticleSystem& AddEffect(Object& parent, std::string name, Effect effect, float scale) {
  return parent.AddChild(std::move(name)).Add<ParticleSystem>(SettingsOf(effect, scale));
}

void RestartWithChildren(ParticleSystem& effect) {
  for (ParticleSystem* part : effect.object.GetAllInChildren<ParticleSystem>()) {
    // Play alone would leave the particles of the last round among the new ones.
    part->Clear();
    part->Play();
  }
}

ParticleSystem& PlayEffect(Object& parent, Effect effect, Vec3 position, float scale) {
  ParticleSystem& particles = AddEffect(parent, "Effect", effect, scale);
  particles.object.SetPosition(position);
  particles.sortingOrder = 1000;
  // This turns even an endless effect into one round. It has to come before Play, and before the
  // routine, which would otherwise wait for an end that never comes.
  particles.settings.loop = particles.settings.playOnEnable = false;
  particles.Play();
  // When the routine is not running after its start, nothing is left to wait for the end, so the
  // object is destroyed here. In either case the answered particles are short-lived: use them at
  // once and do not keep them.
  if (!particles.StartRoutine(DestroyWhenSpent(particles)).IsRunning()) particles.object.Destroy();
  return particles;
}

}  // namespace pelora
