/*
 * Works on colours, boxes, rotations and matrices with glm and keeps no state. Euler and
 * EulerAngles form a pair: the second reads the angles back out of the matrix that the first's
 * order of turns gives, so the two must change together.
 */
#include "engine/core/math.h"

namespace pelora {

Color Color::FromHsv(float hue, float saturation, float value) {
  // Hue 0 gives fractions (0, 2/3, 1/3), then ramps (2, 0, 0), which clamp to pure red. Taking the
  // fraction lets hue wrap, so 1.25 equals 0.25.
  const Vec3 ramps = glm::abs(glm::fract(hue + Vec3(3, 2, 1) / 3.0f) * 6.0f - 3.0f) - 1.0f;
  return FromVec({value * Lerp(Vec3(1), glm::clamp(ramps, 0.0f, 1.0f), saturation), 1});
}

Vec3 Bounds::Corner(int index) const {
  return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center = TransformPoint(matrix, Center());
  Vec3 reach(0);
  // Absolute values make each axis add its widest reach, so the result encloses the turned box,
  // often with room to spare.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
  return {center - reach, center + reach};
}

Quat Lerp(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; the flip picks the nearer one.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - t) + to * t);
}

float PingPong(float x, float length) {
  // With length 2, x = 3 gives 2 - |3 - 2| = 1, on the way back down.
  return length > 0 ? length - std::abs(glm::mod(x, 2 * length) - length) : 0;
}

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the entry just past 1, where asin would give NaN.
  const float pitch = std::asin(std::clamp(-m[2].y, -1.0f, 1.0f));
  // Looking straight up or down, the turns about y and z are the same turn.
  if (std::abs(m[2].y) > 0.99999f) return glm::degrees(Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0));
  return glm::degrees(Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  // Parallel or zero vectors leave no sideways axis to build from.
  if (glm::length(glm::cross(forward, up)) < 1e-6f) return kNoRotation;
  return glm::quatLookAtLH(glm::normalize(forward), up);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace pelora
