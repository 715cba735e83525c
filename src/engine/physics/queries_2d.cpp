// Questions go to the colliders themselves rather than to the simulation, which knows only where things were
// at the last step. A scene has a few dozen.
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_2d.h"

namespace pelora {
namespace {

using Corners = std::array<b2Vec2, Shape2D::kMaxPoints>;

// The proxy keeps a pointer to the corners and does not copy them, so they must outlive the
// distance call.
void Describe(const Shape2D& shape, Corners& corners, b2DistanceProxy& proxy) {
  std::ranges::transform(shape.Points(), corners.begin(), ToBox2D);
  proxy.Set(corners.data(), shape.count, shape.radius);
}

/// Moves the shape as far as it surely can go, again and again, until it touches or moves away.
std::optional<Hit2D> Slide(Shape2D shape, Vec2 direction, float maxDistance, Collider2D& collider) {
  // A bound on the work: a slide that has not settled by then counts as no hit.
  constexpr int kMostMoves = 32;
  const Shape2D target = collider.WorldShape();
  float distance = 0;
  // The limit is checked after each advance, so a touch beyond it is never reported. With a limit
  // of 0 the first round still runs, which is all that the overlap queries need.
  for (int move = 0; move < kMostMoves && distance <= maxDistance; ++move) {
    const Gap2D gap = GapBetween(shape, target);
    if (gap.width < kTouchingGap) return Hit2D{&collider, distance, gap.onSecond};
    // The cosine between the direction and the way to the nearest point. All of the target lies
    // behind the line through that point, square to the gap, so going as far as this line cannot
    // overshoot. A gap of 3 with a cosine of 0.6 allows an advance of 5.
    const float approach = glm::dot(direction, gap.onSecond - gap.onFirst) / gap.width;
    // Moving away or alongside never closes the gap. A zero direction ends here as well, after its
    // one test for overlap.
    if (approach < 1e-6f) break;
    const float advance = gap.width / approach;
    for (Vec2& point : shape.points) point += direction * advance;
    distance += advance;
  }
  return std::nullopt;
}

void ForEachHit(const Shape2D& shape, Vec2 direction, float maxDistance, LayerMask layers, auto&& visit) {
  // Zero is kept as it is, since normalizing it would divide by zero and the overlap queries pass
  // it on purpose.
  if (direction != Vec2(0)) direction = glm::normalize(direction);
  for (Collider2D& collider : Collider2D::Active()) {
    if (!(layers & MaskOf(collider.object.layer))) continue;
    if (const std::optional<Hit2D> hit = Slide(shape, direction, maxDistance, collider)) visit(*hit);
  }
}

}  // namespace

Gap2D GapBetween(const Shape2D& first, const Shape2D& second) {
  Corners firstCorners, secondCorners;
  b2DistanceInput input;
  Describe(first, firstCorners, input.proxyA);
  Describe(second, secondCorners, input.proxyB);
  // Both shapes are in world coordinates already.
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  // Makes circles count by their rims: radii of 0.5 and 1 with centres 3 apart leave a gap of 1.5.
  input.useRadii = true;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return {output.distance, FromBox2D(output.pointA), FromBox2D(output.pointB)};
}

Collider2D* Physics2D::Overlap(const Shape2D& shape, LayerMask layers) {
  const std::optional<Hit2D> hit = Cast(shape, Vec2(0), 0, layers);
  return hit ? hit->collider : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapAll(const Shape2D& shape, LayerMask layers) {
  std::vector<Collider2D*> colliders;
  ForEachHit(shape, Vec2(0), 0, layers, [&](const Hit2D& hit) { colliders.push_back(hit.collider); });
  return colliders;
}

std::optional<Hit2D> Physics2D::Cast(const Shape2D& shape, Vec2 direction, float maxDistance,
                                     LayerMask layers) {
  std::optional<Hit2D> nearest;
  ForEachHit(shape, direction, maxDistance, layers, [&](const Hit2D& hit) {
    if (!nearest || hit.distance < nearest->distance) nearest = hit;
  });
  return nearest;
}

std::vector<Hit2D> Physics2D::CastAll(const Shape2D& shape, Vec2 direction, float maxDistance,
                                      LayerMask layers) {
  std::vector<Hit2D> hits;
  ForEachHit(shape, direction, maxDistance, layers, [&](const Hit2D& hit) { hits.push_back(hit); });
  // Stable, so that hits at equal distance, such as several overlaps at 0, stay in the order the
  // colliders were made.
  std::ranges::stable_sort(hits, {}, &Hit2D::distance);
  return hits;
}

}  // namespace pelora
