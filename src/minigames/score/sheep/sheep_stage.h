// The runner's stage, and the builders of what stands on it. The path is y = 0 in the plane z = 0, where
// 100 units of a picture make a metre.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "minigames/score/sheep/background_controller.h"

namespace pelora::SheepStage {

/// Every screen shows this many metres of path, so the game is as hard on a tablet as on a phone.
inline constexpr float kViewWidth = 10.8f;
inline constexpr Vec3 kEye{0, 3.9f, -20};
inline constexpr float kSheepX = -3;
/// Metres in a canvas unit, for effects.
inline constexpr float kEffectScale = 0.01f;

/// Sorting orders. Within one, the farther is drawn first.
enum Order { kScenery, kMarkers, kShadow, kObstacles, kCoins, kSheep, kEffects };

/// A new child that shows a sprite of the folder "sheep".
SpriteRenderer& AddPicture(Object& parent, std::string name, std::string_view sprite, Order order);

void AddSky(Object& scene);
void AddParallaxLayers(BackgroundController& world);
/// Flags, banners, and the templates of coins and obstacles.
void AddProps(BackgroundController& world);
/// The puppet and its animator, with its hooves at `height` in `parent`.
void AddSheepFigure(Object& parent, float height);
SheepUIController& AddHud(Object& scene);

}  // namespace pelora::SheepStage
