#include "minigames/score/sheep/obstacle_pool.h"

#include "engine/core/random.h"
#include "minigames/score/sheep/parallax_layer.h"
#include "minigames/score/sheep/sheep_controller.h"
#include "minigames/score/sheep/view_rectangle.h"

namespace pelora {
namespace {

constexpr int kCoinsInPool = 10, kCoinsPerSpawn = 5;
/// How far the middle coin of an arc floats above the others.
constexpr float kTopCoinLift = 1.5f;

/// From 0 for the first coin of a group to 1 for the last.
float ShareOf(int coin) { return float(coin) / (kCoinsPerSpawn - 1); }

float GroundHeightOf(const Object& star) { return star.Require<CircleCollider2D>().radius; }

}  // namespace

using ObstaclePool = BackgroundController::ObstaclePool;
using ObstacleType = BackgroundController::Obstacle::ObstacleType;

ObstaclePool::ObstaclePool(BackgroundController& world, const Camera& camera, const Object& spawnPoint)
    : world(world),
      spawnPosition(spawnPoint.Position()),
      frustrumDimensionsInSpawnPos(ViewRectangleAt(camera, spawnPosition.z)) {
  Object& obstaclesTr = world.object.AddChild("Obstacles");
  for (const Template& recipe : world.obstacleTemplates) {
    const Obstacle& obstacle = inPoolObstacles.emplace_back(Instantiate(recipe, obstaclesTr));
    obstacle.GetTransform().SetPosition(
        {frustrumDimensionsInSpawnPos.max.x + 2 * obstacle.GetSize().x, 0, 0});
  }
  starTr = world.object.AddChild("Stars");
  starTr->SetPosition(spawnPosition);
  for (int i = 0; i < kCoinsInPool; ++i) Instantiate(world.coinTemplate, *starTr).SetActive(false);
}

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
  obstacle.Activate({x, spawnPosition.y, spawnPosition.z});
  obstacle.SetSpeed(world.speed);
  if (needToSpawnCoins) InvokeStars(obstacle);
  return &obstacle;
}

void ObstaclePool::Update() {
  const float limit = frustrumDimensionsInSpawnPos.min.x - world.MinJumpHorizontalDistance();
  for (auto next = activeObstacles.begin(); next != activeObstacles.end();) {
    const auto obstacle = next++;
    if (obstacle->RightXPosition() < limit) CollectObstacle(obstacle);
  }
  if (IsTimeForTheHand()) world.FreezeForHandTuto();
}

bool ObstaclePool::IsTimeForTheHand() const {
  if (world.hasShownHandTuto || world.frozen) return false;
  const float sheepX = world.sheepController->object.Position().x;
  return std::ranges::any_of(activeObstacles, [&](const Obstacle& obstacle) {
    return obstacle.X() > sheepX && obstacle.X() - sheepX <= world.MinJumpHorizontalDistance();
  });
}

void ObstaclePool::CollectObstacle(Obstacles::iterator obstacle) {
  inPoolObstacles.splice(inPoolObstacles.end(), activeObstacles, obstacle);
  while (obstacle->CoinHolder().ChildCount() > 0) PutStarBack(obstacle->CoinHolder().Child(0));
  obstacle->SetSpeed(0);
}

void ObstaclePool::SetSpeed(float speed) {
  for (Obstacle& obstacle : activeObstacles) obstacle.SetSpeed(speed);
}

void ObstaclePool::SolidificateActiveObstacles() {
  for (Obstacle& obstacle : activeObstacles) obstacle.DisableTrigger();
}

void ObstaclePool::InvokeStars(const Obstacle& obstacle) {
  const float halfSpan = std::max(world.speed / 2, world.minSpeed) * world.playerFlightTime;
  const float jumpHeight = world.sheepController->maxJumpHeight;
  for (int i = 0; i < kCoinsPerSpawn; ++i) {
    Object* star = GetStar(obstacle.CoinHolder());
    if (!star) return;
    Vec3 place(Lerp(-halfSpan, halfSpan, ShareOf(i)), GroundHeightOf(*star), 0);
    if (obstacle.GetObstacleType() != ObstacleType::UPPER_FENCE) {
      place.x = halfSpan * std::cos(glm::radians(180 * ShareOf(i)));
      if (i > 0 && i < kCoinsPerSpawn - 1)
        place.y = jumpHeight + (i == kCoinsPerSpawn / 2 ? kTopCoinLift : 0);
    }
    star->At(place);
  }
}

void ObstaclePool::GetStarsLine(Vec3 position) {
  const float halfSpan = world.MinJumpHorizontalDistance();
  Object& tile = *world.parallaxLayers.at(1).layerTransform.at(1);
  std::vector<Ref<Object>> line;
  for (int i = 0; i < kCoinsPerSpawn; ++i) {
    Object* star = GetStar(tile);
    if (!star) break;
    star->SetPosition(
        {position.x + Lerp(-halfSpan, halfSpan, ShareOf(i)), GroundHeightOf(*star), position.z});
    line.push_back(star);
  }
  const float distance = 4 * halfSpan + std::abs(world.sheepController->object.Position().x - position.x);
  world.StartRoutine(PutStarsBackToPool(std::move(line), distance / world.speed));
}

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
