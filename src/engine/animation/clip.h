// Keyframed motion. The same kind of clip drives a model's bones and a panel's slide.
//
//   Clip("Open").Scale("Panel", {{0, 0.6f}, {0.3f, 1.0f, Ease::OutBack}}).Alpha("", {{0, 0}, {0.2f, 1}})
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace pelora {

/// `ease` is how the value arrives here from the key before.
template <class T>
struct Key {
  float time;
  T value;
  Ease ease = Ease::InOutSine;
};

struct Track {
  enum class Property { Position, Rotation, Angles, Scale, Color, Alpha, Fill, Active };

  /// As for `Object::Find`, from the animated object; empty for that object itself.
  std::string target;
  Property property;
  std::vector<Key<Vec4>> keys;

  Vec4 Sample(float time) const;
};

struct ClipEvent {
  float time = 0;
  std::string name;
  int value = 0;
};

struct Clip {
  template <class T>
  using Keys = const std::vector<Key<T>>&;

  explicit Clip(std::string name = {}, float duration = 0) : name(std::move(name)), duration(duration) {}

  std::string name;
  /// Grows to hold every key and event that is added.
  float duration;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;

  // Each answers the clip itself. Positions and angles are local.
  Clip& Position(std::string target, Keys<Vec3> keys);
  Clip& Angles(std::string target, Keys<Vec3> keys);
  /// About the screen's axis.
  Clip& Turn(std::string target, Keys<float> keys);
  Clip& Scale(std::string target, Keys<float> keys);
  Clip& Stretch(std::string target, Keys<Vec3> keys);
  /// These two drive the target's CanvasGroup, or else its picture or text.
  Clip& Tint(std::string target, Keys<Color> keys);
  Clip& Alpha(std::string target, Keys<float> keys);
  Clip& Fill(std::string target, Keys<float> keys);
  Clip& Active(std::string target, Keys<bool> keys);
  Clip& Event(float time, std::string eventName, int value = 0);
  Clip& Looping();
  Clip& Add(Track track);
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace pelora
