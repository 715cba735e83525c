// The doll's house that the cupboards make up: its cloud, its roof, and Pelora on its terrace. Only for show.
#pragma once

#include "minigames/score/tidyup/tidy_up_game_controller.h"

namespace pelora {

/// The game's pictures are drawn at this many canvas units to one of the world, on every screen.
inline constexpr float kTidyUpUnit = 270;

/// The drawing orders, from the back. Toys use the three below `kToy`, and ten above it while held.
namespace TidyUpOrder {
inline constexpr int kSky = -10, kBehindHouse = -2, kCupboard = 0, kFrame = 2, kToy = 10, kDoor = 12;
inline constexpr int kTrim = 14, kHud = 50;
}  // namespace TidyUpOrder

/// A new child that shows "tidyup/`picture`" in the world.
SpriteRenderer& AddTidyUpSprite(Object& parent, std::string name, std::string_view picture, int order);

/// Gives the controller its container and its cupboard template, and builds the house around the cupboards.
void AddTidyUpHouse(Object& scene, TidyUpGameController& game);

}  // namespace pelora
