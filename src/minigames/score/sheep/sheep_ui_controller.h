// The run's counters and distance marks, the way back, and the hand-over to the reward screen.
#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace pelora {

class BackgroundController;
class SheepRecordsController;

class SheepUIController : public Component {
 public:
  Ref<Object> topBar;
  Ref<Text> currentCoinsText, currentTimeText, recordTimeText;
  Ref<SheepRecordsController> recordsController;
  Ref<BackgroundController> backgroundController;
  Ref<Slider> lastRecordMark, lastDeadthMark, playerMark;
  /// Shown while the first obstacle waits for a tap.
  Ref<Object> handTemplate;

  void OnPlayerDead(float meters);
  /// The coins of an unfinished run are not paid.
  void BackToBedroom();
  /// The bar spans the record, or this run once that is longer.
  void UpdateFlagsMarks();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace pelora
