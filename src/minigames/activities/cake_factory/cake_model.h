// The model cake, and the rules for dressing it that the factory and the icon tool share.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace pelora {

/// The layer "Cake": all that a picture of the cake shows.
inline constexpr int kCakeLayer = 13;
/// About the vertical axis. It brings the slice to the front right.
inline constexpr float kCakeRestAngle = -33;
inline constexpr std::string_view kCakeModel = "cake/cake";

using CakeParts = std::vector<Ref<MeshRenderer>>;

struct CakeModel {
  /// On its plate, and not turned.
  Object& object;
  Object& toppings;
  Object& decoration;
  /// From the bottom up, in pairs: a layer's main piece, then its part of the slice.
  CakeParts biscuitParts, creamParts, coverParts;
};

/// The whole of it is on `kCakeLayer`. The icing is hidden.
CakeModel AddCake(Object& parent);
/// Frames a finished cake that stands at the origin, on a clear ground, in a square target of its own.
Camera& AddCakeCamera(Object& parent, int pixels);

/// With three materials each layer has its own, and with two the first goes to the first two parts.
void DressSponge(const CakeParts& parts, int partsPerLayer, const std::vector<MaterialPtr>& materials);
void DressCream(const CakeParts& parts, int partsPerLayer, const std::vector<MaterialPtr>& materials);
/// From -1, no icing yet, to 1, fully poured.
void SetPoured(MeshRenderer& icing, float range);

/// The active objects at or below `toppings` that lie strictly between two world angles around it, counted
/// from +x towards +z. Each object's angle is logged.
std::vector<Object*> ToppingsBetween(Object& toppings, float fromDegrees, float toDegrees);

}  // namespace pelora
