/*
 * Decides for each frame whether its picture is shown. Calls to Stir collect in a flag that
 * TakeFrame reads and clears; quiet time grows only while rest is allowed and nothing has stirred.
 */
#include "engine/pace.h"

#include "engine/core/run_static.h"
#include "engine/scene/component.h"

namespace pelora::Pace {
namespace {

/// A loop that runs a little slower than 60 frames a second still shows every other frame, and no fewer.
constexpr float kShortestRest = 0.6f / kRestingRate;

struct State {
  Ref<Component> owner;
  int rateAsks = 0, rateAsksWhenAllowed = 0;
  bool stirred = false, resting = false;
  float quiet = 0, sinceShown = 0;
};
RunStatic<State> state;

bool Allowed() {
  // A rate asked for after AllowRest makes the counts differ, which bars rest until AllowRest is
  // called again.
  return state->owner && state->owner->IsActiveAndEnabled() && state->rateAsks == state->rateAsksWhenAllowed;
}

}  // namespace

void AllowRest(Component& owner) {
  state->owner = owner;
  state->rateAsksWhenAllowed = state->rateAsks;
}

void Stir() { state->stirred = true; }
void NoteRateAsked() { ++state->rateAsks; }
// A stir counts at once, before TakeFrame has updated `resting`.
bool IsResting() { return state->resting && !state->stirred; }

bool TakeFrame(float seconds) {
  State& pace = *state;
  pace.quiet = pace.stirred || !Allowed() ? 0 : pace.quiet + seconds;
  pace.stirred = false;
  pace.resting = pace.quiet >= kSettleSeconds;
  pace.sinceShown += seconds;
  // At 60 frames a second, 0.0167 falls short of 0.02 and is skipped; the next frame reaches 0.033
  // and is shown.
  if (pace.resting && pace.sinceShown < kShortestRest) return false;
  pace.sinceShown = 0;
  return true;
}

}  // namespace pelora::Pace
