// What measures the run along the path: the flags of earlier runs, and the goal banners.
#include "engine/core/random.h"
#include "minigames/score/sheep/background_controller.h"
#include "minigames/score/sheep/obstacle_pool.h"
#include "minigames/score/sheep/sheep_records_controller.h"
#include "minigames/score/sheep/view_rectangle.h"

namespace pelora {
namespace {

constexpr float kMetersBetweenGoals = 400;
/// In flag heights, when both flags mark the same distance.
constexpr float kStackedFlagLift = 0.9f;

// A marker without a collider counts as a point, so it is hidden as soon as its position passes
// the left edge.
Vec2 SizeOf(const Object& marker) {
  const auto* collider = marker.Get<Collider2D>();
  return collider ? Vec2(collider->WorldBounds().Size()) : Vec2(0);
}

}  // namespace

void BackgroundController::SetUpMarkers() {
  lastDeadFlag = {lastDeadMetersFlag, sheepRecordsController->lastDeadMeters};
  recordFlag = {recordMetersScoreFlag, sheepRecordsController->recordMeters};
  frustrumDimensionForFlags = ViewRectangleAt(*cam, flagSpawnPos->Position().z);
  flagSize = SizeOf(*lastDeadMetersFlag);
  // If either distance is 0, both flags start as shown and passed, and CheckFlags then neither
  // sends nor hides them.
  const bool nothingToMark = lastDeadFlag.meters == 0 || recordFlag.meters == 0;
  for (Flag* flag : {&lastDeadFlag, &recordFlag}) {
    flag->object->SetActive(false);
    flag->shown = flag->passed = nothingToMark;
  }
  for (const Ref<Object>& goal : goals) {
    goalSize.push_back(SizeOf(*goal));
    goal->SetActive(false);
  }
}

void BackgroundController::CheckFlags() {
  const Rect& view = frustrumDimensionForFlags;
  const bool stacked = lastDeadFlag.meters == recordFlag.meters;
  // A flag sets off early enough to be near the middle of the view as the run reaches its distance.
  const float lead = std::nearbyint(view.Size().x / 2 + (stacked ? 0 : flagSize.x));
  for (Flag* flag : {&lastDeadFlag, &recordFlag}) {
    // A flag nearer than the lead has a negative threshold and is sent at the first check.
    if (!flag->shown && meters > flag->meters - lead) {
      flag->shown = true;
      Vec3 position = flagSpawnPos->Position();
      position.x = view.max.x + flagSize.x;
      if (stacked && flag == &recordFlag) position.y += kStackedFlagLift * flagSize.y;
      SendDownThePath(*flag->object, position);
    } else if (flag->shown && !flag->passed && flag->object->Position().x + flagSize.x < view.min.x) {
      flag->passed = true;
      flag->object->SetActive(false);
    }
  }
}

void BackgroundController::CheckGoal() {
  const Rect& view = obstaclePool->GetFrustrumDimension();
  if (goalIsShowing) {
    // The banner stays until it is its full width past the left edge: with a width of 4 and the
    // edge at -10, it goes once x is below -14.
    goalIsShowing = goals[goalIndex]->Position().x + goalSize[goalIndex].x >= view.min.x;
    goals[goalIndex]->SetActive(goalIsShowing);
  } else if (metersToShowGoal > kMetersBetweenGoals) {
    // The count restarts as the banner is sent, not as it leaves, so the time it is in view is
    // part of the next 400 metres.
    metersToShowGoal = 0;
    // Chosen while no banner is out, so ScrollScenery keeps steering the one that moves.
    goalIndex = Random::Range(0, int(goals.size()));
    goalIsShowing = true;
    Vec3 position = obstacleSpawnPos->Position();
    position.x = view.max.x + goalSize[goalIndex].x;
    SendDownThePath(*goals[goalIndex], position);
  }
}

void BackgroundController::SendDownThePath(Object& marker, Vec3 position) {
  marker.SetPosition(position);
  marker.SetActive(true);
  // A banner that was not the current goal has missed the speed changes in ScrollScenery, so it
  // takes the present speed here.
  marker.Require<Body2D>().velocity = {-speed, 0};
}

}  // namespace pelora
