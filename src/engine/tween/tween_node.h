// What a Tween handle points to. For the tween files only.
#pragma once

#include "engine/tween/tween.h"

namespace pelora {

class TweenNode : public Tracked {
 public:
  struct Child {
    float start;
    std::unique_ptr<TweenNode> node;
  };

  /// Makes a tween that plays by itself. `apply` gets the eased progress.
  static TweenNode& Create(Tracked& target, float seconds, Action begin = {},
                           std::function<void(float)> apply = {});
  /// Takes a tween out of those that play by themselves; none if it is not one of them.
  static std::unique_ptr<TweenNode> Detach(TweenNode& node);

  float TotalDuration() const;
  bool IsOrphan() const { return !target || owner.Expired(); }

  /// Moves to `time`, which counts the delay and all loops; a negative time is before the start. Callbacks
  /// run only with `notify`, and never on the way back.
  void Seek(float time, bool notify);
  /// The same for a tween that plays by itself, which is killed when it completes.
  void PlayTo(float time);
  void Kill();
  void Complete();

  Ref<Tracked> target, owner;
  std::optional<int64_t> id;
  float duration = 0, delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaledTime = false, autoKill = true;
  Action onStart, onUpdate, onStepComplete, onComplete, onKill;

  std::vector<Child> children;  // By start time.
  float lastAppended = 0;

  double position = 0;
  bool paused = false, complete = false, killed = false;

 private:
  void Show(float timeInLoop, bool notify);
  void ShowChildren(float time, bool notify);
  bool Notify(const Action& callback, bool notify);

  Action begin;
  std::function<void(float)> apply;
  bool begun = false, entered = false;
  int loop = 0;
  float shown = -1;
  int seeks = 0;  // Tells whether a callback has moved the tween elsewhere.
};

}  // namespace pelora
