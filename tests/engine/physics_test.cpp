/*
 * Runs small physics scenes frame by frame and checks what ray and shape queries, bodies and
 * contact events report. Each test begins in an empty scene, puts its objects straight into it,
 * and then steps the game or waits until a body sleeps. Contact events of watched colliders are
 * appended to one string, so a single comparison covers both which events came and in what order.
 */
#include "engine/core/time.h"
#include "engine/physics/physics_2d.h"
#include "support/play.h"

namespace pelora {
namespace {

class PhysicsTest : public PlayTest {
 protected:
  void SetUp() override {
    StartWith([](Object&) {});
  }

  static Object& Put(std::string name, Vec3 position) {
    return Scenes::Active().AddChild(std::move(name)).At(position);
  }

  /// Its top is at height 0.
  static Collider2D& AddFloor() { return Put("Floor", {0, -1, 0}).Add<BoxCollider2D>(Vec2(40, 2)); }

  // With the default circle a ball at rest on the floor has its centre at 0.5, and the heights
  // expected below build on that.
  static Body2D& AddBall(Vec3 position) {
    Object& ball = Put("Ball", position);
    ball.Add<CircleCollider2D>();
    return ball.Add<Body2D>();
  }

  /// Notes what the collider meets and leaves.
  void Watch(Collider2D& collider) {
    const std::pair<Event<Collider2D&>*, const char*> events[] = {{&collider.onTriggerEnter, "enter"},
                                                                  {&collider.onTriggerExit, "exit"},
                                                                  {&collider.onCollisionEnter, "bump"},
                                                                  {&collider.onCollisionExit, "part"}};
    for (const auto& [event, verb] : events) {
      // The verb is copied into the listener because the array it is bound to is gone when Watch
      // returns.
      event->Add(collider, [this, verb = verb](Collider2D& other) {
        story += fmt::format("{} {}, ", verb, other.object.name);
      });
    }
  }

