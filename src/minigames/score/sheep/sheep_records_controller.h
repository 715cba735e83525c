// The distances and the time of earlier runs, and the saving of this one's.
#pragma once

#include "engine/scene/component.h"

namespace pelora {

class BackgroundController;

class SheepRecordsController : public Component {
 public:
  Ref<BackgroundController> backgroundcontroller;
  /// As they were saved when the scene began.
  float lastDeadMeters = 0, recordMeters = 0, recordTime = 0;

  void OnPlayerDead(float meters);

 protected:
  void Awake() override;
};

}  // namespace pelora
