/*
 * Implements the handles through which game code sets up and steers tweens, and puts tweens
 * together into sequences. A handle owns nothing: each call looks its node up again through
 * `Node`, and on a dead tween it does nothing or answers false or 0. Setters return the handle, so
 * they can be chained. In a sequence, `duration` marks the end and `lastAppended` the time at
 * which `Join` places the next tween.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_node.h"

namespace pelora {
namespace {

// `type_identity_t` keeps the value out of type deduction, so T comes from the field alone and the
// argument converts to it.
template <class T>
void Set(TweenNode* node, T TweenNode::*field, std::type_identity_t<T> value) {
  if (node) node->*field = std::move(value);
}

}  // namespace

TweenNode* Tween::Node() const {
  auto* found = static_cast<TweenNode*>(node.Get());
  // A killed node may still exist for a while, but counts as gone from the moment it is marked.
  return found && !found->killed && !found->IsOrphan() ? found : nullptr;
}

Tween Tween::SetEase(Ease ease) const { return Set(Node(), &TweenNode::ease, ease), *this; }
Tween Tween::SetDelay(float seconds) const { return Set(Node(), &TweenNode::delay, seconds), *this; }
Tween Tween::SetId(int64_t id) const { return Set(Node(), &TweenNode::id, id), *this; }
Tween Tween::SetUnscaledTime() const { return Set(Node(), &TweenNode::unscaledTime, true), *this; }
Tween Tween::SetAutoKill(bool autoKill) const { return Set(Node(), &TweenNode::autoKill, autoKill), *this; }
Tween Tween::SetOwner(Tracked& owner) const { return Set(Node(), &TweenNode::owner, owner), *this; }
Tween Tween::OnStart(Action callback) const { return Set(Node(), &TweenNode::onStart, callback), *this; }
Tween Tween::OnUpdate(Action callback) const { return Set(Node(), &TweenNode::onUpdate, callback), *this; }
Tween Tween::OnComplete(Action callback) const {
  return Set(Node(), &TweenNode::onComplete, callback), *this;
}
Tween Tween::OnKill(Action callback) const { return Set(Node(), &TweenNode::onKill, callback), *this; }
Tween Tween::Play() const { return Set(Node(), &TweenNode::paused, false), *this; }
Tween Tween::Pause() const { return Set(Node(), &TweenNode::paused, true), *this; }

Tween Tween::OnStepComplete(Action callback) const {
  Set(Node(), &TweenNode::onStepComplete, callback);
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  // Zero loops are taken as one.
  Set(Node(), &TweenNode::loops, loops == 0 ? 1 : loops);
  Set(Node(), &TweenNode::loopType, type);
  return *this;
}

void Tween::Rewind() const {
  if (TweenNode* tween = Node()) {
    tween->position = 0;
    // Rewinding also pauses, which is why `Restart` calls `Play` after it.
    tween->paused = true;
    tween->Seek(-1, false);
  }
}

void Tween::Restart() const {
  Rewind();
  Play();
}

void Tween::Complete() const {
  if (TweenNode* tween = Node()) tween->Complete();
}

void Tween::Kill(bool complete) const {
  if (complete) Complete();
  // Looked up anew, because completing may already have killed the tween, for instance from a
  // callback.
  if (TweenNode* tween = Node()) tween->Kill();
}

bool Tween::IsActive() const { return Node() != nullptr; }
bool Tween::IsPlaying() const { return Node() && !Node()->paused && !Node()->complete; }
bool Tween::IsComplete() const { return Node() && Node()->complete; }
float Tween::Duration() const { return Node() ? Node()->TotalDuration() : 0; }

Sequence Sequence::Insert(float time, Tween tween) const {
  TweenNode* sequence = Node();
  // A dead tween or the sequence itself is ignored, and the sequence stays as it was.
  if (!sequence || !tween.Node() || tween.Node() == sequence) return *this;
  if (auto child = TweenNode::Detach(*tween.Node())) {
    sequence->duration = std::max(sequence->duration, time + child->TotalDuration());
    if (std::isinf(sequence->duration)) {
      EngineLog::Error("A tween inside a sequence cannot loop for ever; loop the sequence instead");
      child->loops = 1;
      sequence->duration = time + child->TotalDuration();
    }
    // Keeps the children sorted by start, and a new one goes after those with the same start. With
    // starts 0, 1, 1, 2, a child at 1 lands just before the 2, so ties keep the order of
    // insertion.
    const auto place = std::ranges::upper_bound(sequence->children, time, {}, &TweenNode::Child::start);
    sequence->children.insert(place, {time, std::move(child)});
  }
  return *this;
}

// The empty interval moves the joining point to the end. From an empty sequence, Append of 2 s
// starts at 0, Join of 3 s also at 0, and another Append starts at 3.
Sequence Sequence::Append(Tween tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(Tween tween) const { return Node() ? Insert(Node()->lastAppended, tween) : *this; }

Sequence Sequence::AppendInterval(float seconds) const {
  if (TweenNode* sequence = Node()) {
    // Taken before the duration grows, so a `Join` after an interval starts together with the
    // interval, not after it.
    sequence->lastAppended = sequence->duration;
    sequence->duration += seconds;
  }
  return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
  // The interval of 0 makes the end the joining point, so a `Join` that follows does not go back
  // to the tween appended before.
  return Node() ? InsertCallback(Node()->duration, std::move(callback)).AppendInterval(0) : *this;
}

Sequence Sequence::InsertCallback(float time, Action callback) const {
  // The callback travels as a tween of its own without delay, so it is ordered among the other
  // children by the rules of `Insert`.
  return Node() ? Insert(time, Tweens::DelayedCall(*Node()->target, 0, std::move(callback))) : *this;
}

}  // namespace pelora
