/*
 * Finds the interface element under each finger and sends the finger's events to a handler.
 * ElementAt searches the canvases from the last to the first, and HandlerFrom climbs from the
 * element found to the nearest enabled handler. Dispatch passes each touch to Follow, which
 * records a grip when a touch begins on a free handler and looks it up for later phases. Until the
 * touch ends, events go to the grip's handler, wherever the finger is, unless an outer handler
 * takes over in Drag.
 */
#include "engine/ui/pointer.h"

#include "engine/core/run_static.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace pelora::Pointer {
namespace {

/// A finger that is down, and the handler that has it.
struct Grip {
  int finger;
  Vec2 start;
  Ref<PointerHandler> handler;
};
RunStatic<std::vector<Grip>> grips;

PointerHandler* HandlerOn(const Object& object) {
  auto* handler = object.Get<PointerHandler>();
  return handler && handler->IsEnabled() ? handler : nullptr;
}

PointerHandler* HandlerFrom(const Object* object) {
  for (; object; object = object->Parent()) {
    if (PointerHandler* handler = HandlerOn(*object)) return handler;
  }
  return nullptr;
}

// Depth first, with the last child first and the element itself after its children. An inactive
// element, a group that lets clicks through or a missed ClipRect rules out the whole subtree;
// without a ClipRect, children can be hit outside their parent's rectangle.
Object* TopmostIn(Object& element, const Mat4& parentWorld, Vec3 point) {
  if (!element.IsActiveSelf()) return nullptr;
  if (const auto* group = element.Get<CanvasGroup>(); group && !group->blocksPointer) return nullptr;
  Mat4 world = parentWorld * element.LocalMatrix();
  // Elements are flat: a depth scaled to nothing must not make them impossible to hit.
  world[2] = Vec4(glm::cross(Vec3(world[0]), Vec3(world[1])), 0);
  // The cross product is zero when width or height has collapsed; such a matrix has no inverse.
  if (world[2] == Vec4(0)) return nullptr;
  world[2] = glm::normalize(world[2]);

  const Vec2 local = TransformPoint(glm::inverse(world), point);
  const Rect rect = element.LocalRect();
  if (element.Get<ClipRect>() && !rect.Contains(local)) return nullptr;
  for (int i = element.ChildCount(); i-- > 0;) {
    if (Object* hit = TopmostIn(element.Child(i), world, point)) return hit;
  }
  // An enabled handler decides by its padded rectangle alone, and the element's image is not
  // asked.
  if (const PointerHandler* handler = HandlerOn(element)) {
    return rect.Grown(handler->hitPadding).Contains(local) ? &element : nullptr;
  }
  const auto* image = element.Get<Image>();
  return image && image->IsEnabled() && image->blocksPointer && rect.Contains(local) ? &element : nullptr;
}

void Send(const Ref<PointerHandler>& handler, void (PointerHandler::*message)(const PointerEvent&),
          const PointerEvent& event) {
  if (handler && handler->IsActiveAndEnabled())
    Guard("a pointer handler", [&] { (*handler.*message)(event); });
}

void Drag(Grip& grip, const PointerEvent& event) {
  // Only the next handler outwards is asked on each move, and travel counts from where the touch
  // began. The inner one gets its OnPointerUp, without a click, before the outer one gets
  // OnPointerDown and this same movement.
  PointerHandler* outer = grip.handler ? HandlerFrom(grip.handler->object.Parent()) : nullptr;
  if (outer && outer->TakesOver(event.position - grip.start)) {
    Send(std::exchange(grip.handler, outer), &PointerHandler::OnPointerUp, event);
    Send(grip.handler, &PointerHandler::OnPointerDown, event);
  }
  Send(grip.handler, &PointerHandler::OnDrag, event);
}

void Follow(const Touch& touch) {
  const PointerEvent event{touch.finger, touch.position, touch.delta};
  if (touch.phase == TouchPhase::Began) {
    PointerHandler* handler = HandlerAt(touch.position);
    // A handler has one finger at a time, so that its downs and ups come in pairs.
    if (!handler || std::ranges::count(*grips, Ref(handler), &Grip::handler) > 0) return;
    return Send(grips->emplace_back(Grip{touch.finger, touch.position, handler}).handler,
                &PointerHandler::OnPointerDown, event);
  }
  const auto grip = std::ranges::find(*grips, touch.finger, &Grip::finger);
  if (grip == grips->end()) return;
  if (touch.delta != Vec2(0)) Drag(*grip, event);
  if (touch.phase != TouchPhase::Ended) return;

  // Copied, because erasing the grip destroys the original.
  const Ref<PointerHandler> handler = grip->handler;
  grips->erase(grip);
  // Looked up before OnPointerUp, which may move or hide the element. A swipe that a list took
  // over and that ends on a button in it clicks neither: the grip is the list's, but the handler
  // found is the button's.
  const bool stillOnIt = !touch.cancelled && handler && HandlerAt(touch.position) == handler.Get();
  Send(handler, &PointerHandler::OnPointerUp, event);
  if (stillOnIt) Send(handler, &PointerHandler::OnClick, event);
}

}  // namespace

Object* ElementAt(Vec2 screen) {
  const std::span<Canvas* const> canvases = Canvas::InOrder();
  for (size_t i = canvases.size(); i-- > 0;) {
    Canvas& canvas = *canvases[i];
    if (canvas.camera && canvas.camera->target) continue;
    const Object* parent = canvas.object.Parent();
    Object* hit =
        TopmostIn(canvas.object, parent ? parent->WorldMatrix() : Mat4(1), canvas.ScreenToWorld(screen));
    // A modal canvas answers with its own object when nothing in it is hit, so the search never
    // reaches the canvases below.
    if (hit || canvas.modal) return hit ? hit : &canvas.object;
  }
  return nullptr;
}

PointerHandler* HandlerAt(Vec2 screen) { return HandlerFrom(ElementAt(screen)); }

void Dispatch() {
  // Settled before the touches are handled, so a modal canvas opened by one of them counts from
  // the next call.
  Input::HideFromGame(std::ranges::any_of(Canvas::InOrder(), &Canvas::modal));
  for (const Touch& touch : Input::TouchesEvenIfHidden()) Follow(touch);
}

}  // namespace pelora::Pointer
