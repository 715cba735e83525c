// The surface that interface elements lie on. They are drawn in tree order and the topmost takes the click.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace pelora {

/// Sizes and scales its object to cover the screen. A canvas inside another only fills it.
class Canvas : public Component {
 public:
  /// Over everything that cameras draw; world units on it are screen pixels.
  explicit Canvas(int sortingOrder = 0);
  /// In the world, `planeDistance` in front of the camera, sorted among its sprites and hidden by nearer
  /// meshes.
  Canvas(Camera& camera, float planeDistance, int sortingOrder = 0);

  int sortingOrder;
  Ref<Camera> camera;
  float planeDistance = 0;

  Vec2 referenceResolution{1080, 1920};
  /// 0 keeps the reference width, 1 the reference height. Without it, the whole reference area stays in view
  /// and the canvas grows along the other side.
  std::optional<float> matchWidthOrHeight;

  /// While it is active it covers everything beneath it, which is then not drawn.
  bool opaque = false;
  /// While it is active, the game's polling sees no fingers and only this canvas and higher ones get clicks.
  bool modal = false;

  /// The outermost canvas that holds `element`, or none.
  static Canvas* Of(const Object& element);
  /// The active outermost canvases, from the bottom up.
  static std::span<Canvas* const> InOrder();
  /// For the game loop: fits every canvas to the screen as it is now.
  static void FitAll();

  bool IsOverlay() const { return !followsCamera; }
  /// Screen pixels for each canvas unit.
  float ScaleFactor() const;
  Vec2 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec2 screen) const;
  void Fit();

 protected:
  void Awake() override { Fit(); }

 private:
  Canvas(Camera* camera, float planeDistance, int sortingOrder);

  bool followsCamera;
};

/// Fades an element with all that is in it, by `color.a`.
class CanvasGroup : public Drawable {
 public:
  /// When false, buttons inside do not respond.
  bool interactable = true;
  /// When false, clicks pass through.
  bool blocksPointer = true;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  void Draw(Painter& painter, const Mat4& world) override;
};

/// Its children show, and take clicks, only inside its rectangle (which must stay upright).
class ClipRect : public Drawable {
 public:
  void Draw(Painter& painter, const Mat4& world) override;
};

/// Keeps its object stretched over the safe part of the screen; its parent must fill the canvas.
class SafeArea : public Component {
 public:
  SafeArea() { LateUpdate(); }

 protected:
  void LateUpdate() override;
};

/// Where an element's rectangle is on the screen, in pixels.
Rect ScreenRect(const Object& element);
/// A screen point in an element's own units.
Vec2 ScreenToLocal(const Object& element, Vec2 screen);

}  // namespace pelora
