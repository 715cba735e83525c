/*
 * Lends obstacles and coins to the running world and takes them back, so that none is created
 * after the constructor. An obstacle is in one of two lists, waiting or active: GetObstacle moves
 * it to the second, and Update moves it back with its coins once it is off the screen. A coin's
 * parent tells its state, since the free ones are the children of starTr. Update also watches for
 * the moment to ask for the first jump.
 */
#include "minigames/score/sheep/obstacle_pool.h"

#include "engine/core/random.h"
#include "minigames/score/sheep/parallax_layer.h"
#include "minigames/score/sheep/sheep_controller.h"
#include "minigames/score/sheep/view_rectangle.h"

namespace pelora {

constexpr int kCoinsInPool = 10;

using ObstaclePool = BackgroundController::ObstaclePool;
using ObstacleType = BackgroundController::Obstacle::ObstacleType;

ObstaclePool::ObstaclePool(BackgroundController& world, const Camera& camera, const Object& spawnPoint)
    : world(world),
      spawnPosition(spawnPoint.Position()),
      frustrumDimensionsInSpawnPos(ViewRectangleAt(camera, spawnPosition.z)) {
  Object& obstaclesTr = world.object.AddChild("Obstacles");
  for (const Template& recipe : world.obstacleTemplates) {
    // The index is worked out before the new obstacle goes in, so the first gets 0 and the second
    // 1.
    SetType(inPoolObstacles.emplace_back(world, frustrumDimensionsInSpawnPos,
                                         Instantiate(recipe, obstaclesTr), int(inPoolObstacles.size())));
  }
  starTr = world.object.AddChild("Stars");
  starTr->SetPosition(spawnPosition);
  for (int i = 0; i < kCoinsInPool; ++i) Instantiate(world.coinTemplate, *starTr).SetActive(false);
}

// Whatever its template was tagged, from now on it has the tag that ends a run.
void ObstaclePool::SetType(Obstacle& obstacle) {
  // Read the template's tag here, before it is overwritten below.
  obstacle.SetObstacleType(obstacle.GetTag() == "UpperFence" ? ObstacleType::UPPER_FENCE
                                                             : ObstacleType::NONE);
  obstacle.SetTag("Obstacle");
}

// Null means that none waits, or that those waiting are too wide or come too early. The pointer
// outlives the obstacle's return to the pool, because a splice relinks list nodes without moving
// what they hold.
const BackgroundController::Obstacle* ObstaclePool::GetObstacle(float horizontalDistance,
                                                                bool needToSpawnCoins) {
  std::vector<Obstacles::iterator> candidates;
  for (auto waiting = inPoolObstacles.begin(); waiting != inPoolObstacles.end(); ++waiting) {
    // The hand asks for a jump, which is the wrong answer to an overhead fence.
    const bool tooEarly = waiting->GetObstacleType() == ObstacleType::UPPER_FENCE && !world.hasShownHandTuto;
    if (waiting->GetSize().x <= horizontalDistance && !tooEarly) candidates.push_back(waiting);
  }
  if (candidates.empty()) return nullptr;

  activeObstacles.splice(activeObstacles.end(), inPoolObstacles, Random::Pick(candidates));
  Obstacle& obstacle = activeObstacles.back();
  const float x =
      frustrumDimensionsInSpawnPos.max.x + obstacle.GetSize().x + 1.2f * world.MinJumpHorizontalDistance();
  obstacle.SetPosition({x, spawnPosition.y, spawnPosition.z});
  obstacle.Activate();
  obstacle.SetSpeed(world.speed);
  if (needToSpawnCoins) obstacle.InvokeStars(*this);
  return &obstacle;
}

void ObstaclePool::Update() {
  for (auto next = activeObstacles.begin(); next != activeObstacles.end();) {
    // Step on before collecting: the splice carries the node into the other list, and an increment
    // after it would walk on through the waiting obstacles.
    const auto obstacle = next++;
    if (obstacle->HasGotOffScreen()) CollectObstacle(obstacle);
  }
  if (IsTimeForTheHand()) world.FreezeForHandTuto();
}

bool ObstaclePool::IsTimeForTheHand() const {
  if (world.hasShownHandTuto || world.frozen) return false;
  const float sheepX = world.sheepController->object.Position().x;
  return std::ranges::any_of(activeObstacles, [&](const Obstacle& obstacle) {
    // Obstacles already passed don't count. With the sheep at -4 and a distance of 5, one at 0.5
    // is 4.5 ahead and brings the hand, while one at 2 is 6 ahead and has to come closer.
    return obstacle.X() > sheepX && obstacle.X() - sheepX <= world.MinJumpHorizontalDistance();
  });
}

void ObstaclePool::CollectObstacle(Obstacles::iterator obstacle) {
  inPoolObstacles.splice(inPoolObstacles.end(), activeObstacles, obstacle);
  CollectStars(*obstacle);
  obstacle->Desactivate();
}

void ObstaclePool::CollectStars(const Obstacle& obstacle) {
  while (obstacle.ThereAreStars()) PutStarBack(*obstacle.GetStars().front());
}

void ObstaclePool::StopObstacles() {
  for (Obstacle& obstacle : activeObstacles) obstacle.Stop();
}

void ObstaclePool::ResumeObstacles() {
  for (Obstacle& obstacle : activeObstacles) obstacle.SetSpeed(world.speed);
}

void ObstaclePool::SolidificateActiveObstacles() {
  for (Obstacle& obstacle : activeObstacles) obstacle.DisableTrigger();
}

void ObstaclePool::GetStarsLine(Vec3 position) {
  const float halfSpan = world.MinJumpHorizontalDistance();
  Object& tile = *world.parallaxLayers.at(1).layerTransform.at(1);
  std::vector<Ref<Object>> line;
  for (int i = 0; i < coinsPerSpawn; ++i) {
    Object* star = GetStar(tile);
    if (!star) break;
    // Needs a coinsPerSpawn of at least 2. With 5 coins and a half span of 4 they lie at -4, -2,
    // 0, 2 and 4 from the centre.
    const float x = position.x + Lerp(-halfSpan, halfSpan, float(i) / (coinsPerSpawn - 1));
    star->SetPosition({x, GroundHeightOf(*star), position.z});
    line.push_back(star);
  }
  // With a half span of 4, the sheep 12 from the centre and a speed of 8, this is 16 + 12 = 28, or
  // 3.5 seconds. The last coin is 16 away, so the rest is margin.
  const float distance = 4 * halfSpan + std::abs(world.sheepController->object.Position().x - position.x);
  world.StartRoutine(PutStarsBackToPool(std::move(line), distance / world.speed));
}

// Takes the vector by value, so that the coroutine still owns it after GetStarsLine has returned.
Routine ObstaclePool::PutStarsBackToPool(std::vector<Ref<Object>> stars, float delay) {
  co_await Until([&] { return world.timeScale > 0; });
  co_await Seconds(delay);
  for (const Ref<Object>& star : stars) PutStarBack(*star);
}

Object* ObstaclePool::GetStar(Object& holder) {
  if (starTr->ChildCount() == 0) return nullptr;
  Object& star = starTr->Child(0);
  star.SetParent(holder);
  star.SetActive(true);
  return &star;
}

void ObstaclePool::PutStarBack(Object& star) {
  star.SetActive(false);
  star.SetParent(*starTr);
}

}  // namespace pelora
