// A point of view. It looks along its object's z axis.
#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace pelora {

class Camera : public Component {
 public:
  Camera();

  float fieldOfView = 60;  ///< Vertical.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height of the view.
  float nearPlane = 1, farPlane = 1000;
  LayerMask cullingMask = kAllLayers;
  /// Cameras are drawn by rising depth.
  int depth = 0;
  /// None keeps what earlier cameras drew.
  std::optional<Color> background = Color::Hex(0xfff1dc);
  /// Multiplies the light on meshes: night is a blue one.
  Color lightTint;
  /// Drawn into instead of the screen.
  std::shared_ptr<RenderTarget> target;

  /// The newest active camera whose object is tagged "MainCamera", or none.
  static Camera* Main();
  /// Active or not, oldest first; some may be gone.
  static std::span<const Ref<Camera>> All();

  Vec2 PixelSize() const;
  float Aspect() const { return PixelSize().x / PixelSize().y; }
  /// Width and height of the view at that distance.
  Vec2 ViewSize(float distance = 0) const;

  /// In these, a screen point's z is its distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;

  Mat4 ViewProjection() const;

  /// Draws into `target` now, even while the camera is disabled.
  void Render();
};

/// The object is tagged "MainCamera".
Camera& AddMainCamera(Object& parent);

}  // namespace pelora
