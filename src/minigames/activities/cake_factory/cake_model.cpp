/*
 * Builds the model cake and its picture camera, and holds the dressing rules for sponge, cream and
 * icing. `AddCake` returns the parts in a fixed order, and the dressing functions work purely by
 * position in those lists, so the order of the names in `AddCake` decides which layer gets which
 * material.
 */
#include "minigames/activities/cake_factory/cake_model.h"

#include "engine/assets/model.h"
#include "frame/log_manager.h"

namespace pelora {
namespace {

// "Cream1" and "Cream2" give Cream1, Cream1Slice, Cream2, Cream2Slice: even positions are main
// pieces and odd ones belong to the slice.
CakeParts PairsOf(const Object& cake, std::initializer_list<std::string> layers) {
  CakeParts parts;
  for (const std::string& layer : layers) {
    for (const std::string& name : {layer, layer + "Slice"}) {
      parts.emplace_back(cake.Require(name).Require<MeshRenderer>());
    }
  }
  return parts;
}

float AngleAround(Vec3 centre, Vec3 point) {
  const Vec2 offset(point.x - centre.x, point.z - centre.z);
  // A point on the axis has no direction, so it counts as 0.
  if (glm::length(offset) < 1e-15f) return 0;
  const float degrees = glm::degrees(std::atan2(offset.y, offset.x));
  // `atan2` answers from -180 to 180. A piece straight towards -z comes out as -90 and is returned
  // as 270.
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

CakeModel AddCake(Object& parent) {
  Object& cake = AddModel(parent, fmt::format("{}#Cake", kCakeModel));
  // Covers what is in the model now. Pieces added later need the layer set on them too, or the
  // cake camera does not draw them.
  cake.SetLayerOfTree(kCakeLayer);
  for (const char* name : {"Box", "Icing", "IcingSlice"}) cake.Require(name).Hidden();
  // The lace lies under every soft shadow.
  cake.Require("Doily").Require<MeshRenderer>().sortingOrder = -1;
  return {cake,
          cake.Require("Toppings"),
          cake.Require("Decoration"),
          PairsOf(cake, {"Sponge1", "Sponge2", "Sponge3"}),
          PairsOf(cake, {"Cream1", "Cream2"}),
          PairsOf(cake, {"Icing"})};
}

Camera& AddCakeCamera(Object& parent, int pixels) {
  // Tilted down by 22 degrees from 80 away, the view meets the cake's axis at about 41.2 - 32.3 =
  // 8.9 above the origin.
  auto& camera = parent.AddChild("CakeCamera").At({0, 41.2f, -80}).Add<Camera>();
  camera.object.localRotation = Euler(22, 0, 0);
  camera.fieldOfView = 22.3f;
  camera.cullingMask = MaskOf(kCakeLayer);
  camera.background = kClear;
  camera.target = std::make_shared<RenderTarget>(pixels, pixels);
  return camera;
}

void DressSponge(const CakeParts& parts, int partsPerLayer, const std::vector<MaterialPtr>& materials) {
  for (int k = 0; k < int(parts.size()); ++k) {
    switch (materials.size()) {
      case 1: parts[k]->SetMaterial(materials[0]); break;
      case 2: parts[k]->SetMaterial(materials[k < 2 ? 0 : 1]); break;
      // With pairs, six parts at 2 per layer take materials 0, 0, 1, 1, 2, 2. With main pieces
      // alone, three parts at 1 per layer take 0, 1, 2.
      case 3: parts[k]->SetMaterial(materials[std::min(k / partsPerLayer, 2)]); break;
      // Any other number changes no part and is logged once for each part.
      default: LogManager::Log(fmt::format("MaterialsAmount: {}", materials.size()));
    }
  }
}

void DressCream(const CakeParts& parts, int partsPerLayer, const std::vector<MaterialPtr>& materials) {
  if (materials.empty()) throw std::invalid_argument("a cream needs a material");
  for (int k = 0; k < int(parts.size()); ++k) {
    parts[k]->SetMaterial(materials[materials.size() == 1 || k < partsPerLayer ? 0 : 1]);
  }
}

// Shows the icing, which `AddCake` hides. The range is stored in the material, so set the material
// first and call this afterwards.
void SetPoured(MeshRenderer& icing, float range) {
  icing.object.SetActive(true);
  icing.OwnMaterial().SetFloat("_Range", range);
}

std::vector<Object*> ToppingsBetween(Object& toppings, float fromDegrees, float toDegrees) {
  std::vector<Object*> found;
  toppings.Visit([&](Object& piece) {
    if (!piece.IsActive()) return;
    const float angle = AngleAround(toppings.Position(), piece.Position());
    EngineLog::Info("{}: {}", piece.name, angle);
    // Both bounds are compared directly, so a span across 0 degrees, such as 350 to 10, finds
    // nothing.
    if (angle > fromDegrees && angle < toDegrees) found.push_back(&piece);
  });
  return found;
}

}  // namespace pelora
