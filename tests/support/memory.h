// How much memory this process holds, as the system counts it.
#pragma once

#include <fstream>
#include <string>

namespace pelora {

/// Resident bytes, from the line of /proc/self/status that starts with `field`: now ("VmRSS:"), or the most
/// since the start or since `ResetPeakMemory` ("VmHWM:").
inline size_t MemoryFigure(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stoull(line.substr(field.size())) << 10;
  }
  return 0;
}
inline size_t ResidentMemory() { return MemoryFigure("VmRSS:"); }
inline size_t PeakMemory() { return MemoryFigure("VmHWM:"); }
/// From now on the peak counts from what is resident now.
inline void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace pelora
