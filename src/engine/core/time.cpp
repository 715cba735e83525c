/*
 * Keeps a scaled and an unscaled clock side by side. Advance sets both deltas and moves both
 * clocks, and the getters repeat those values until its next call, so everything in a frame sees
 * the same time.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/run_static.h"

namespace pelora::Time {
namespace {

struct Clock {
  double now = 0, unscaledNow = 0;
  float delta = 0, unscaledDelta = 0;
  float scale = 1;
  bool paused = false;
  int64_t frame = 0;
};
RunStatic<Clock> clock;

}  // namespace

double Now() { return clock->now; }
float Delta() { return clock->delta; }
double UnscaledNow() { return clock->unscaledNow; }
float UnscaledDelta() { return clock->unscaledDelta; }
int64_t Frame() { return clock->frame; }
float Scale() { return clock->scale; }
// A negative scale becomes 0, so game time never runs backwards.
void SetScale(float scale) { clock->scale = std::max(scale, 0.0f); }
bool IsPaused() { return clock->paused; }
void SetPaused(bool paused) { clock->paused = paused; }

void Advance(float seconds) {
  clock->unscaledDelta = std::clamp(seconds, 0.0f, kLongestFrame);
  // The stall limit applies before the scale: a 0.5 second stall at scale 2 gives an unscaled
  // delta of 0.1 and a scaled one of 0.2.
  clock->delta = clock->paused ? 0 : clock->unscaledDelta * clock->scale;
  clock->unscaledNow += clock->unscaledDelta;
  clock->now += clock->delta;
  ++clock->frame;
}

}  // namespace pelora::Time
