/*
 * Draws from one stream shared by the whole run, so an added or dropped draw shifts every number
 * after it.
 */
#include "engine/core/random.h"

#include "engine/core/run_static.h"

namespace pelora {
namespace {
RunStatic<RandomStream> stream;
}

uint64_t RandomStream::Next() {
  uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

void Random::Seed(uint64_t seed) { stream = RandomStream(seed); }
float Random::Value() { return stream->Value(); }
float Random::Range(float min, float max) { return stream->Range(min, max); }

int Random::Range(int first, int end) {
  // Range(3, 6) adds 0, 1 or 2 to 3. The 64-bit difference cannot overflow, even across the full
  // int range.
  return end > first ? int(first + int64_t(stream->Next() % uint64_t(int64_t(end) - first))) : first;
}

}  // namespace pelora
