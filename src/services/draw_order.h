// Sorting orders of what is drawn over every scene. Scenes stay below the banner.
#pragma once

namespace pelora::DrawOrder {

inline constexpr int kBanner = 100;
inline constexpr int kShop = 200, kReward = 210, kLevelUp = 220;
inline constexpr int kTransitions = 800;
inline constexpr int kAdvertisements = 900;
inline constexpr int kPrompts = 950;

}  // namespace pelora::DrawOrder
