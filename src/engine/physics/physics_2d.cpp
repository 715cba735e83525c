/*
 * Runs the 2D step and raises the touch events. Each step sets the last list of touches aside,
 * lets World2D simulate, and gathers solid contacts and trigger overlaps into a new list. A pair
 * found only in the old list exits, and a pair found only in the new one enters.
 */
#include "engine/physics/physics_2d.h"

#include "engine/core/run_static.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/world_2d.h"

namespace pelora::Physics2D {
namespace {

struct Placed {
  Collider2D* collider;
  const Body2D* body;
  Shape2D shape;
  Rect extent;
};

struct State {
  Vec2 gravity = Physics::kGravity;
  std::unique_ptr<World2D> world;  // Made for the first body.
  std::vector<Touch2D> touches, touchesBefore;
  std::vector<Placed> placed;  // Kept for its capacity.
};
RunStatic<State> state;

bool Overlap(const Placed& a, const Placed& b) {
  // The rectangles are compared first because that is cheap. One is grown so that a pair just
  // within the touching gap still reaches the exact test.
  return !a.extent.Grown(kTouchingGap).Intersection(b.extent).IsEmpty() &&
         GapBetween(a.shape, b.shape).width < kTouchingGap;
}

// Box2D's own sensors would report a step late, and never between two kinematic bodies.
void ListOverlaps(std::vector<Touch2D>& touches) {
  std::vector<Placed>& placed = state->placed;
  placed.clear();
  for (Collider2D& collider : Collider2D::Active()) {
    // Worked out once for each collider, as the loops below compare every pair.
    const Shape2D shape = collider.WorldShape();
    placed.push_back({&collider, collider.AttachedBody(), shape, shape.Extent()});
  }
  for (auto a = placed.begin(); a != placed.end(); ++a) {
    for (auto b = a + 1; b != placed.end(); ++b) {
      // Two walls both have a null body and so drop out here, as do two colliders of one body.
      if ((a->collider->isTrigger || b->collider->isTrigger) && a->body != b->body && Overlap(*a, *b)) {
        touches.push_back({a->collider, b->collider, true});
      }
    }
  }
}

// The order within a pair does not matter, so (A, B) is found as (B, A). The kind must agree: a
// collider turned into a trigger while touching gets a collision exit and a trigger enter.
bool Contains(const std::vector<Touch2D>& touches, const Touch2D& touch) {
  const Collider2D *first = touch.first.Get(), *second = touch.second.Get();
  return std::ranges::any_of(touches, [&](const Touch2D& other) {
    const Collider2D* one = other.first.Get();
    return other.isTrigger == touch.isTrigger &&
           (one == first ? other.second.Get() == second : one == second && other.second.Get() == first);
  });
}

void Raise(Event<Collider2D&> Collider2D::*event, Collider2D& first, Collider2D& second) {
  (first.*event)(second);
  (second.*event)(first);
}

void RaiseEvents(const std::vector<Touch2D>& before, const std::vector<Touch2D>& now) {
  for (const Touch2D& touch : before) {
    // A collider that was only deactivated is still there to get its exit.
    if (!touch.first || !touch.second || Contains(now, touch)) continue;
    Raise(touch.isTrigger ? &Collider2D::onTriggerExit : &Collider2D::onCollisionExit, *touch.first,
          *touch.second);
  }
  for (const Touch2D& touch : now) {
    // An earlier listener may have put one of them away: a coin is collected once.
    if (!touch.first->IsActiveAndEnabled() || !touch.second->IsActiveAndEnabled()) continue;
    if (Contains(before, touch)) continue;
    Raise(touch.isTrigger ? &Collider2D::onTriggerEnter : &Collider2D::onCollisionEnter, *touch.first,
          *touch.second);
  }
}

}  // namespace

Vec2 Gravity() { return state->gravity; }
void SetGravity(Vec2 gravity) { state->gravity = gravity; }

void Step(float seconds) {
  std::swap(state->touches, state->touchesBefore);
  state->touches.clear();
  if (Body2D::Active().empty()) {
    // The new list stays empty here, so RaiseEvents below ends whatever touches were left.
    state->world.reset();
  } else {
    if (!state->world) state->world = std::make_unique<World2D>();
    state->world->Step(seconds, state->gravity);
    state->world->ListCollisions(state->touches);
    // Reads the objects' own places, so it has to follow the world's step, which writes them.
    ListOverlaps(state->touches);
  }
  RaiseEvents(state->touchesBefore, state->touches);
}

}  // namespace pelora::Physics2D
