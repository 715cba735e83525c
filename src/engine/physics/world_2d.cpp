/*
 * Mirrors the scene's active bodies and solid colliders in a Box2D world, steps it and copies the
 * outcome back. Movers pair a Body2D with its simulated body, solids pair a collider with its
 * fixture, and colliders without a body share one static body. Between steps the scene has the
 * say: places, velocities and settings are read anew each time, and a fixture is rebuilt only when
 * its shape or its holder changes. ListCollisions then reads the contacts the step has left.
 */
#include "engine/physics/world_2d.h"

#include <box2d/box2d.h>

#include "engine/physics/box2d_bridge.h"
#include "engine/scene/object.h"

namespace pelora {
namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 6;

/// About the screen's axis, in radians.
float AngleOf(const Object& object) {
  // Follows where the object's right side points within the plane, so a tilt out of it does not
  // count as a turn. The answer lies between -pi and pi.
  const Vec3 right = object.Rotation() * Vec3(1, 0, 0);
  return std::atan2(right.y, right.x);
}

/// But for the rounding that comes of seeing a shape from a moving body.
bool IsSame(const Shape2D& a, const Shape2D& b) {
  // Without this leeway fixtures would be rebuilt at nearly every step. Slow growth is not lost,
  // because the comparison is with the shape the fixture was built from, and small changes add up.
  constexpr float kRounding = 0.002f;
  return std::abs(a.radius - b.radius) < kRounding &&
         std::ranges::equal(a.Points(), b.Points(),
                            [](Vec2 p, Vec2 q) { return glm::distance(p, q) < kRounding; });
}

/// Box2D aborts on a polygon without an inside, which is what an object that grows from nothing begins as.
bool HasInside(const Shape2D& shape) {
  constexpr float kThinnest = 2 * b2_linearSlop;
  if (shape.count == 1) return shape.radius > kThinnest;
  // Looks for a triangle among the points that is neither too short nor too flat. Each pair is
  // tried both ways round, so the points may run in either direction.
  for (const Vec2 from : shape.Points()) {
    for (const Vec2 to : shape.Points()) {
      const float base = glm::distance(from, to);
      const auto standsOff = [&](Vec2 tip) {
        // The cross product is base times height: over a base of 2, a tip standing off by 0.5
        // gives 1.
        return b2Cross(ToBox2D(to - from), ToBox2D(tip - from)) > kThinnest * base;
      };
      if (base > kThinnest && std::ranges::any_of(shape.Points(), standsOff)) return true;
    }
  }
  return false;
}

b2Fixture* AddFixture(b2Body& body, const Shape2D& shape) {
  if (shape.count == 1) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(shape.points[0]);
    circle.m_radius = shape.radius;
    // A density of 1 makes the mass equal the area, which SetMass later brings to the body's own.
    return body.CreateFixture(&circle, 1);
  }
  std::array<b2Vec2, Shape2D::kMaxPoints> corners;
  std::ranges::transform(shape.Points(), corners.begin(), ToBox2D);
  b2PolygonShape polygon;
  polygon.Set(corners.data(), shape.count);
  return body.CreateFixture(&polygon, 1);
}

/// Keeps the spread of the mass that the fixtures give.
void SetMass(b2Body& body, float mass) {
  if (body.GetType() != b2_dynamicBody || body.GetMass() == mass || !(mass > 0)) return;
  b2MassData data;
  body.GetMassData(&data);
  // The resistance to turning shrinks or grows with the mass: from a mass of 4 and an inertia of
  // 2, a mass of 1 leaves 0.5.
  if (data.mass > 0) data.I *= mass / data.mass;
  data.mass = mass;
  body.SetMassData(&data);
}

}  // namespace

World2D::World2D() : world({0, 0}) {
  // A default definition is a static body at the origin, so for walls local and world points are
  // the same.
  const b2BodyDef fixed;
  walls = world.CreateBody(&fixed);
}

void World2D::Step(float seconds, Vec2 gravity) {
  // Sleeping bodies are not simulated and would hang where they are under the new gravity.
  if (FromBox2D(world.GetGravity()) != gravity) WakeAll();
  world.SetGravity(ToBox2D(gravity));
  RemoveWhatIsGone();
  // Bodies come before colliders: a shape is stored as its body sees it, and against a body not
  // yet moved it would look changed.
  for (Body2D& body : Body2D::Active()) ReadFromScene(body);
  for (Collider2D& collider : Collider2D::Active()) {
    if (!collider.isTrigger) ReadFromScene(collider);
  }
  // Box2D works the mass out again whenever a fixture comes or goes, so this must follow all such
  // changes.
  for (const Moving& moving : movers) SetMass(*moving.simulated, moving.body->mass);

  world.Step(seconds, kVelocityIterations, kPositionIterations);
  for (Moving& moving : movers) WriteToScene(moving, seconds);
}

void World2D::ListCollisions(std::vector<Touch2D>& touches) {
  const auto colliderOf = [](b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
  };
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    // The list also holds pairs whose bounding boxes meet while the shapes do not.
    if (!contact->IsTouching()) continue;
    touches.push_back({colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB())});
  }
}

