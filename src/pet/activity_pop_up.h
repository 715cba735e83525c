// Pelora's thinking bubble: a picture of something to do, and a tap on it goes there.
#pragma once

#include <map>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "pet/player_status.h"

namespace pelora {

class PlayerStatus::ActivityPopUp {
 public:
  using ActivityID = pelora::ActivityID;

  /// The bubble (see `AddThinkingBubble`) is child 0 of child 0 of the status's object.
  explicit ActivityPopUp(Object& statusObject);

  void OpenPopUp();
  void ClosePopUp();
  void ChangeActivity();
  void ActivityButtonFunction();
  bool CustomIsShowingPopUp() const;

  /// Loads the activity's scene; false when it has none or the load is refused.
  static bool GoTo(ActivityID activity);

 private:
  Routine HideOnceClosed();

  PlayerStatus& playerStatus;
  Object& popUpTr;
  Animator& anim;
  Button& button;
  Image& activityImage;
  ActivityID actualActivity = ActivityID::MAX;
  std::map<ActivityID, SpritePtr> activitySprites;
  RoutineHandle closing;
};

}  // namespace pelora
