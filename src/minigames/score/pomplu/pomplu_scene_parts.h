// The parts that the scene is put together from. Each wires what it adds into the controller.
#pragma once

#include "engine/render/camera.h"
#include "minigames/score/pomplu/pomplu_controller.h"

namespace pelora {

/// A world unit is a hundred canvas units, as it is a hundred units of a sprite.
inline constexpr float kPompluUnitsPerCanvasUnit = 0.01f;

/// Sorting orders. The faces are at 0, and at 1 once chosen. The chain's marks lie between the two, by being
/// nearer than the free faces.
namespace PompluOrder {
inline constexpr int kGarden = -10, kChainMarks = 0, kChainStar = 4, kBasket = 5, kEffect = 6, kHud = 10;
inline constexpr int kChainLength = 20, kBonus = 21, kDigitOutline = 22, kDigit = 23;
}  // namespace PompluOrder

/// Pops, bursts, flying scores and stars, and the sign for extra time.
void AddPompluEffects(Object& scene, PompluController& controller);
/// The counters, the token changer and the buttons, with the options behind theirs.
void AddPompluHud(Object& scene, Camera& camera, PompluController& controller);

}  // namespace pelora
