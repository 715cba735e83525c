/*
 * Works out where an object is and how large, and offers the chained setters used in composing
 * scenes. Nothing is cached: matrices, sizes and rotations are computed up through the parents on
 * each call, so the public fields can be written directly. `AnchorOffset` links the rectangles to
 * the transforms, and whatever reads or writes a position has to account for it.
 */
#include "engine/scene/object.h"

namespace pelora {
namespace {

/// Something scaled to nothing has no inside; every point of the world then counts as its origin.
Vec3 Untransform(const Mat4& matrix, Vec3 point) {
  // One axis scaled to 0 is enough to make the determinant 0.
  const glm::mat3 axes(matrix);
  return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (point - Vec3(matrix[3]));
}

}  // namespace

Vec2 Object::Size() const {
  const Vec2 span = layout.anchorMax - layout.anchorMin;
  // With anchors 0 and 1, a parent 800 wide and a size of -30, the width is 770. With the anchors
  // together the parent is not asked.
  return span == Vec2(0) || !parent ? layout.size : layout.size + span * parent->Size();
}

Rect Object::LocalRect() const {
  const Vec2 size = Size();
  return {-layout.pivot * size, (1.0f - layout.pivot) * size};
}

// The distance from the parent's pivot to the anchor point. For an anchor at 1, a parent pivot of
// 0.5 and a width of 800, it is 400. Between separate anchors, the object's own pivot picks the
// point.
Vec3 Object::AnchorOffset() const {
  if (!parent) return Vec3(0);
  const Vec2 fromPivot = glm::mix(layout.anchorMin, layout.anchorMax, layout.pivot) - parent->layout.pivot;
  return fromPivot == Vec2(0) ? Vec3(0) : Vec3(fromPivot * parent->Size(), 0);
}

Mat4 Object::LocalMatrix() const {
  return Compose(localPosition + AnchorOffset(), localRotation, localScale);
}

// Stops below the scene object, whose own transform plays no part.
Mat4 Object::WorldMatrix() const { return Parent() ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vec3 Object::ToLocal(Vec3 world) const { return Untransform(WorldMatrix(), world); }

void Object::SetPosition(Vec3 position) {
  // Undoes `LocalMatrix`, which adds the anchor offset to the local position.
  localPosition = (Parent() ? parent->ToLocal(position) : position) - AnchorOffset();
}

Quat Object::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

// The conjugate undoes the parent's rotation only because rotations are of unit length. Needs a
// parent.
void Object::SetRotation(Quat rotation) { localRotation = glm::conjugate(parent->Rotation()) * rotation; }

// Multiplied axis by axis, without regard to rotations in between.
Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

Object& Object::At(Vec3 position) {
  localPosition = position;
  return *this;
}

Object& Object::Scaled(float scale) {
  localScale = Vec3(scale);
  return *this;
}

Object& Object::Turned(float degrees) {
  localRotation = Euler(0, 0, degrees);
  return *this;
}

Object& Object::Tagged(std::string newTag) {
  tag = std::move(newTag);
  return *this;
}

Object& Object::Sized(Vec2 size) {
  layout.size = size;
  return *this;
}

Object& Object::Anchored(Vec2 anchor, Vec2 offset) {
  // Joined anchors make `layout.size` the whole size.
  layout.anchorMin = layout.anchorMax = anchor;
  return At(offset.x, offset.y);
}

Object& Object::Pivoted(Vec2 pivot) {
  layout.pivot = pivot;
  return *this;
}

Object& Object::Stretched(Vec2 lowerLeft, Vec2 upperRight) {
  layout.anchorMin = Vec2(0);
  layout.anchorMax = Vec2(1);
  // For margins of 10 and 20 in a parent 800 wide, the size is -30 and, with the pivot at 0.5, the
  // offset is 10 - 15 = -5. The pivot lands at 395 and the edges at 10 and 780. The pivot is read
  // now, so `Pivoted` has to come before this.
  layout.size = -(lowerLeft + upperRight);
  const Vec2 offset = lowerLeft + layout.size * layout.pivot;
  return At(offset.x, offset.y);
}

Object& Object::Hidden() {
  // During a build this comes before any Awake, which then waits until the object is first
  // activated.
  SetActive(false);
  return *this;
}

}  // namespace pelora
