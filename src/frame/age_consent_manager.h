// The run's record of whether the player counts as a child.
#pragma once

#include "frame/save_manager.h"

namespace pelora {

class AgeConsentManager : public Manager<AgeConsentManager> {
 public:
  bool iskid = false;

  /// It only keeps a record, and has nothing to initialise that anyone could wait for.
  static bool IsInitialized() { return false; }

 protected:
  void SetUp() override {
    iskid = SaveManager::GetData(BOOL_Data::PLAYER_IS_KID);
    EngineLog::Info("iskid: {}", iskid);
  }
};

}  // namespace pelora
