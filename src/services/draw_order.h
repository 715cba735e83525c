// Sorting orders of what is drawn over every scene. Scenes stay below the banner, and the reward screen, the
// level-up screen and the shop lie between it and the transitions.
#pragma once

namespace pelora::DrawOrder {

inline constexpr int kBanner = 100;
inline constexpr int kTransitions = 800;
inline constexpr int kAdvertisements = 900;
inline constexpr int kPrompts = 950;

}  // namespace pelora::DrawOrder
