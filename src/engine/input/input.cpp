/*
 * Turns queued events into the touches, keys and text of one frame. Queue only stores an event;
 * BeginFrame ages the old touches and then applies events in order until one has to wait for the
 * next frame. The getters read the result, which holds until the next BeginFrame.
 */
#include "engine/input/input.h"

#include <optional>
#include <vector>

#include "engine/core/run_static.h"
#include "engine/pace.h"

namespace pelora::Input {
namespace {

struct State {
  std::vector<InputEvent> queue;
  std::vector<Touch> touches;
  // While set, it names a finger that is in `touches`; Find's result is used unchecked because of
  // that.
  std::optional<int> primary;
  Vec2 position{0};
  std::vector<std::string> keys;
  std::string typed;
  bool multiTouch = true;
  // Hides touches and the primary pointer's phase from the getters, but they are still tracked;
  // keys, text and Position stay visible.
  bool hidden = false;
};
RunStatic<State> state;

Touch* Find(int finger) {
  const auto found = std::ranges::find(state->touches, finger, &Touch::finger);
  return found == state->touches.end() ? nullptr : &*found;
}

std::optional<TouchPhase> PrimaryPhase() {
  if (!state->primary || state->hidden) return std::nullopt;
  return Find(*state->primary)->phase;
}

/// False when the event must wait for the next frame, because its finger has already begun or ended in this
/// one.
bool ApplyPointer(const InputEvent& event) {
  Touch* touch = Find(event.finger);
  // When Down and Up arrive together, Down is applied now and Up is refused. By the next frame the
  // touch is Stationary, so Up can end it.
  if (touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)) return false;

  if (event.kind == InputEvent::Kind::Down && !touch) {
    // The lifted primary finger keeps its place until the next BeginFrame; waiting lets the new
    // finger become primary.
    if (state->primary && Find(*state->primary)->phase == TouchPhase::Ended) return false;
    // True drops the event instead of delaying it. The finger's later events find no touch and do
    // nothing.
    if (!state->multiTouch && !state->touches.empty()) return true;
    touch = &state->touches.emplace_back(Touch{event.finger, TouchPhase::Began, event.position});
    if (!state->primary) state->primary = event.finger;
  } else if (touch) {
    // Moves within a frame add up: x going from 10 to 14 to 11 leaves a delta of 1.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (touch->delta != Vec2(0)) touch->phase = TouchPhase::Moved;
    touch->cancelled = event.kind == InputEvent::Kind::Cancel;
    // Set after Moved, so that a finger lifted at a new place still counts as ended.
    if (event.kind == InputEvent::Kind::Up || touch->cancelled) touch->phase = TouchPhase::Ended;
  }
  if (touch && state->primary == event.finger) state->position = event.position;
  return true;
}

bool Apply(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Key: state->keys.push_back(event.text); return true;
    case InputEvent::Kind::Text: state->typed += event.text; return true;
    default: return ApplyPointer(event);
  }
}

}  // namespace

bool Pressed() { return PrimaryPhase() == TouchPhase::Began; }
bool Held() { return PrimaryPhase() && !Released(); }
bool Released() { return PrimaryPhase() == TouchPhase::Ended; }
Vec2 Position() { return state->position; }
std::span<const Touch> Touches() { return state->hidden ? std::span<const Touch>() : state->touches; }
std::span<const Touch> TouchesEvenIfHidden() { return state->touches; }
void SetMultiTouch(bool enabled) { state->multiTouch = enabled; }
bool KeyPressed(std::string_view name) { return std::ranges::count(state->keys, name) > 0; }
std::string_view TypedText() { return state->typed; }
void Queue(InputEvent event) { state->queue.push_back(std::move(event)); }
void HideFromGame(bool hidden) { state->hidden = hidden; }

void BeginFrame() {
  state->keys.clear();
  state->typed.clear();
  // This must come before the erase, or `primary` would name a missing touch and Find would return
  // null.
  if (state->primary && Find(*state->primary)->phase == TouchPhase::Ended) state->primary.reset();
  std::erase_if(state->touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  // Rebuilding the touch also clears its delta, so a finger that sends no event reads as still.
  for (Touch& touch : state->touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};

  // `next` stops at the first refused event. Everything behind it waits too, keys included, which
  // keeps the order of arrival.
  auto next = state->queue.begin();
  while (next != state->queue.end() && Apply(*next)) ++next;
  // A finger held still counts as activity, even without events.
  if (next != state->queue.begin() || !state->touches.empty()) Pace::Stir();
  state->queue.erase(state->queue.begin(), next);
}

void LiftAll() {
  state->queue.clear();
  // A touch that has already ended is erased before its cancel is applied, and the cancel is then
  // ignored.
  for (const Touch& touch : state->touches) Queue({InputEvent::Kind::Cancel, touch.finger, touch.position});
}

}  // namespace pelora::Input