  std::string story;
};

// The box spans z from 9 to 11. The sphere's radius of 0.5 is doubled by the object's scale, so
// its near side is at 4. The ray's direction has length 7, yet distances come out in world units,
// nearest first.
TEST_F(PhysicsTest, RaysMeetCollidersWhereTheyAreNow) {
  Object& box = Put("Box", {0, 0, 10});
  box.Add<BoxCollider>(Vec3(2, 2, 2));
  Object& ball = Put("Ball", {0, 0, 5}).Scaled(2);
  ball.Add<SphereCollider>(0.5f);
  ball.layer = 3;
  const Ray ahead{Vec3(0), {0, 0, 7}};

  const std::vector<RayHit> hits = Physics::RaycastAll(ahead);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(&hits[0].collider->object, &ball);
  EXPECT_EQ(hits[0].point, Vec3(0, 0, 4));
  EXPECT_EQ(hits[1].distance, 9);
  // The mask leaves out layer 3, the ball's, so the box behind it is the first hit.
  EXPECT_EQ(Physics::Raycast(ahead, kAnyDistance, ~MaskOf(3))->distance, 9);
  EXPECT_FALSE(Physics::Linecast(Vec3(0), {0, 0, 3.9f}));
  EXPECT_FALSE(Physics::Raycast({Vec3(0), Vec3(0)}));
  EXPECT_FALSE(Physics::Raycast({Vec3(0), {0, 0, -1}}));
  EXPECT_EQ(Physics::Raycast({ball.Position(), {0, 0, 1}})->distance, 4) << "a ray leaves what it begins in";

  ball.SetActive(false);
  // At x = 1.3 the ray misses the box, whose half width is 1. Turned by 45 degrees its corner
  // reaches 1.41 and is hit, and with a z scale of 0 the box is a flat sheet at z = 10.
  const Ray beside{{1.3f, 0, 0}, {0, 0, 1}};
  EXPECT_FALSE(Physics::Raycast(beside));
  box.Turned(45).localScale.z = 0;
  EXPECT_NEAR(Physics::Raycast(beside).value().distance, 10, 1e-4f);
  box.Require<BoxCollider>().SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(ahead));
}

// In one second the balloon covers its velocity once and the stone falls 9.81 / 2 = 4.9. The
// second step runs at time scale 0 and must add nothing to either.
TEST_F(PhysicsTest, ABodyFliesByItsVelocityInScaledTime) {
  Body& balloon = Put("Balloon", Vec3(0)).Add<Body>();
  balloon.velocity = {0, 10, 2};
  Body& stone = Put("Stone", Vec3(0)).Add<Body>();
  stone.useGravity = true;
  game->Step(1);
  Time::SetScale(0);
  game->Step(1);
  EXPECT_LT(glm::distance(balloon.object.Position(), Vec3(0, 10, 2)), 0.2f);
  EXPECT_NEAR(stone.object.Position().y, -4.9f, 0.2f);
}

// In the plane the z of 37 plays no part. The disc has radius 2 and spans x from 8 to 12. The
// wedge has corners (5, -1), (7, 1) and (7, -1), so its slope crosses y = 0 at x = 6.
TEST_F(PhysicsTest, ShapesAreCastAndOverlappedInThePlane) {
  Collider2D& disc = Put("Disc", {10, 0, 37}).Scaled(2).Add<CircleCollider2D>(1.0f);
  Collider2D& wedge =
      Put("Wedge", {5, 0, 0}).Add<PolygonCollider2D>(std::vector<Vec2>{{0, -1}, {2, 1}, {2, -1}});
  wedge.object.layer = 1;

  EXPECT_EQ(Physics2D::Overlap(Shape2D::Point({11.9f, 0})), &disc);
  // This point is within the wedge's bounding box but above its slope, so the real outline has to
  // be tested.
  EXPECT_EQ(Physics2D::Overlap(Shape2D::Point({5.5f, 0.5f})), nullptr);
  EXPECT_EQ(Physics2D::OverlapAll(Shape2D::Box({7.5f, 0}, Vec2(1.2f))).size(), 2u);

  // Each row holds a shape and its distances to the wedge and the disc. The box meets the slope
  // with its lower right corner, at (5.5, -0.5), after 5 units. The circle touches it when its
  // centre is 0.5 away at right angles, which is 0.5 times the root of 2 along x. The last point
  // begins inside the wedge and reports 0, where a 3D ray would pass over it.
  const std::tuple<Shape2D, float, float> casts[] = {
      {Shape2D::Point({0, 0}), 6, 8},
      {Shape2D::Box({0, 0}, Vec2(1)), 5, 7.5f},
      {Shape2D::Circle({0, 0}, 0.5f), 6 - 0.5f * std::sqrt(2.0f), 7.5f},
      {Shape2D::Point({6.5f, 0}), 0, 1.5f},
  };
  for (const auto& [shape, toWedge, toDisc] : casts) {
    const std::vector<Hit2D> hits = Physics2D::CastAll(shape, {3, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &wedge);
    EXPECT_NEAR(hits[0].distance, toWedge, 0.001f);
    EXPECT_NEAR(hits[1].distance, toDisc, 0.001f);
  }
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, kAnyDistance, MaskOf(0))->collider, &disc);
  EXPECT_FALSE(Physics2D::Raycast({0, 2.01f}, {1, 0}));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
  EXPECT_FALSE(Physics2D::Linecast({0, 0}, {5.9f, 0}));
}

TEST_F(PhysicsTest, AJumpReachesItsHeightAndTheFeetFeelTheFloor) {
  AddFloor();
  Body2D& sheep = AddBall({0, 0.5f, 3});
  sheep.gravityScale = 2;
  // The feet are a child of the ball, so a rolling ball would carry them away from its underside.
  sheep.freezeRotation = true;
  Collider2D& feet = sheep.object.AddChild("Feet").At(0, -0.5f).Add<BoxCollider2D>(Vec2(0.2f));
  feet.isTrigger = true;
  Watch(feet);
  Watch(sheep.object.Require<Collider2D>());
  ASSERT_TRUE(WaitUntil([&] { return sheep.IsSleeping(); }));
  game->Step(1);
  // Two seconds or more of rest add no further events: each contact is told once, when it begins.
  // The exchange empties the story for the jump.
  EXPECT_EQ(std::exchange(story, ""), "bump Floor, enter Floor, ");

  // The speed for height h is the root of 2 * g * h, here with g doubled by gravityScale and h =
  // 4, so the centre rises from 0.5 to 4.5. Setting the velocity also wakes the body.
  sheep.velocity = {0, std::sqrt(2 * 2 * 9.81f * 4)};
  EXPECT_FALSE(sheep.IsSleeping());
  ASSERT_TRUE(WaitUntil([&] { return sheep.velocity.y <= 0; }));
  EXPECT_LT(glm::distance(sheep.object.Position(), Vec3(0, 4.5f, 3)), 0.15f);
  ASSERT_TRUE(WaitUntil([&] { return sheep.IsSleeping(); }));
  EXPECT_EQ(story, "exit Floor, part Floor, bump Floor, enter Floor, ");
}

