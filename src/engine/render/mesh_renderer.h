// Draws a mesh, bent by bones if it has them.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace pelora {

class DrawCall;

class MeshRenderer : public Renderer {
 public:
  static constexpr size_t kMaxBones = 60;

  struct Bone {
    Ref<Object> object;
    Mat4 inverseBindMatrix;
  };

  MeshPtr mesh;
  /// One for each part of the mesh; parts beyond them take the last. Shared with whoever else has them.
  std::vector<MaterialPtr> materials;
  std::vector<Bone> bones;

  void SetMaterial(MaterialPtr material, size_t slot = 0);
  /// A copy of the slot's material that no other renderer shares.
  Material& OwnMaterial(size_t slot = 0);

  Bounds LocalBounds() const override { return mesh ? mesh->bounds : Bounds{}; }

  // For the cameras.
  bool HasParts(bool transparent) const;
  void DrawParts(Painter& painter, const Mat4& world, bool transparent);
  void Draw(Painter& painter, const Mat4& world) override { DrawParts(painter, world, true); }

 private:
  /// The three rows of each bone's matrix, from the mesh's rest pose to the world.
  using BoneRows = std::array<Vec4, kMaxBones * 3>;

  const Material* MaterialOf(size_t part) const;
  void Describe(DrawCall& call, const Painter& painter, const Mat4& world, const BoneRows& rows,
                const Material& material, bool hull) const;
  /// The pixels that it may touch: for each joint, the box of what the joint moves, where the joint is now.
  std::optional<Rect> Reach(const Painter& painter, const Mat4& world, const BoneRows& rows,
                            float outline) const;
  bool IsIn(size_t part, bool transparent) const;

  std::vector<std::weak_ptr<Material>> ownMaterials;
};

}  // namespace pelora
