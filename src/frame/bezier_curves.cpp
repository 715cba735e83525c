/*
 * Samples a cubic Bézier curve into `positions` and moves an object along those samples. The
 * sampling must come before `FollowPath`, and again after a control point has moved, since the
 * samples do not follow it.
 */
#include "frame/bezier_curves.h"

#include "frame/custom_tween.h"

namespace pelora {

void BezierCurves::Init() {
  SetAnchorPoints();
  CreateCatmullRomCurve(controlPointsAmount);
}

void BezierCurves::SetAnchorPoints() {
  controlPoints.front()->SetPosition(startAnchor->Position());
  controlPoints.back()->SetPosition(endAnchor->Position());
}

void BezierCurves::CreateCatmullRomCurve(int pointCount) {
  positions.clear();
  for (int i = 0; i < pointCount; ++i) {
    const float t = float(i) / float(std::max(pointCount - 1, 1));
    std::array<Vec3, 4> points;
    std::ranges::transform(controlPoints, points.begin(),
                           [](Ref<Object> point) { return point->Position(); });
    // Blends neighbouring points until one is left, from 4 to 3 to 2 to 1: the curve's point at
    // `t`. The two inner control points only pull at the curve.
    for (size_t count = points.size() - 1; count > 0; --count) {
      for (size_t k = 0; k < count; ++k) points[k] = Lerp(points[k], points[k + 1], t);
    }
    positions.push_back(points[0]);
  }
}

void BezierCurves::FollowPath(float time, const Action& onStart, Action onSuccess) {
  objectToMove->SetPosition(startAnchor->Position());
  const float last = float(positions.size()) - 1;
  if (onStart) onStart();
  // With 5 samples `last` is 4, so a progress of 0.3 gives place 1.2: a fifth of the way from
  // sample 1 to sample 2.
  auto follow = [this, last, onSuccess = std::move(onSuccess)](float progress) {
    const float place = std::max(last * progress, 0.0f), before = std::floor(place);
    objectToMove->SetPosition(
        Lerp(positions.at(size_t(before)), positions.at(size_t(std::ceil(place))), place - before));
    if (progress >= 1 && onSuccess) onSuccess();
  };
  StartRoutine(CustomTween::Play(time, follow));
}

}  // namespace pelora
