// The bases of everything that is drawn.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace pelora {

class Painter;

/// Takes part in drawing. On a canvas it is drawn in tree order, whatever its layer.
class Drawable : public Tinted {
 public:
  /// `world` is the object's matrix for this picture.
  virtual void Draw(Painter& painter, const Mat4& world) = 0;
};

/// Something with a picture of its own. Outside a canvas, flat and transparent things are drawn after solid
/// ones, by rising `sortingOrder`, then from far to near, then in tree order.
class Renderer : public Drawable {
 public:
  int sortingOrder = 0;

  virtual Bounds LocalBounds() const = 0;
  Bounds WorldBounds() const { return LocalBounds().Transformed(object.WorldMatrix()); }
};

/// A renderer with one optional material, for a shader of its own.
class FlatRenderer : public Renderer {
 public:
  MaterialPtr material;
  /// Adds light instead of covering.
  bool additive = false;

  /// A copy of the material that no other renderer shares.
  Material& OwnMaterial();

 private:
  std::weak_ptr<Material> ownMaterial;
};

}  // namespace pelora