void World2D::RemoveWhatIsGone() {
  // Fixtures go before bodies, because destroying a body frees its fixtures and would leave the
  // solids pointing at nothing.
  std::erase_if(solids, [&](const Solid& solid) {
    const Collider2D* collider = solid.collider.Get();
    b2Body* holder = solid.fixture->GetBody();
    if (collider && collider->IsActiveAndEnabled() && !collider->isTrigger) {
      Body2D* body = collider->AttachedBody();
      // A collider that now belongs to another body, or to none, loses its fixture here and gets a
      // new one when the colliders are read.
      if (holder == (body ? MovingOf(*body).simulated : walls)) return false;
    }
    holder->DestroyFixture(solid.fixture);
    return true;
  });
  std::erase_if(movers, [&](const Moving& moving) {
    if (moving.body && moving.body->IsActiveAndEnabled()) return false;
    world.DestroyBody(moving.simulated);
    return true;
  });
}

// The reference points into a vector and holds only until a call adds another body.
World2D::Moving& World2D::MovingOf(Body2D& body) {
  const auto found = std::ranges::find(movers, &body, [](const Moving& moving) { return moving.body.Get(); });
  if (found != movers.end()) return *found;
  // The new entry's place and angle are zero, just where its simulated body stands, so the first
  // read moves it only if the object is elsewhere.
  const b2BodyDef atOrigin;
  return movers.emplace_back(body, world.CreateBody(&atOrigin));
}

void World2D::ReadFromScene(Body2D& body) {
  Moving& moving = MovingOf(body);
  b2Body& simulated = *moving.simulated;
  simulated.SetType(body.kind == Body2D::Kind::Dynamic ? b2_dynamicBody : b2_kinematicBody);
  simulated.SetFixedRotation(body.freezeRotation);
  simulated.SetLinearDamping(body.damping);
  simulated.SetAngularDamping(body.angularDamping);
  // A sleeping body would not notice that its gravity has changed.
  if (simulated.GetGravityScale() != body.gravityScale) simulated.SetAwake(true);
  simulated.SetGravityScale(body.gravityScale);

  const Vec2 position = body.object.Position();
  const float angle = AngleOf(body.object);
  // Compared exactly, since the stored values were read back from the object itself: any
  // difference means that it was moved from outside the step.
  if (position != moving.position || angle != moving.angle) {
    simulated.SetTransform(ToBox2D(position), angle);
    simulated.SetAwake(true);
    body.secondsAtRest = 0;
  }
  // These wake the body unless they are zero.
  simulated.SetLinearVelocity(ToBox2D(body.velocity));
  simulated.SetAngularVelocity(body.freezeRotation ? 0 : glm::radians(body.angularVelocity));
  // Taking the force also clears it, so it acts for one step. The test for zero keeps an idle body
  // from being woken each time.
  if (body.force != Vec2(0)) simulated.ApplyForceToCenter(ToBox2D(std::exchange(body.force, Vec2(0))), true);
}

void World2D::ReadFromScene(Collider2D& collider) {
  Body2D* body = collider.AttachedBody();
  b2Body& holder = body ? *MovingOf(*body).simulated : *walls;
  Shape2D shape = collider.WorldShape();
  // Seen from its body, a shape stays the same however the body moves, which is what lets the
  // fixture be kept.
  for (Vec2& point : shape.points) point = FromBox2D(holder.GetLocalPoint(ToBox2D(point)));

  auto solid = std::ranges::find(solids, &collider, [](const Solid& other) { return other.collider.Get(); });
  if (solid != solids.end() && !IsSame(solid->shape, shape)) {
    holder.DestroyFixture(solid->fixture);
    solids.erase(solid);
    solid = solids.end();
  }
  if (solid == solids.end()) {
    // Nothing is recorded for a shape this thin, so it is tried again at each step and turns solid
    // once it has grown.
    if (!HasInside(shape)) return;
    solid = solids.insert(solid, {collider, AddFixture(holder, shape), shape});
    solid->fixture->GetUserData().pointer = reinterpret_cast<uintptr_t>(&collider);
    // A wall wakes nobody by itself.
    body ? holder.SetAwake(true) : WakeAll();
  }
  solid->fixture->SetFriction(collider.friction);
  solid->fixture->SetRestitution(collider.bounciness);
}

void World2D::WriteToScene(Moving& moving, float seconds) {
  Body2D& body = *moving.body;
  Object& object = body.object;
  const b2Body& simulated = *moving.simulated;
  body.velocity = FromBox2D(simulated.GetLinearVelocity());
  body.angularVelocity = glm::degrees(simulated.GetAngularVelocity());
  // Only the linear speed counts. At steps of 0.02 seconds, half a second of rest takes 25 slow
  // steps in a row, and one faster step starts the count over.
  body.secondsAtRest = glm::length(body.velocity) <= body.sleepSpeed ? body.secondsAtRest + seconds : 0;

  if (simulated.IsAwake()) {
    // The simulation knows no depth, so the object keeps its own z.
    object.SetPosition(Vec3(FromBox2D(simulated.GetPosition()), object.Position().z));
    // Only the difference is applied, on top of the present rotation, so a tilt out of the plane
    // survives. Whole turns do no harm: 190 degrees against -170 gives 360, which is no turn.
    const float turn = glm::degrees(simulated.GetAngle() - AngleOf(object));
    if (body.angularVelocity != 0) object.SetRotation(glm::normalize(Euler(0, 0, turn) * object.Rotation()));
  }
  // Read back from the object and not from the simulation, so that rounding on the way does not
  // pass for a move at the next step.
  moving.position = object.Position();
  moving.angle = AngleOf(object);
}

void World2D::WakeAll() {
  for (const Moving& moving : movers) moving.simulated->SetAwake(true);
}

}  // namespace pelora
