/*
 * Holds the paint of one nail as a bitmap and turns strokes in world coordinates into texels of
 * it. Start creates the texture and finds the colliders, so it has to run before any painting or
 * switching of colliders.
 */
#include "minigames/activities/nail_salon/nail.h"

#include "frame/log_manager.h"
#include "minigames/activities/nail_salon/polish_stroke.h"

namespace pelora {
namespace {

constexpr int kTextureWidth = 300;
constexpr float kShortestDirection = 1e-5f;

}  // namespace

void Nail::Start() {
  // Measured along the nail, which is slanted now and upright when it is painted.
  maskSize = nailSpriteMask->LocalBounds().Size() * nailSpriteMask->object.WorldScale();
  // Keeps the proportions of the sprite: one of 100 by 150 gives a texture of 300 by 450.
  const int height = int(std::nearbyint(kTextureWidth / (nailSprite->size.x / nailSprite->size.y)));
  // Gives the material a pattern texture before one has been chosen.
  SetPattern(std::make_shared<Texture>(Bitmap(1, 1)));
  baseTexture = std::make_shared<Texture>(Bitmap(kTextureWidth, height));
  baseMat->SetTexture("_Base", baseTexture);

  sphereCollider = object.Require<SphereCollider>();
  boxCollider = object.Require<BoxCollider>();
  EnableSelectionCollider();
}

Rect Nail::PaintingRect() const {
  const Vec2 center = object.Position();
  return {center - maskSize, center + maskSize};
}

// Only this nail's collider counts: its neighbours' lie in the same plane and would stop the ray short.
std::optional<Vec2> Nail::FindEdge(Vec2 from, Vec2 direction) const {
  // A direction of almost no length cannot be normalized.
  if (glm::length(direction) < kShortestDirection) return std::nullopt;
  const Ray ray{Vec3(from, object.Position().z), Vec3(glm::normalize(direction), 0)};
  const std::optional<float> distance = boxCollider->Intersect(ray);
  return distance ? std::optional<Vec2>(ray.At(*distance)) : std::nullopt;
}

bool Nail::DrawLine(Vec2 current, Vec2 previous, bool applyInLimit, float brushSize) {
  if (!brushTexture) return false;
  Bitmap& paint = baseTexture->Pixels();
  const Rect rect = PaintingRect();
  const auto texel = [&](Vec2 point) {
    // The centre of the rectangle falls on texel 150 of 300 across. Rounding down, not towards
    // zero, puts a point just outside the left edge at -1 instead of on the first texel.
    return Int2(glm::floor((point - rect.min) / rect.Size() * Vec2(paint.width, paint.height)));
  };
  if (!PaintStroke(paint, brushTexture->Pixels(), texel(previous), texel(current), applyInLimit, brushSize))
    return false;
  baseTexture->Apply();
  return true;
}

// One collider is on at a time: the sphere for choosing a nail, the box for painting it.
void Nail::SwitchColliders(bool painting) {
  sphereCollider->SetEnabled(!painting);
  boxCollider->SetEnabled(painting);
}

void Nail::PlayTutoparticleSystem() {
  if (!tuto_particleSystem) return LogManager::Log("tuto_particleSystem is null", LogType::ERROR);
  tuto_particleSystem->Clear();
  tuto_particleSystem->Play();
}

}  // namespace pelora
