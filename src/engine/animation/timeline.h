// A short staged scene: clips on several objects and cues, on one clock.
#pragma once

#include "engine/animation/binding.h"
#include "engine/core/event.h"

namespace pelora {

struct Timeline {
  struct Shot {
    float start;
    Ref<Object> root;
    ClipPtr clip;
  };
  struct Cue {
    float time;
    Action action;
  };

  /// Grows to hold what is added.
  float duration = 0;
  std::vector<Shot> shots;
  std::vector<Cue> cues;

  Timeline& Add(float start, Object& root, Clip clip);
  /// For what a clip cannot do: a sound, a burst, a state of an animator.
  Timeline& At(float time, Action action);
};

using TimelinePtr = std::shared_ptr<const Timeline>;

/// At the end it stops playing and its time stays at the duration.
class TimelinePlayer : public Component {
 public:
  void SetTimeline(TimelinePtr newTimeline);
  /// From the beginning.
  void Play();
  /// Leaves everything where it is; the time goes back to 0.
  void Stop();

  bool IsPlaying() const { return playing; }
  float CurrentTime() const { return time; }
  float Duration() const { return timeline ? timeline->duration : 0; }

 protected:
  void Animate() override;

 private:
  TimelinePtr timeline;
  std::vector<std::vector<Binding>> bindings;  // By shot and track.
  float time = 0;
  bool playing = false;
  int runs = 0;  // Tells whether a cue has stopped or restarted the player.
};

}  // namespace pelora
