// Tweens and sequences.
//
//   Tweens::NewSequence(*this)
//       .Append(Tweens::Scale(object, 1.15f, 0.2f))
//       .Join(Tweens::Fade(*label, 0, 0.2f).SetEase(Ease::Linear))
//       .SetId(InstanceId())
//       .OnComplete([this] { Hide(); });
//
// A tween takes its first step at the next tween update and reads its start value then. When it finishes it
// is killed, so its kill callback follows its completion. When its target or owner is gone it is dropped
// without any callback.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace pelora {

class TweenNode;

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };
enum class RotateMode { Shortest, Beyond360 };

/// A handle; everything does nothing on one that is empty or has been killed.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Ref<Tracked> node) : node(node) {}

  /// Out-quad unless set; linear for a sequence.
  Tween SetEase(Ease ease) const;
  /// -1 loops for ever.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tween SetDelay(float seconds) const;
  Tween SetId(int64_t id) const;
  Tween SetUnscaledTime() const;
  /// When off, the tween stays after its end and can be restarted.
  Tween SetAutoKill(bool autoKill) const;
  /// A second tie besides the target: for callbacks that use something shorter-lived than it.
  Tween SetOwner(Tracked& owner) const;

  Tween OnStart(Action callback) const;
  Tween OnUpdate(Action callback) const;
  Tween OnStepComplete(Action callback) const;
  Tween OnComplete(Action callback) const;
  Tween OnKill(Action callback) const;

  Tween Play() const;
  Tween Pause() const;
  /// Goes back to the start values that it first read, and stays there.
  void Rewind() const;
  void Restart() const;
  void Complete() const;
  void Kill(bool complete = false) const;

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  /// With its loops.
  float Duration() const;

  /// Waits until it has completed or been killed.
  auto operator co_await() const {
    return While([tween = *this] { return tween.IsActive() && !tween.IsComplete(); });
  }

 protected:
  TweenNode* Node() const;

 private:
  friend class Sequence;
  Ref<Tracked> node;
};

/// Tweens on one time line. A tween that is put in belongs to the sequence from then on.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  Sequence Append(Tween tween) const;
  /// Starts together with what was appended last.
  Sequence Join(Tween tween) const;
  Sequence Insert(float time, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action callback) const;
  Sequence InsertCallback(float time, Action callback) const;
};

namespace Tweens {

Sequence NewSequence(Tracked& owner);
Tween DelayedCall(Tracked& owner, float seconds, Action callback, bool unscaledTime = false);
Tween Value(Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply);
/// Any four numbers: `get` gives the start value when the tween begins.
Tween To(Tracked& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float seconds);
/// A number inside `target`: `Tweens::Field(image, image.fillAmount, 1, 0.5f)`.
Tween Field(Tracked& target, float& field, float end, float seconds);

Tween Move(Object& object, Vec3 end, float seconds);
Tween MoveX(Object& object, float end, float seconds);
Tween MoveY(Object& object, float end, float seconds);
/// For an interface element these move its anchored position.
Tween LocalMove(Object& object, Vec3 end, float seconds);
Tween LocalMoveX(Object& object, float end, float seconds);
Tween LocalMoveY(Object& object, float end, float seconds);
/// From where it stands through the world points, at an even pace.
Tween Path(Object& object, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);
Tween Jump(Object& object, Vec3 end, float height, int jumps, float seconds);

Tween Scale(Object& object, Vec3 end, float seconds);
inline Tween Scale(Object& object, float end, float seconds) { return Scale(object, Vec3(end), seconds); }
/// Wobbles about the present scale and comes back to it.
Tween PunchScale(Object& object, Vec3 punch, float seconds, int wobbles = 3);
Tween Rotate(Object& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Object& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween Resize(Object& object, Vec2 size, float seconds);

Tween Tint(Tinted& target, Color end, float seconds);
/// Also for a CanvasGroup.
Tween Fade(Tinted& target, float alpha, float seconds);

void Kill(int64_t id, bool complete = false);
/// Those whose target or owner this is.
void KillOf(const Tracked& target, bool complete = false);
void KillAll(bool complete = false);
bool IsTweening(int64_t id);

/// For the game loop.
void Step();

}  // namespace Tweens
}  // namespace pelora
