/*
 * Slides the world past the sheep, measures distance and time, and sends out obstacles and coins.
 * Start prepares the pool and the first distances, and WaitBeforeRun starts the world clock and
 * then the scrolling once the sheep runs. Update advances the counters by that clock and decides
 * what to send; FixedUpdate recycles layers and obstacles. Things on the path move by their own
 * velocity, so a new speed has no effect on them until ResumeAll passes it on. Death stops the
 * routines, the clock and the scrolling together.
 */
#include "minigames/score/sheep/background_controller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/custom_tween.h"
#include "minigames/score/sheep/obstacle_pool.h"
#include "minigames/score/sheep/parallax_layer.h"
#include "minigames/score/sheep/sheep_controller.h"
#include "minigames/score/sheep/sheep_ui_controller.h"
#include "minigames/score/sheep/view_rectangle.h"

namespace pelora {
namespace {

constexpr float kWaitBeforeRun = 3;
/// The least time between two obstacles that carry coins.
constexpr float timeToSpawnCoins = 0.5f;
/// A ramp counts frames rather than time, so that a stall never makes the speed jump.
constexpr float kRampPerCoin = 0.3f, kRampPerFrame = 1.0f / 60;

}  // namespace

// Both are defined here because the header only declares the layer and the pool, and destroying
// the vector and the unique_ptr needs their full types.
BackgroundController::BackgroundController() = default;
BackgroundController::~BackgroundController() = default;

void BackgroundController::Start() {
  cam = Camera::Main();
  for (ParallaxLayer& layer : parallaxLayers) layer.Init(*cam);
  obstaclePool = std::make_unique<ObstaclePool>(*this, *cam, *obstacleSpawnPos);

  playerFlightTime = sheepController->GetFlightTime();
  speed = minSpeed;
  // The flight time and the speed must be set by now, or the jump would be 0. A flight of 0.5 at
  // speed 6 gives a jump of 3, and the first obstacle then comes at 13.2 to 24 metres.
  const float jump = MinJumpHorizontalDistance();
  EngineLog::Info("MinJumpHorizontalDistance: {}", jump);
  distanceToSpawnObject = 2 * (jump + Random::Range(1.2f * jump, 3 * jump));
  EngineLog::Info("Obstacle Invoked. Distance: {}", distanceToSpawnObject);

  SheepController::onDeath->Add(*this, [this](float distance) { OnPlayerDeath(distance); });
  StartRoutine(WaitBeforeRun());
  SetUpMarkers();
  obstaclePool->GetStarsLine(
      {sheepController->object.Position().x + 2 * jump, 0, obstacleSpawnPos->Position().z});
  EngineLog::Info("HandTuto: {}", hasShownHandTuto);
  AudioManager::PlayMusic(MusicID::ACTIVITY);
  CustomInputManager::inputAllowed = true;
}

Routine BackgroundController::WaitBeforeRun() {
  co_await CustomTween::Play(kWaitBeforeRun, [](float) {});
  timeScale = 1;
  sheepController->Activate();
  co_await Until([&] { return sheepController->IsRuning(); });
  ResumeAll();
}

void BackgroundController::Update() {
  const float seconds = Time::Delta() * timeScale;
  meters += speed * seconds;
  metersToShowGoal += speed * seconds;
  timePlaying += seconds;
  // Uses the engine's time without the world's scale, so the wait before the run already counts
  // toward the coins.
  counterToSpawnCoins += Time::Delta();

  // Whatever was sent out now would roll on alone through a world that has stopped.
  if (timeScale == 0) return;
  if (meters > distanceToSpawnObject) SpawnObstacle();
  CheckFlags();
  CheckGoal();
}

void BackgroundController::FixedUpdate() {
  UpdateParallax();
  UpdateObstacles();
}

void BackgroundController::UpdateParallax() {
  for (ParallaxLayer& layer : parallaxLayers) layer.Recycle();
}

void BackgroundController::UpdateObstacles() { obstaclePool->Update(); }

void BackgroundController::SpawnObstacle() {
  const bool coinsAreDue = counterToSpawnCoins >= timeToSpawnCoins;
  if (coinsAreDue) {
    counterToSpawnCoins = 0;
    EngineLog::Info("Coins invoked");
  }
  const float jump = MinJumpHorizontalDistance();
  // This is a mark on the total distance, not a gap, so it is added to. With a jump of 3 and a
  // last obstacle 2 wide, the mark moves on by 11 to 17 metres, plus the random extra below.
  distanceToSpawnObject += 2 * jump + lastObstacleDistance + Random::Range(jump, 3 * jump);
  distanceToSpawnObject +=
      Random::Range(horizontalMinDistanceToSpawnOtherObject, horizontalMaxDistanceToSpawnOtherObject);
  // The pool may have nothing to give. The mark has moved on already, so the next try comes at the
  // next distance and not in the next frame.
  if (const Obstacle* placed = obstaclePool->GetObstacle(jump / 2, coinsAreDue)) {
    lastObstacleDistance = placed->GetSize().x;
  }
  EngineLog::Info("Obstacle Invoked. Distance: {}", distanceToSpawnObject);
}

void BackgroundController::AddCoin() {
  // With speeds from 5 to 10 and 50 coins to the maximum, the tenth coin aims for 6. Coins beyond
  // the fiftieth leave the target at 10.
  speedToReach = Lerp(minSpeed, maxSpeed, Clamp01(float(++coinsAmount) / coinsToReachMaxSpeed));
  if (!ramp.IsRunning()) {
    counterToUpdateSpeed = 0;
    timeToUpdateSpeed = kRampPerCoin;
    previousSpeed = speed;
    ramp = StartRoutine(RampSpeed());
    return;
  }
  // The ramp grows longer and higher, and goes on from where the present speed lies on it.
  timeToUpdateSpeed += kRampPerCoin;
  const float rise = speedToReach - previousSpeed;
  // Finds the point on the new ramp where the present speed lies, so the speed does not jump. From
  // 5, now at 5.5 and aiming for 7, a quarter is done: a ramp of 0.6 goes on from 0.15. A rise of
  // 0 would divide by zero.
  counterToUpdateSpeed = rise == 0 ? 0 : timeToUpdateSpeed * Clamp01((speed - previousSpeed) / rise);
}

Routine BackgroundController::RampSpeed() {
  while (counterToUpdateSpeed < timeToUpdateSpeed) {
    counterToUpdateSpeed += kRampPerFrame;
    speed = Lerp(previousSpeed, speedToReach, Clamp01(counterToUpdateSpeed / timeToUpdateSpeed));
    ResumeAll();
    co_await NextFrame();
  }
}

void BackgroundController::ResumeAll() {
  ScrollScenery(speed);
  obstaclePool->ResumeObstacles();
}

void BackgroundController::ScrollScenery(float worldSpeed) {
  for (ParallaxLayer& layer : parallaxLayers) layer.SetSpeed(worldSpeed);
  // Only the current goal is steered, as one banner at most is out at a time. The checked access
  // throws if there are no goals.
  for (const Ref<Object>& marker : {lastDeadMetersFlag, recordMetersScoreFlag, goals.at(goalIndex)}) {
    marker->Require<Body2D>().velocity = {-worldSpeed, 0};
  }
}

void BackgroundController::FreezeForHandTuto() {
  // Remembers that the engine's clock was stopped from here, so that EndHandTuto and OnDestroy
  // restart it only in that case.
  frozen = true;
  timeScale = 0;
  Time::SetScale(0);
  sheepUIController->handTemplate->SetActive(true);
}

void BackgroundController::EndHandTuto() {
  // Set before the early return, so that a call made before the hand has appeared also keeps it
  // away.
  hasShownHandTuto = true;
  if (!std::exchange(frozen, false)) return;
  timeScale = 1;
  Time::SetScale(1);
  sheepUIController->handTemplate->SetActive(false);
}

void BackgroundController::OnDestroy() {
  // The scene may be left under the hand, and the next one must not inherit a stopped clock.
  if (frozen) Time::SetScale(1);
}

void BackgroundController::OnPlayerDeath(float) {
  EngineLog::Info("STOOOOOOOOOOOOOP");
  timeScale = 0;
  // Routines go first: a ramp still running would call ResumeAll in the next frame and set the
  // world moving again.
  StopAllRoutines();
  ScrollScenery(0);
  obstaclePool->StopObstacles();
  obstaclePool->SolidificateActiveObstacles();
}

void BackgroundController::PositioningTheGoodSheep() {
  Object& sheep = sheepController->object;
  Vec3 position = sheep.Position();
  // The view is taken at the sheep's own depth. With the left edge at -10 and a sheep 2 wide, x
  // becomes -7.9.
  position.x =
      ViewRectangleAt(*cam, position.z).min.x + 1.05f * sheep.Require<Collider2D>().WorldBounds().Size().x;
  sheep.SetPosition(position);
}

}  // namespace pelora
