// Vectors, rotations, colours and rectangles. x is right, y is up, z is away from the viewer, and every
// angle is in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pelora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Display (sRGB) values from 0 to 1, not multiplied by alpha.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
  }
  static Color FromVec(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
  /// Hue, saturation and value all run from 0 to 1.
  static Color FromHsv(float hue, float saturation, float value);

  Vec4 ToVec() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{1, 1, 1, 0};

struct Rect {
  Vec2 min{0}, max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  /// The point at a fraction of each side, from the lower left.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
  Vec3 min{0}, max{0};

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  /// `index` runs from 0 to 7.
  Vec3 Corner(int index) const;
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin{0}, direction{0, 0, 1};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped.
inline float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
inline Color Lerp(Color from, Color to, float t) {
  return Color::FromVec(glm::mix(from.ToVec(), to.ToVec(), t));
}
/// The normalised blend, the short way round.
Quat Lerp(Quat from, Quat to, float t);

/// Runs from 0 up to `length` and back as `x` grows.
float PingPong(float x, float length);
/// The turn from one angle to another, between -180 and 180.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

/// Turns about z, then x, then y. Positive z is anticlockwise on the screen; positive x looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// Each between -180 and 180.
Vec3 EulerAngles(Quat rotation);
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

}  // namespace pelora
