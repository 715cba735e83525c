// How much memory this process holds.
//
// The address sanitizer holds freed memory back for a while, so that the resident figure grows with every
// allocation made, held or not. There these count the bytes allocated and not yet freed instead.
#pragma once

#include <cstddef>

namespace pelora {

size_t MemoryInUse();
/// The most since the start, or since `ResetPeakMemory`.
size_t PeakMemory();
/// From now on the peak counts from what is in use now.
void ResetPeakMemory();

}  // namespace pelora
