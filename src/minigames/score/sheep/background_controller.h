// The world that slides past the sheep: its speed, the distance run, and all that comes down the path.
// A world unit is a metre.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/body_2d.h"
#include "engine/render/camera.h"

namespace pelora {

class SheepController;
class SheepRecordsController;
class SheepUIController;

class BackgroundController : public Component {
 public:
  class ParallaxLayer;
  class Obstacle;
  class ObstaclePool;

  BackgroundController();
  ~BackgroundController() override;

  float minSpeed = 0, maxSpeed = 0, coinsToReachMaxSpeed = 1;
  /// The bounds of a random extra gap between obstacles.
  float horizontalMinDistanceToSpawnOtherObject = 0, horizontalMaxDistanceToSpawnOtherObject = 0;
  /// The second tile of the second layer carries the first coins, so that layer must move at full speed.
  std::vector<ParallaxLayer> parallaxLayers;
  Ref<Object> obstacleSpawnPos, flagSpawnPos;
  Ref<SheepController> sheepController;
  Ref<SheepRecordsController> sheepRecordsController;
  Ref<SheepUIController> sheepUIController;
  Template coinTemplate;
  std::vector<Template> obstacleTemplates;
  /// Flags and banners have a body, and a collider that gives their size.
  Ref<Object> lastDeadMetersFlag, recordMetersScoreFlag;
  std::vector<Ref<Object>> goals;

  float GetMeters() const { return meters; }
  int GetCurrentCoins() const { return coinsAmount; }
  float GetCurrentTime() const { return timePlaying; }
  float Speed() const { return speed; }
  /// How far the world moves while the sheep rises to the top of a jump. Gaps are measured in it.
  float MinJumpHorizontalDistance() const { return playerFlightTime * speed; }
  bool HasShownHandTuto() const { return hasShownHandTuto; }

  /// Counts a coin, and speeds the world up a little.
  void AddCoin();
  /// Lets time run again if the hand has frozen it, and keeps the hand away for the rest of the run.
  void EndHandTuto();
  void OnPlayerDeath(float distance);

  void UpdateParallax();
  void UpdateObstacles();
  /// Gives everything that scrolls the present speed.
  void ResumeAll();
  /// Stands the sheep just inside the left edge of the view.
  void PositioningTheGoodSheep();

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  static constexpr int coinsPerSpawn = 5;

  /// Marks the distance of an earlier run.
  struct Flag {
    Ref<Object> object;
    float meters = 0;
    bool shown = false, passed = false;
  };

  Routine WaitBeforeRun();
  Routine RampSpeed();
  void ScrollScenery(float worldSpeed);
  void SpawnObstacle();
  void FreezeForHandTuto();

  void SetUpMarkers();
  void CheckFlags();
  void CheckGoal();
  void SendDownThePath(Object& marker, Vec3 position);

  Ref<Camera> cam;
  std::unique_ptr<ObstaclePool> obstaclePool;

  float speed = 0, meters = 0, timePlaying = 0, playerFlightTime = 0;
  /// The world's own clock: 0 before the run, under the hand and after the end.
  float timeScale = 0;
  int coinsAmount = 0;
  /// Until the first jump.
  bool hasShownHandTuto = false;
  bool frozen = false;

  RoutineHandle ramp;
  float timeToUpdateSpeed = 0, counterToUpdateSpeed = 0, previousSpeed = 0, speedToReach = 0;

  float distanceToSpawnObject = 0, lastObstacleDistance = 0, counterToSpawnCoins = 0;

  Flag lastDeadFlag, recordFlag;
  Vec2 flagSize{0};
  Rect frustrumDimensionForFlags;
  std::vector<Vec2> goalSize;
  int goalIndex = 0;
  bool goalIsShowing = false;
  float metersToShowGoal = 0;
};

}  // namespace pelora
