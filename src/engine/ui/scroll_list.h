// Lists and grids.
#pragma once

#include "engine/ui/pointer.h"

namespace pelora {

/// A window onto `content`, which is dragged along one axis and glides on. It clips what is outside it.
class ScrollList : public PointerHandler {
 public:
  enum class Axis { Horizontal, Vertical };

  explicit ScrollList(Axis axis);

  /// The child that holds the items. It is as wide as the window across the axis; along the axis, give it a
  /// size or a GridLayout.
  Object& content;

  /// How far the content has moved from its start, at the left or the top.
  float Offset() const { return offset; }
  float MaxOffset() const;
  void ScrollTo(float newOffset);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool TakesOver(Vec2 travel) const override;

 protected:
  void LateUpdate() override;

 private:
  void Place();

  int axis;
  float offset = 0, lastOffset = 0, speed = 0;
  bool dragging = false;
};

/// Sets its active children in equal cells, row by row from the top, centred across its object.
class GridLayout : public Component {
 public:
  Vec2 cellSize{100}, spacing{0}, padding{0};
  /// 0 puts all children in one row.
  int columns = 0;
  /// Makes the object as long as its cells: as wide for one row, otherwise as high.
  bool fitsObject = false;
  /// A last row that is not full sits in the middle rather than at the left.
  bool centersLastRow = false;

  /// Also happens by itself each frame.
  void Arrange();

 protected:
  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }
};

}  // namespace pelora
