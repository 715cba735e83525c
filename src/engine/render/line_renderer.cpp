/*
 * Builds strips of quads that face the viewer from a list of world points, blending width and
 * colour from the first point to the last. A trail fills that list itself in `LateUpdate`, newest
 * point first, with a birth time at the same index for each point. The two lists must grow, shrink
 * and clear together, because ageing pops the back of both.
 */
#include "engine/render/line_renderer.h"

#include <numbers>

#include "engine/core/time.h"
#include "engine/render/painter.h"

namespace pelora {
namespace {

void DrawDisc(Painter& painter, Vec3 center, float radius, Color color) {
  constexpr int kQuads = 8;
  const View& view = painter.CurrentView();
  const auto rim = [&](int step) {
    const float angle = float(step) * std::numbers::pi_v<float> / kQuads;
    return center + (view.right * std::cos(angle) + view.up * std::sin(angle)) * radius;
  };
  // Each quad is a slice of two steps, 45 degrees, so the eight close the circle: the last ends at
  // step 16, a full turn.
  for (int i = 0; i < kQuads * 2; i += 2)
    painter.Quad({center, rim(i), rim(i + 1), rim(i + 2)}, {}, color, color);
}

/// The unit vector across a stretch of line, as the viewer sees it.
Vec3 Across(const View& view, Vec3 along) {
  const Vec2 seen(glm::dot(along, view.right), glm::dot(along, view.up));
  const float length = glm::length(seen);
  // A stretch that points straight at the viewer has no length on screen; zero avoids the division
  // and folds its quad flat.
  return length > 0 ? (view.up * seen.x - view.right * seen.y) / length : Vec3(0);
}

}  // namespace

Bounds LineRenderer::LocalBounds() const {
  Bounds bounds;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3 local = object.ToLocal(points[i]);
    bounds = i == 0 ? Bounds{local, local} : Bounds{glm::min(bounds.min, local), glm::max(bounds.max, local)};
  }
  return bounds;
}

void LineRenderer::Draw(Painter& painter, const Mat4&) {
  // A single point would make `last` 0, and `share` divides by it.
  if (points.size() < 2) return;
  painter.Use({sprite ? sprite->texture.get() : nullptr, material.get(), additive});
  const size_t last = points.size() - 1;
  const auto share = [&](size_t i) { return float(i) / float(last); };
  const auto radius = [&](size_t i) { return Lerp(startWidth, endWidth, share(i)) / 2; };
  const auto colorAt = [&](size_t i) { return Lerp(startColor, endColor, share(i)) * color; };
  // Discs would show through a line that is not solid; its stretches meet edge to edge instead.
  const bool rounded = !sprite && !additive && colorAt(0).a >= 1 && colorAt(last).a >= 1;
  // Unless rounded, a point's side follows its neighbours, so both stretches that meet there share
  // their corners: at point 1 of 3 each uses `points[2] - points[0]`. At the ends the point itself
  // stands in for the missing neighbour.
  const auto side = [&](size_t i, size_t stretch) {
    const Vec3 along =
        rounded ? points[stretch + 1] - points[stretch] : points[std::min(i + 1, last)] - points[i - (i > 0)];
    return Across(painter.CurrentView(), along) * radius(i);
  };
  for (size_t i = 0; i < last; ++i) {
    const Vec3 from = side(i, i), to = side(i + 1, i);
    painter.Quad({points[i] - from, points[i + 1] - to, points[i + 1] + to, points[i] + from},
                 Painter::CornersOf({{share(i), 0}, {share(i + 1), 1}}), colorAt(i), colorAt(i + 1));
  }
  for (size_t i = 0; rounded && i <= last; ++i) DrawDisc(painter, points[i], radius(i), colorAt(i));
}

void TrailRenderer::Clear() {
  points.clear();
  births.clear();
}

void TrailRenderer::LateUpdate() {
  // Comes before the early return below, so a trail that rests or no longer emits still shortens
  // from its oldest point.
  while (!births.empty() && Time::Now() - births.back() > lifetime) {
    births.pop_back();
    points.pop_back();
  }
  const Vec3 here = object.Position();
  if (!emitting || (!points.empty() && points.front() == here)) return;
  points.insert(points.begin(), here);
  births.insert(births.begin(), Time::Now());
}

}  // namespace pelora
