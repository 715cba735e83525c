// Saved games that no play could have left.
#pragma once

#include "engine/preferences.h"

namespace pelora {

/// Seeds below this give every key the same value: negative, huge, and of each wrong type.
inline constexpr uint64_t kUniformNonsenseSeeds = 4;

/// Holds every key that the game saves. Higher seeds mix nonsense with sense, so that the game gets far
/// enough to read the nonsense.
PreferenceStore::Entries NonsenseSave(uint64_t seed);

}  // namespace pelora
