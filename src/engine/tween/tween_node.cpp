/*
 * Owns the tweens that play by themselves and moves them on each frame. Step adds the frame's time
 * to a node's position and calls PlayTo; Seek turns that time into a loop and a place within it,
 * and Show eases it, applies it and seeks the children. Callbacks may kill or move the very tween
 * that runs them, so Seek stops once another call has taken over. Killed nodes are only marked,
 * and leave the list at the end of Step.
 */
#include "engine/tween/tween_node.h"

#include <limits>

#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/pace.h"

namespace pelora {
namespace {

// An entry is empty once its tween has been put into a sequence.
RunStatic<std::vector<std::unique_ptr<TweenNode>>> playing;

/// Over those that exist now: a callback may add more.
void ForEachLiving(auto&& visit) {
  for (size_t i = 0, count = playing->size(); i < count; ++i) {
    // Indexed afresh each time, since a callback that makes a tween can move the vector's storage.
    // The nodes themselves stay where they are.
    TweenNode* node = (*playing)[i].get();
    if (!node || node->killed) continue;
    if (node->IsOrphan()) {
      // Set directly, because Kill() would pass on to the children and could run their kill
      // callbacks.
      node->killed = true;
    } else {
      visit(*node);
    }
  }
}

void KillIf(bool complete, auto&& matches) {
  ForEachLiving([&](TweenNode& node) {
    if (matches(node)) Tween(node).Kill(complete);
  });
}

}  // namespace

TweenNode& TweenNode::Create(Tracked& target, float seconds, Action begin, std::function<void(float)> apply) {
  TweenNode& node = *playing->emplace_back(std::make_unique<TweenNode>());
  node.target = target;
  node.duration = std::max(seconds, 0.0f);
  node.begin = std::move(begin);
  node.apply = std::move(apply);
  return node;
}

// Leaves an empty entry instead of erasing it, so a walk over the list that is under way keeps its
// indices.
std::unique_ptr<TweenNode> TweenNode::Detach(TweenNode& node) {
  const auto found = std::ranges::find(*playing, &node, &std::unique_ptr<TweenNode>::get);
  return found == playing->end() ? nullptr : std::move(*found);
}

// The delay counts once, not for each loop: a delay of 0.5 and 3 loops of 2 seconds make 6.5.
float TweenNode::TotalDuration() const {
  return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * float(loops);
}

// Returns whether the caller may go on: false when the callback has killed the tween or sought it
// elsewhere.
bool TweenNode::Notify(const Action& callback, bool notify) {
  const int seek = seeks;
  if (notify && callback) Guard("a tween's callback", callback);
  return !killed && seeks == seek;
}

void TweenNode::Seek(float time, bool notify) {
  if (killed || IsOrphan()) return;
  ++seeks;
  const bool atEnd = time >= TotalDuration();
  // Keeps the completion callbacks from running twice. Seeking back before the end clears
  // `complete`, and they can run again.
  if (atEnd && complete) return;
  complete = false;
  time -= delay;
  if (time < 0) {
    // Puts the start values back, but only if the tween had started; one that still waits leaves
    // its target alone.
    if (std::exchange(entered, false)) Show(-1, false);
    loop = 0;
    return;
  }
  // onStart runs at each entry from before the start, but `begin` only at the first, so a replay
  // uses the same start values. onStart comes first and can still place the target.
  if (!std::exchange(entered, true) && !Notify(onStart, notify)) return;
  if (!std::exchange(begun, true) && begin) begin();

  const int seek = seeks;
  const auto interrupted = [&] { return killed || seeks != seek; };
  const int lastLoop = loops < 0 ? std::numeric_limits<int>::max() : loops - 1;
  const int newLoop = atEnd ? lastLoop : duration > 0 ? std::min(int(time / duration), lastLoop) : 0;
  const auto isBackward = [&] { return loopType == LoopType::Yoyo && loop % 2 == 1; };
  // A long frame may pass several loops. Each is shown at its end and reported: with a duration of
  // 1, going from 0.5 to 2.5 finishes two loops and then shows 0.5 of the third.
  while (loop < newLoop) {
    Show(isBackward() ? -1 : duration, notify);
    if (interrupted() || !Notify(onStepComplete, notify)) return;
    ++loop;
    // Sends the children back before their start, silently, so that they play again in the next
    // loop.
    if (loopType == LoopType::Restart) Show(-1, false);
  }
  loop = newLoop;
  const float inLoop = atEnd ? duration : std::min(time - duration * float(loop), duration);
  Show(isBackward() ? duration - inLoop : inLoop, notify);
  if (interrupted() || !Notify(onUpdate, notify) || !atEnd) return;
  // Set before the last callbacks, so that they see a completed tween and a restart from within
  // them can clear it again.
  complete = true;
  if (Notify(onStepComplete, notify)) Notify(onComplete, notify);
}

void TweenNode::Show(float timeInLoop, bool notify) {
  const float progress = timeInLoop < 0 ? 0 : duration > 0 ? Eased(ease, timeInLoop / duration) : 1;
  if (apply) apply(progress);
  ShowChildren(timeInLoop < 0 || ease == Ease::Linear ? timeInLoop : progress * duration, notify);
}

void TweenNode::ShowChildren(float time, bool notify) {
  // On the way back the children go in reverse, so when several write the same value, the earliest
  // has the last word and its start value remains.
  const bool forward = time >= std::exchange(shown, time);
  const int seek = seeks;
  for (size_t i = 0; i < children.size() && !killed && seeks == seek; ++i) {
    const Child& child = children[forward ? i : children.size() - 1 - i];
    // Compared on the sequence's clock, so that rounding cannot leave the last child short of its end.
    const float total = child.node->TotalDuration();
    child.node->Seek(time >= child.start + total ? total : time - child.start, notify && forward);
  }
}

void TweenNode::PlayTo(float time) {
  // A step that Guard reports as failed also ends the tween, which keeps it from failing again
  // every frame.
  if (!Guard("a tween", [&] { Seek(time, true); }) || (complete && autoKill)) Kill();
}

void TweenNode::Complete() {
  if (loops >= 0) PlayTo(TotalDuration());
}

void TweenNode::Kill() {
  // Marked before any callback runs, so a kill from within onKill or from a child's callback
  // returns here.
  if (std::exchange(killed, true)) return;
  for (const Child& child : children) child.node->Kill();
  if (onKill && !IsOrphan()) Guard("a tween's callback", onKill);
}

void Tweens::Step() {
  ForEachLiving([](TweenNode& node) {
    const float delta = node.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (node.paused || node.complete || delta <= 0) return;
    node.position += delta;
    // An endless loop is an idle one; a tween that waits out its delay moves nothing yet.
    if (node.loops >= 0 && node.position >= node.delay) Pace::Stir();
    // The margin keeps rounding from costing a whole frame.
    node.PlayTo(float(node.position + 1e-6));
  });
  // The only place where entries are removed, after the walk is over, so nodes stay valid while
  // their callbacks run.
  std::erase_if(*playing, [](const auto& node) { return !node || node->killed; });
}

// Sees only tweens that play by themselves. One inside a sequence has left the list and goes with
// its sequence.
void Tweens::Kill(int64_t id, bool complete) {
  KillIf(complete, [&](const TweenNode& node) { return node.id == id; });
}

void Tweens::KillOf(const Tracked& target, bool complete) {
  KillIf(complete,
         [&](const TweenNode& node) { return node.target.Get() == &target || node.owner.Get() == &target; });
}

void Tweens::KillAll(bool complete) {
  KillIf(complete, [](const TweenNode&) { return true; });
}

bool Tweens::IsTweening(int64_t id) {
  bool found = false;
  ForEachLiving([&](const TweenNode& node) { found |= node.id == id && !node.complete; });
  return found;
}

}  // namespace pelora
