/*
 * Fits canvases to the screen, sorts them for drawing and clicks, and converts between screen
 * pixels and element units. Each canvas enters a shared list when it is constructed, and InOrder
 * filters and sorts that list on every call. Only an outermost canvas sets its own size, scale and
 * place; one inside another takes its scale factor from the outermost. CanvasGroup and ClipRect
 * work by changing the painter's scope.
 */
#include "engine/ui/canvas.h"

#include "engine/application.h"
#include "engine/core/run_static.h"
#include "engine/render/painter.h"

namespace pelora {
namespace {

struct State {
  std::vector<Ref<Canvas>> all;
  std::vector<Canvas*> inOrder;
};
RunStatic<State> state;

// Gives the upright box around the transformed corners, which is larger than the rectangle if that
// is turned. It starts inside out, so the first corner sets both ends.
Rect Around(const Rect& rect, auto&& toScreen) {
  Rect around{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2 corner : Painter::CornersOf(rect)) {
    const Vec2 point = toScreen(Vec3(corner, 0));
    around = {glm::min(around.min, point), glm::max(around.max, point)};
  }
  return around;
}

}  // namespace

Canvas::Canvas(int sortingOrder) : Canvas(nullptr, 0, sortingOrder) {}
Canvas::Canvas(Camera& camera, float planeDistance, int sortingOrder)
    : Canvas(&camera, planeDistance, sortingOrder) {}

Canvas::Canvas(Camera* camera, float planeDistance, int sortingOrder)
    : sortingOrder(sortingOrder),
      camera(camera),
      planeDistance(planeDistance),
      followsCamera(camera != nullptr) {
  // Entries of destroyed canvases are dropped here, when a new one comes; until then the loops
  // skip them.
  std::erase(state->all, nullptr);
  state->all.emplace_back(this);
  Fit();
}

// Asks the parents first, so the outermost canvas wins and the element's own counts only when
// there is none above.
Canvas* Canvas::Of(const Object& element) {
  Canvas* outer = element.Parent() ? Of(*element.Parent()) : nullptr;
  return outer ? outer : element.Get<Canvas>();
}

std::span<Canvas* const> Canvas::InOrder() {
  const auto height = [](const Canvas* canvas) {
    // Compared from left to right: overlays come above camera canvases, then camera depth and
    // sorting order decide, then the nearer plane lies on top, as -5 sorts after -10.
    return std::tuple(canvas->IsOverlay(), canvas->camera ? canvas->camera->depth : 0, canvas->sortingOrder,
                      -canvas->planeDistance);
  };
  auto& inOrder = state->inOrder;
  inOrder.clear();
  for (const Ref<Canvas>& entry : state->all) {
    Canvas* canvas = entry.Get();
    if (!canvas || !canvas->IsActiveAndEnabled() || Of(canvas->object) != canvas) continue;
    // A canvas whose camera is gone is left out. IsOverlay goes by how it was built, so it does
    // not turn into an overlay.
    if (!canvas->IsOverlay() && !(canvas->camera && canvas->camera->IsActiveAndEnabled())) continue;
    // Among equals the later entry goes on top.
    inOrder.insert(std::ranges::upper_bound(inOrder, height(canvas), {}, height), canvas);
  }
  // Refers to the shared buffer, so the next call overwrites what the caller holds.
  return inOrder;
}

void Canvas::FitAll() {
  for (const Ref<Canvas>& canvas : state->all) {
    if (canvas) canvas->Fit();
  }
}

float Canvas::ScaleFactor() const {
  if (const Canvas* outer = Of(object); outer && outer != this) return outer->ScaleFactor();
  const Vec2 ratio = (camera ? camera->PixelSize() : Screen::Size()) / referenceResolution;
  if (!matchWidthOrHeight) return std::min(ratio.x, ratio.y);
  // Equals x^(1 - m) * y^m: 0 gives the width's ratio, 1 the height's, and 0.5 turns ratios of 1
  // and 4 into 2.
  return ratio.x * std::pow(ratio.y / ratio.x, *matchWidthOrHeight);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const { return camera ? camera->WorldToScreenPoint(world) : world; }

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  return camera ? camera->ScreenToWorldPoint({screen, planeDistance}) : Vec3(screen, 0);
}

void Canvas::Fit() {
  if (object.Parent() && Of(*object.Parent())) {
    object.layout = {Vec2(0), Vec2(1)};
    return;
  }
  const Vec2 pixels = camera ? camera->PixelSize() : Screen::Size();
  object.layout = {.size = pixels / ScaleFactor()};
  const float worldHeight = camera ? camera->ViewSize(planeDistance).y : pixels.y;
  // Makes the layout's height span the visible height, so the size must be set first. The parent's
  // scale is divided out because it is applied again on top. An overlay 2400 pixels high with a
  // factor of 1.25 gets a height of 1920 and a scale of 1.25.
  object.localScale =
      worldHeight / object.layout.size.y / (object.Parent() ? object.Parent()->WorldScale() : Vec3(1));
  object.SetPosition(ScreenToWorld(pixels / 2.0f));
  object.SetRotation(camera ? camera->object.Rotation() : kNoRotation);
}

void CanvasGroup::Draw(Painter& painter, const Mat4&) { painter.scope.tint = painter.scope.tint * color; }

void ClipRect::Draw(Painter& painter, const Mat4& world) {
  const View& view = painter.CurrentView();
  const Rect pixels = Around(object.LocalRect(), [&](Vec3 local) {
    const Vec4 clip = view.viewProjection * world * Vec4(local, 1);
    // The division by w gives -1 to 1 across the view, which is then moved to 0 to 1 and scaled to
    // pixels.
    return (Vec2(clip) / clip.w + 1.0f) / 2.0f * view.pixelSize;
  });
  // A clip inside another can only narrow it; without an outer one its own rectangle stands.
  painter.scope.clip = painter.scope.clip.value_or(pixels).Intersection(pixels);
}

void SafeArea::LateUpdate() {
  const Rect safe = Screen::SafeArea();
  // Anchors are fractions of the screen: a safe area that begins 120 pixels up a 2400 pixel screen
  // gives 0.05.
  object.layout.anchorMin = safe.min / Screen::Size();
  object.layout.anchorMax = safe.max / Screen::Size();
}

Rect ScreenRect(const Object& element) {
  const Canvas* canvas = Canvas::Of(element);
  // An element outside every canvas is seen through the main camera. Without a camera, as on an
  // overlay, world units already are pixels.
  const Camera* camera = canvas ? canvas->camera.Get() : Camera::Main();
  const Mat4 world = element.WorldMatrix();
  return Around(element.LocalRect(), [&](Vec3 local) {
    const Vec3 point = TransformPoint(world, local);
    return Vec2(camera ? camera->WorldToScreenPoint(point) : point);
  });
}

Vec2 ScreenToLocal(const Object& element, Vec2 screen) {
  const Canvas* canvas = Canvas::Of(element);
  return element.ToLocal(canvas ? canvas->ScreenToWorld(screen) : Vec3(screen, 0));
}

}  // namespace pelora
