/*
 * Scrolls a content object behind a clipped window, and lays out children in a grid. Drag events
 * move `offset` at once, while LateUpdate measures the speed during a drag and afterwards lets the
 * content glide and spring back. Place turns the offset into a position. GridLayout works
 * separately, from the active children alone, and can give a list's content its length.
 */
#include "engine/ui/scroll_list.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace pelora {
namespace {

/// In canvas units: a child's tap often slides this far.
constexpr float kTapSlack = 36;
// Rates per second for exp(): friction leaves about 3% of the speed after one second.
constexpr float kFriction = 3.5f, kReturnRate = 14;

}  // namespace

// `axis` is an index into Vec2: 1 for vertical, 0 for horizontal.
ScrollList::ScrollList(Axis direction)
    : content(object.AddChild("Content")), axis(direction == Axis::Vertical) {
  object.Add<ClipRect>();
  content.layout = axis ? Layout{Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop}
                        : Layout{Anchor::kBottomLeft, Anchor::kTopLeft, Anchor::kLeft};
}

float ScrollList::MaxOffset() const { return std::max(content.Size()[axis] - object.Size()[axis], 0.0f); }

void ScrollList::ScrollTo(float newOffset) {
  // `lastOffset` moves too, so that LateUpdate doesn't take the jump for speed.
  offset = lastOffset = std::clamp(newOffset, 0.0f, MaxOffset());
  speed = 0;
  Place();
}

void ScrollList::OnPointerDown(const PointerEvent&) {
  dragging = true;
  speed = 0;
}

void ScrollList::OnPointerUp(const PointerEvent&) { dragging = false; }

void ScrollList::OnDrag(const PointerEvent& event) {
  // Both points are converted, so the movement comes out in the list's own units.
  const Vec2 moved =
      ScreenToLocal(object, event.position) - ScreenToLocal(object, event.position - event.delta);
  const bool pastEnd = offset < 0 || offset > MaxOffset();
  offset += (axis ? moved.y : -moved.x) * (pastEnd ? 0.35f : 1);
  Place();
}

bool ScrollList::TakesOver(Vec2 travel) const {
  const Canvas* canvas = Canvas::Of(object);
  // The slack is scaled to screen pixels, as `travel` is: at a factor of 2 it takes more than 72.
  // A list whose content fits leaves the touch alone.
  return MaxOffset() > 0 && canvas && std::abs(travel[axis]) > kTapSlack * canvas->ScaleFactor();
}

void ScrollList::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  if (dragging) {
    // Averaged over frames: a finger held still for five frames leaves about 8% of the speed, so
    // letting go then hardly throws the list.
    speed = Lerp(speed, (offset - lastOffset) / seconds, 0.4f);
  } else {
    offset += speed * seconds;
    const float inside = std::clamp(offset, 0.0f, MaxOffset());
    speed *= std::exp(-(offset == inside ? kFriction : 2 * kReturnRate) * seconds);
    // Leaves an offset within the limits alone. From 100 past the end, a frame of 1/60 second
    // leaves about 79.
    offset = Lerp(inside, offset, std::exp(-kReturnRate * seconds));
  }
  lastOffset = offset;
  Place();
}

void ScrollList::Place() { content.localPosition[axis] = axis ? offset : -offset; }

void GridLayout::Arrange() {
  const int count = int(std::ranges::count_if(object.Children(), &Object::IsActiveSelf));
  if (count == 0) return;
  const int perRow = columns > 0 ? columns : count;
  const Vec2 pitch = cellSize + spacing;
  // Seven children in 3 columns make (7 + 2) / 3 = 3 rows; cells of 100 with spacing 10 then span
  // 320.
  const Vec2 span = Vec2(perRow, (count + perRow - 1) / perRow) * pitch - spacing;
  if (fitsObject) {
    const int axis = columns > 0;
    object.layout.size[axis] += span[axis] + 2 * padding[axis] - object.Size()[axis];
  }
  // One row sits in the middle; several hang from the top.
  const float top = columns > 0 ? object.Size().y / 2 - padding.y : span.y / 2;
  int index = 0;
  for (Object* child : object.Children()) {
    if (!child->IsActiveSelf()) continue;
    const int row = index / perRow, column = index++ % perRow;
    // For those seven, the last row lacks 2 and shifts right by one whole cell.
    const int missing = centersLastRow ? std::max((row + 1) * perRow - count, 0) : 0;
    const Vec2 corner((float(column) + float(missing) / 2) * pitch.x - span.x / 2,
                      top - float(row) * pitch.y - cellSize.y);
    // The position is that of the child's pivot, hence the step from the cell's lower left corner.
    child->Sized(cellSize).Anchored(Anchor::kCenter, corner + cellSize * child->layout.pivot);
  }
}

}  // namespace pelora
