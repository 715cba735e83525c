/*
 * Builds the whole runner scene in code: camera, sky, floor, world, sheep, records and counters.
 * Speeds, spawn distances and the jump come from the "sheep/run" data, while sizes and places are
 * set here. The ground is at height 0, and the sheep, its shadow and its floor sensor are all
 * placed to suit that. The components are created first and linked to each other at the end.
 */
#include "minigames/score/sheep/sheep_scene.h"

#include "engine/assets/data.h"
#include "engine/physics/physics_2d.h"
#include "minigames/score/sheep/sheep_controller.h"
#include "minigames/score/sheep/sheep_records_controller.h"
#include "minigames/score/sheep/sheep_stage.h"
#include "minigames/score/sheep/sheep_ui_controller.h"
#include "widgets/particles.h"

namespace pelora {
namespace {

using namespace SheepStage;

/// Half the sheep's collider: less than its wool, so that a near miss is a miss.
constexpr Vec2 kSheepHalf{0.8f, 0.95f};

/// Keeps the camera's view `kViewWidth` wide at the path, whatever the window's shape.
class PathWidthFitter : public Component {
 protected:
  void Awake() override { LateUpdate(); }
  // Runs each frame because the window's shape can change, and once in Awake so that the first
  // frame fits too.
  void LateUpdate() override {
    auto& camera = object.Require<Camera>();
    // The field of view is vertical, so the width is first divided by the aspect. A view 20 wide,
    // an aspect of 2 and an eye 10 away give atan(0.5), about 26.6 degrees, doubled to 53.1. The
    // eye's z has to be negative.
    camera.fieldOfView = 2 * glm::degrees(std::atan(kViewWidth / 2 / camera.Aspect() / -kEye.z));
  }
};

SheepController& AddSheep(Object& scene, const Data& run) {
  // Raised by half its height so that the collider's lower edge rests on the ground; the figure is
  // lowered by as much.
  Object& object = scene.AddChild("Sheep").At(kSheepX, kSheepHalf.y);
  AddSheepFigure(object, -kSheepHalf.y);
  auto& body = object.Add<Body2D>();
  body.gravityScale = run["gravityScale"].Positive();
  body.freezeRotation = true;
  body.angularDamping = 3;
  // An upright box with its corners cut off by 0.35, listed anticlockwise from the lower left: the
  // flat underside runs from -0.45 to 0.45.
  const float x = kSheepHalf.x, y = kSheepHalf.y, cut = 0.35f;
  object.Add<PolygonCollider2D>(std::vector<Vec2>{{cut - x, -y},
                                                  {x - cut, -y},
                                                  {x, cut - y},
                                                  {x, y - cut},
                                                  {x - cut, y},
                                                  {cut - x, y},
                                                  {-x, y - cut},
                                                  {-x, cut - y}});

  auto& sheep = object.Add<SheepController>();
  sheep.maxJumpHeight = run["maxJumpHeight"].Positive();
  sheep.horizontalSpeed = run["minSpeed"].Float();

  // Reaches 0.1 above and below the feet, and is narrower than the flat underside.
  Object& sensor = object.AddChild("FloorSensor").At(0, -y);
  sensor.Add<BoxCollider2D>(Vec2(0.6f, 0.2f)).isTrigger = true;
  sheep.sheepHelper = sensor.Add<SheepHelper>();
  sheep.sheepHelper->sheepController = sheep;

  // A child of the scene and not of the sheep, or it would rise and tumble along with it.
  sheep.sheepShadow = scene.AddChild("SheepShadow").At(kSheepX, 0);
  sheep.sheepShadow->Add<SpriteRenderer>("fx/shadow", kShadow).object.drawScale = {1.15f, 0.6f};
  sheep.coinsParticleSystem = AddEffect(scene, "CoinBurst", Effect::Sparkles, kEffectScale);
  sheep.coinsParticleSystem->settings.duration = 0.1f;
  sheep.coinsParticleSystem->sortingOrder = kCoins;
  return sheep;
}

BackgroundController& AddWorld(Object& scene, const Data& run) {
  auto& world = scene.AddChild("BackgroundController").Add<BackgroundController>();
  world.minSpeed = run["minSpeed"].Positive();
  world.maxSpeed = run["maxSpeed"].Positive();
  world.coinsToReachMaxSpeed = run["coinsToReachMaxSpeed"].Positive();
  world.horizontalMinDistanceToSpawnOtherObject = run["horizontalMinDistanceToSpawnOtherObject"].Float();
  world.horizontalMaxDistanceToSpawnOtherObject = run["horizontalMaxDistanceToSpawnOtherObject"].Float();
  world.obstacleSpawnPos = world.object.AddChild("ObstacleSpawnPos");
  world.flagSpawnPos = world.object.AddChild("FlagSpawnPos").At(0, 0.55f);
  AddParallaxLayers(world);
  AddProps(world);
  return world;
}

}  // namespace

void BuildSheepRunner(Object& scene) {
  const Data run = Data::Load("sheep/run");
  // SheepController takes its gravity from here when it awakes, and works out its jumps from it.
  Physics2D::SetGravity(Physics::kGravity);
  AddMainCamera(scene).object.At(kEye).Add<PathWidthFitter>();
  AddSky(scene);
  // Two high and centred at -1, so that its top is at 0. The tag is the one the floor sensor looks
  // for.
  scene.AddChild("Floor").Tagged("Floor").At(0, -1).Add<BoxCollider2D>(Vec2(3 * kViewWidth, 2));

  BackgroundController& world = AddWorld(scene, run);
  SheepController& sheep = AddSheep(scene, run);
  auto& records = scene.AddChild("RecordsController").Add<SheepRecordsController>();
  SheepUIController& hud = AddHud(scene);

  // These four refer to one another in circles, so they can be linked only once all of them exist.
  world.sheepController = sheep;
  world.sheepUIController = hud;
  world.sheepRecordsController = sheep.sheepRecordController = hud.recordsController = records;
  sheep.backgroundController = hud.backgroundController = records.backgroundcontroller = world;
}

}  // namespace pelora
