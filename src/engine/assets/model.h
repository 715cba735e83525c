// A model file: a tree of nodes with meshes, materials, skins and clips, already in the game's axes.
#pragma once

#include "engine/animation/clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace pelora {

struct Model {
  struct Node {
    std::string name;
    Vec3 position{0}, scale{1};
    Quat rotation = kNoRotation;
    int mesh = -1, skin = -1;
    std::vector<int> children;
  };
  struct Shape {
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
  };
  struct Skin {
    std::vector<int> joints;
    std::vector<Mat4> inverseBindMatrices;
  };

  std::string name;
  std::vector<Node> nodes;
  std::vector<int> roots;
  std::vector<Shape> shapes;
  std::vector<MaterialPtr> materials;
  std::vector<Skin> skins;
  std::vector<ClipPtr> clips;

  /// One that is not there is logged and reads as none. A mesh is also found by the name of its node.
  MeshPtr FindMesh(std::string_view meshName) const;
  MaterialPtr FindMaterial(std::string_view materialName) const;
  ClipPtr FindClip(std::string_view clipName) const;
};

using ModelPtr = std::shared_ptr<const Model>;

/// Empty, but never none, when the file is missing or damaged.
ModelPtr LoadModel(std::string_view name);
/// "rooms/entrance#Door2".
MeshPtr LoadMesh(std::string_view reference);

/// Adds the model's objects to `parent`, with a MeshRenderer for each mesh. "rooms/entrance" gives a new
/// object that holds all of them; "rooms/foods#Apple" gives that node alone, at its parent's origin.
Object& AddModel(Object& parent, std::string_view reference);

}  // namespace pelora
