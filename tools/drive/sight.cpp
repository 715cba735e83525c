/*
 * Walks the object tree from the root and lists what shows on the screen or can be touched.
 * Collect turns back at hidden branches and narrows the visible window on its way down, PlaceOf
 * works out where an object lies, and Describe turns each hit into a Sighting. The canvases are
 * fitted before the walk, because the places depend on the layout. Places stay in screen pixels
 * until Describe flips them for the driver.
 */
#include "drive/sight.h"

#include "engine/application.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pelora {
namespace {

template <class T>
T* Enabled(const Object& object) {
  T* component = object.Get<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

/// The topmost camera that draws the object's layer on the screen.
const Camera* CameraOf(const Object& object) {
  const Camera* best = nullptr;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera || !camera->IsActiveAndEnabled() || camera->target ||
        !(camera->cullingMask & MaskOf(object.layer)))
      continue;
    // At equal depth the later camera in the list wins.
    if (!best || camera->depth >= best->depth) best = camera.Get();
  }
  return best;
}

Rect OnScreen(const Object& object, const Bounds& bounds, const Mat4& toWorld) {
  const Canvas* canvas = Canvas::Of(object);
  const Camera* camera = canvas ? canvas->camera.Get() : CameraOf(object);
  // A canvas may lack a camera; its world points are then taken as pixels just as they are.
  if (!canvas && !camera) return {};
  // Inside out, so that the first corner in front of the camera sets both ends. With all eight
  // behind it, the rect stays that way.
  Rect rect{Vec2(INFINITY), Vec2(-INFINITY)};
  for (int corner = 0; corner < 8; ++corner) {
    Vec3 point = TransformPoint(toWorld, bounds.Corner(corner));
    if (camera && (point = camera->WorldToScreenPoint(point)).z <= 0) continue;
    rect = {glm::min(rect.min, Vec2(point)), glm::max(rect.max, Vec2(point))};
  }
  return rect;
}

/// Where it is in screen pixels; empty when there is nothing to see or touch.
Rect PlaceOf(const Object& object) {
  // The collider goes first: what has both a collider and a picture is placed by its collider.
  if (const auto* collider = Enabled<Collider>(object))
    return OnScreen(object, collider->WorldBounds(), Mat4(1));
  if (Enabled<PointerHandler>(object)) return ScreenRect(object);
  if (auto* text = Enabled<Text>(object)) text->Extent();
  const auto* renderer = Enabled<Renderer>(object);
  const bool isPicture = object.Get<Image>() || object.Get<Text>() || object.Get<MeshRenderer>() ||
                         (object.Get<SpriteRenderer>() && !object.Get<SpriteMask>());
  if (!renderer || !isPicture || renderer->color.a <= 0) return {};
  return OnScreen(object, renderer->LocalBounds(), object.WorldMatrix());
}

Sighting Describe(Object& object, const Rect& place) {
  Sighting sighting{object, object.name, object.tag};
  // Opposite corners are picked so that min stays below max once the flip has turned y over.
  sighting.rect = {Driver::Flipped(place.At({0, 1})), Driver::Flipped(place.At({1, 0}))};
  for (const auto& component : object.Components())
    sighting.components.push_back(TypeName(typeid(*component)));
  if (const auto* text = Enabled<Text>(object)) sighting.text = text->text;
  if (const auto* image = Enabled<Image>(object); image && image->sprite)
    sighting.sprite = image->sprite->name;
  if (const auto* flat = Enabled<SpriteRenderer>(object); flat && flat->sprite)
    sighting.sprite = flat->sprite->name;
  const auto* button = Enabled<Button>(object);
  // A button that something else covers at the middle of its visible part does not count as one.
  sighting.button = button && button->IsInteractable() && Pointer::HandlerAt(VisibleCenter(place)) == button;
  return sighting;
}

void Collect(Object& object, std::string_view name, Rect window, std::vector<Sighting>& found) {
  if (!object.IsActiveSelf()) return;
  if (const auto* group = Enabled<CanvasGroup>(object); group && group->Alpha() <= 0) return;
  if (const auto* canvas = object.Get<Canvas>(); canvas && !canvas->IsEnabled()) return;
  if (name.empty() || object.name == name || object.tag == name) {
    const Rect place = PlaceOf(object);
    if (!place.Intersection(window).IsEmpty()) found.push_back(Describe(object, place));
  }
  // Comes after the object's own test, so the clip narrows only what lies below it. The window is
  // a copy, so siblings keep the wider one.
  if (Enabled<ClipRect>(object)) window = window.Intersection(ScreenRect(object));
  for (Object* child : object.Children()) Collect(*child, name, window, found);
}

}  // namespace

std::vector<Sighting> LookFor(std::string_view name) {
  Canvas::FitAll();
  std::vector<Sighting> found;
  Collect(Scenes::Root(), name, {Vec2(0), Screen::Size()}, found);
  return found;
}

// On a screen 1000 wide, a rect from x = -100 to 300 gives 150, not 100.
Vec2 VisibleCenter(const Rect& rect) { return rect.Intersection({Vec2(0), Screen::Size()}).Center(); }

}  // namespace pelora
