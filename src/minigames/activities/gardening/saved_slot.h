// The four texts in which one planting hole is saved, and the time that passed while nobody watched.
#pragma once

#include <string>

#include "frame/save_manager.h"

namespace pelora {

class SavedSlot {
 public:
  /// `firstKey` is the hole's state text.
  explicit SavedSlot(STRING_Data firstKey) : firstKey(firstKey) {}

  std::string State() const { return SaveManager::GetData(firstKey); }
  std::string Seed() const { return SaveManager::GetData(firstKey + kSeed); }
  void SetState(std::string_view name) const { SaveManager::SetData(firstKey, std::string(name)); }
  void SetSeed(std::string_view name) const { SaveManager::SetData(firstKey + kSeed, std::string(name)); }

  /// Saves the seconds together with the present date.
  void SetRemaining(double seconds) const;
  /// What was saved, less the time since. Never below 0, but above `timeToGrow` if the clock was turned back.
  double Remaining(double timeToGrow) const;

 private:
  static constexpr int kSeed = 1, kRemaining = 2, kDate = 3;

  double SecondsAway() const;

  STRING_Data firstKey;
};

}  // namespace pelora
