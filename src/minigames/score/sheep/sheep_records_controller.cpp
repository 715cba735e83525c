/*
 * Loads the earlier results when the scene begins and saves this run's when the sheep dies. The
 * fields keep the loaded values even after a new record, so they go on describing the earlier
 * runs.
 */
#include "minigames/score/sheep/sheep_records_controller.h"

#include "frame/save_manager.h"
#include "minigames/score/sheep/background_controller.h"
#include "minigames/score/sheep/sheep_controller.h"

namespace pelora {

void SheepRecordsController::Awake() {
  // Without a save manager the fields stay 0, and nothing is saved at death either, as the
  // subscription is skipped.
  if (!SaveManager::instance) return;
  lastDeadMeters = float(SaveManager::GetData(INT_Data::SHEEP_LAST_DEATH_METERS));
  recordMeters = float(SaveManager::GetData(INT_Data::SHEEP_RECORD_METERS));
  recordTime = SaveManager::GetData(FLOAT_Data::SHEEP_RECORD_TIME);
  SheepController::onDeath->Add(*this, [this](float meters) { OnPlayerDead(meters); });
}

void SheepRecordsController::OnPlayerDead(float meters) {
  // Fractions are dropped: 57.9 is saved as 57, so a later 57.4 passes the test below and saves 57
  // again.
  SaveManager::SetData(INT_Data::SHEEP_LAST_DEATH_METERS, int(meters));
  if (meters > recordMeters) SaveManager::SetData(INT_Data::SHEEP_RECORD_METERS, int(meters));
  const float time = backgroundcontroller->GetCurrentTime();
  if (time > recordTime) SaveManager::SetData(FLOAT_Data::SHEEP_RECORD_TIME, time);
}

}  // namespace pelora
