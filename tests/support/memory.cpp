/*
 * Measures the memory held now and at its peak, in a way chosen at compile time. Under the address
 * sanitizer, hooks on malloc and free keep two atomic totals; elsewhere the kernel's figures are
 * read from /proc.
 */
#include "support/memory.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <string>

namespace pelora {
namespace {

#ifdef __SANITIZE_ADDRESS__

extern "C" size_t __sanitizer_get_allocated_size(const volatile void* pointer);
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, size_t),
                                                         void (*freed)(const volatile void*));

std::atomic<int64_t> inUse = 0, peak = 0;

void Allocated(const volatile void*, size_t size) {
  const int64_t now = inUse += int64_t(size);
  // A failed exchange reloads `seen`, so the loop ends once the peak is at least `now`, whichever
  // thread raised it.
  for (int64_t seen = peak; now > seen && !peak.compare_exchange_weak(seen, now);) continue;
}

void Freed(const volatile void* pointer) { inUse -= int64_t(__sanitizer_get_allocated_size(pointer)); }

[[maybe_unused]] const bool hooked = __sanitizer_install_malloc_and_free_hooks(Allocated, Freed);

#else

/// Resident bytes, from the line of /proc/self/status that starts with `field`.
size_t StatusFigure(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel counts in units of 1024 bytes: "2048 kB" becomes 2097152.
    if (line.starts_with(field)) return std::stoull(line.substr(field.size())) << 10;
  }
  return 0;
}

#endif

}  // namespace

#ifdef __SANITIZE_ADDRESS__

// Memory from before the hooks is subtracted when freed but was not added, so the total can drop
// below zero.
size_t MemoryInUse() { return size_t(std::max<int64_t>(inUse, 0)); }
size_t PeakMemory() { return size_t(std::max<int64_t>(peak, 0)); }
void ResetPeakMemory() { peak = int64_t(inUse); }

#else

size_t MemoryInUse() { return StatusFigure("VmRSS:"); }
size_t PeakMemory() { return StatusFigure("VmHWM:"); }
// Writing 5 makes the kernel set VmHWM back to the present resident size.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

#endif

}  // namespace pelora
