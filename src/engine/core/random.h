// The game's random numbers: the same seed gives the same game on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace pelora {

/// A small generator (SplitMix64). Effects that are only for show keep their own, apart from the game's.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state(seed) {}

  uint64_t Next();
  /// From 0 up to, but not including, 1.
  float Value() { return float(Next() >> 40) / float(1 << 24); }
  float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  uint64_t state;
};

namespace Random {

void Seed(uint64_t seed);
float Value();
float Range(float min, float max);
/// `end` is never drawn; an empty range gives `first`.
int Range(int first, int end);

/// Throws when there is nothing to pick.
decltype(auto) Pick(auto& items) { return items.at(Range(0, int(std::size(items)))); }

void Shuffle(auto& items) {
  for (int i = int(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
}

}  // namespace Random
}  // namespace pelora
