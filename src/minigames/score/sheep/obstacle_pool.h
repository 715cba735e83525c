// One of each obstacle and ten coins: sent out beyond the right edge, and taken back beyond the left.
#pragma once

#include <list>

#include "minigames/score/sheep/obstacle.h"

namespace pelora {

class BackgroundController::ObstaclePool {
 public:
  ObstaclePool(BackgroundController& world, const Camera& camera, const Object& spawnPoint);

  /// Sends out a waiting obstacle no wider than `horizontalDistance`, if there is one.
  const Obstacle* GetObstacle(float horizontalDistance, bool needToSpawnCoins);
  /// Lays the coins that wait on the ground at the start, centred on `position`.
  void GetStarsLine(Vec3 position);
  /// Once a physics step.
  void Update();

  void StopObstacles();
  void ResumeObstacles();
  void SolidificateActiveObstacles();
  const Rect& GetFrustrumDimension() const { return frustrumDimensionsInSpawnPos; }

  /// A free coin, shown below `holder`; none when all are out.
  Object* GetStar(Object& holder);
  /// Of a coin that lies on the path.
  static float GroundHeightOf(const Object& star) { return star.Require<CircleCollider2D>().radius; }

 private:
  using Obstacles = std::list<Obstacle>;

  static void SetType(Obstacle& obstacle);
  void CollectObstacle(Obstacles::iterator obstacle);
  bool IsTimeForTheHand() const;

  void CollectStars(const Obstacle& obstacle);
  void PutStarBack(Object& star);
  Routine PutStarsBackToPool(std::vector<Ref<Object>> stars, float delay);

  BackgroundController& world;
  Vec3 spawnPosition;
  Rect frustrumDimensionsInSpawnPos;
  Obstacles inPoolObstacles, activeObstacles;
  /// The free coins are its children.
  Ref<Object> starTr;
};

}  // namespace pelora
