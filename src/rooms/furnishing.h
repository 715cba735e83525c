// Puts a variant of a furniture category on the objects that show it.
#pragma once

#include "data/scriptable_furniture.h"
#include "engine/render/mesh_renderer.h"
#include "rooms/room.h"

namespace pelora {

struct Furnishing {
  const FurnitureCategory* category;
  ScriptableFurniture list;
  std::vector<Ref<MeshRenderer>> renderers;

  void Show(int variant) const;
};

/// The five categories of a room, on `set`, a copy of its model.
std::vector<Furnishing> FurnishingsOf(Room room, Object& set);

/// Gives a kitchen without a decorator the saved furniture. It goes on the copy of the model.
class LoadKitchenConfig : public Component {
 public:
  void LoadConfig() const;

 protected:
  void Start() override { LoadConfig(); }

 private:
  std::vector<Furnishing> furnishings = FurnishingsOf(Room::Kitchen, object);
};

}  // namespace pelora