// The sheep sleeps while a kinematic cart carries three triggers through it. The listener switches
// off the coin, which still gives an exit, and destroys the bubble, which gives none.
TEST_F(PhysicsTest, MovingTriggersReachASleeperAndListenersMayRemoveThings) {
  AddFloor();
  Body2D& sheep = AddBall({0, 0.5f, 0});
  Collider2D& fleece = sheep.object.Require<Collider2D>();
  ASSERT_TRUE(WaitUntil([&] { return sheep.IsSleeping(); }));
  Watch(fleece);
  fleece.onTriggerEnter.Add(fleece, [](Collider2D& other) {
    if (other.object.name == "Coin") other.object.SetActive(false);
    if (other.object.name == "Bubble") other.object.Destroy();
  });

  Object& cart = Put("Cart", {3, 0.5f, 0});
  cart.Add<Body2D>(Body2D::Kind::Kinematic).velocity = {-6, 0};
  for (const char* name : {"Coin", "Bubble", "Fence"}) {
    // The child count is read before the child is added, so the three stand at 0, 2 and 4 along
    // the cart.
    const float x = 2.0f * float(cart.ChildCount());
    cart.AddChild(name).At(x, 0).Add<BoxCollider2D>().isTrigger = true;
  }
  game->Step(2);
  EXPECT_EQ(story, "enter Coin, exit Coin, enter Bubble, enter Fence, exit Fence, ");
  EXPECT_EQ(sheep.object.Position().x, 0);

  // The fence now starts at x = 4 and moves 2 units a second for two seconds, ending where the
  // sheep stood.
  cart.At(0, 0.5f).Require<Body2D>().velocity = {-2, 0};
  cart.Require("Fence").Require<Collider2D>().isTrigger = false;
  game->Step(2);
  EXPECT_LT(sheep.object.Position().x, -0.9f) << "a fence made solid pushes";
}

TEST_F(PhysicsTest, APileSleepsAndFollowsWhatTheGameDoesToIt) {
  Collider2D& floor = AddFloor();
  Body2D &lower = AddBall({0, 1, 0}), &upper = AddBall({0, 3, 0});
  // The first short step gives a change time to wake the body. Without it the wait could end at
  // once on the sleep from before. The last second shows that the height holds.
  const auto settlesAt = [&](float height) {
    game->Step(0.1f);
    EXPECT_TRUE(WaitUntil([&] { return upper.IsSleeping(); }));
    game->Step(1);
    EXPECT_NEAR(upper.object.Position().y, height, 0.04f);
  };
  settlesAt(1.5f);
  lower.object.SetActive(false);
  // A push on a switched-off body must leave nothing behind: when the ball is switched on again
  // further down, it has to land straight below x = 10.
  lower.AddImpulse({50, 0});
  settlesAt(0.5f);
  for (const float scale : {0.0f, 3.0f}) {
    floor.object.localScale.x = scale;  // A shape without an inside must not bring Box2D down.
    game->Frame();
  }
  // Doubled, the ball has radius 1 and rests with its centre at 1. Lowering the floor by 2 then
  // brings it to -1.
  upper.object.Scaled(2);
  settlesAt(1);
  floor.object.localPosition.y -= 2;
  settlesAt(-1);
  lower.object.At(10, 5).SetActive(true);
  game->Step(3);
  EXPECT_LT(glm::distance(lower.object.Position(), Vec3(10, -1.5f, 0)), 0.04f);

  upper.mass = 2;
  // An impulse of 6 on a mass of 2 gives a speed of 3, of which rolling leaves 2.
  upper.AddImpulse({6, 0});
  game->Step(1);
  EXPECT_NEAR(upper.velocity.x, 2, 0.1f) << "a sliding disc rolls on at two thirds of its speed";
  // Rolling to the right turns clockwise, hence the negative angle. Pure rolling over 2 units at
  // radius 1 would give about 115 degrees, but the disc slides at first and turns less.
  EXPECT_NEAR(DeltaAngle(EulerAngles(upper.object.Rotation()).z, -100), 0, 15);
}

}  // namespace
}  // namespace pelora
