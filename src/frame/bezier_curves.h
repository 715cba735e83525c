// Moves an object along a cubic curve between two anchors.
#pragma once

#include <array>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace pelora {

class BezierCurves : public Component {
 public:
  /// The first and the last are the curve's ends.
  std::array<Ref<Object>, 4> controlPoints;
  /// How many points are sampled; at least 2.
  int controlPointsAmount = 2;
  Ref<Object> startAnchor, endAnchor, objectToMove;

  void Init();
  void SetAnchorPoints();
  /// The points are evenly spaced in the curve's parameter, not in length.
  void CreateCatmullRomCurve(int pointCount);
  void FollowPath(float time, const Action& onStart = {}, Action onSuccess = {});

 private:
  std::vector<Vec3> positions;
};

}  // namespace pelora
