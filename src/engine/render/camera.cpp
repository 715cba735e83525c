/*
 * Converts points between world, viewport and screen, builds the matrix for drawing, and lists the
 * cameras so that the main one can be found. The conversions rest on ViewSize, the extent of the
 * view at a distance, and on PixelSize, which follows the render target if there is one. A camera
 * that is gone stays in the list as a null entry until the next one is constructed.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/application.h"
#include "engine/core/run_static.h"
#include "engine/render/rendering.h"

namespace pelora {
namespace {

RunStatic<std::vector<Ref<Camera>>> cameras;

}  // namespace

Camera::Camera() {
  std::erase(*cameras, nullptr);
  cameras->emplace_back(this);
}

std::span<const Ref<Camera>> Camera::All() { return *cameras; }

Camera* Camera::Main() {
  // Newest first: while a scene is being built, the one before it is still there.
  for (auto camera = cameras->rbegin(); camera != cameras->rend(); ++camera) {
    if (*camera && (*camera)->IsActiveAndEnabled() && (*camera)->object.tag == "MainCamera")
      return camera->Get();
  }
  return nullptr;
}

Vec2 Camera::PixelSize() const { return target ? Vec2(target->Size()) : Screen::Size(); }

Vec2 Camera::ViewSize(float distance) const {
  // With 60 degrees at distance 10 the height is 2 * 10 * tan(30 degrees), about 11.55; an
  // orthographic view ignores the distance.
  const float height =
      2 * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
  return {height * Aspect(), height};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 seen = glm::conjugate(object.Rotation()) * (world - object.Position());
  // A z of 0 would divide by zero in a perspective view. Behind the camera z is negative and the
  // point comes out mirrored, which the returned z lets the caller tell.
  const Vec2 size = ViewSize(seen.z == 0 ? 1e-6f : seen.z);
  return {(Vec2(seen) / size + 0.5f) * PixelSize(), seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  return object.Position() +
         object.Rotation() * Vec3((Vec2(viewport) - 0.5f) * ViewSize(viewport.z), viewport.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint({Vec2(screen) / PixelSize(), screen.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, nearPlane});
  return {origin, glm::normalize(ScreenToWorldPoint({screen, nearPlane + 100}) - origin)};
}

Mat4 Camera::ViewProjection() const {
  const Vec2 half = ViewSize() / 2.0f;
  const Mat4 projection =
      orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                   : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
  // The scale is left at 1, so that the object's own does not stretch the view.
  return projection * glm::inverse(Compose(object.Position(), object.Rotation(), Vec3(1)));
}

void Camera::Render() {
  if (target) Rendering::DrawTarget(*target, this);
}

Camera& AddMainCamera(Object& parent) {
  return parent.AddChild("Main Camera").Tagged("MainCamera").Add<Camera>();
}

}  // namespace pelora
