// A random player with no idea of the rules: taps, mashes, drags, rubs, pinches and puts the device down, at
// any frame rate. The same seed makes the same moves.
#pragma once

#include <map>

#include "drive/driver.h"
#include "engine/core/random.h"
#include "engine/input/input.h"

namespace pelora {

class Toddler {
 public:
  Toddler(Driver& driver, uint64_t seed) : driver(driver), random(seed) {}

  /// Makes one gesture, and leaves no finger down.
  void Play();
  /// Each press, move, release, key, pause and resume so far.
  int64_t Events() const { return events; }

  /// Told how long the device lies in the background, for the calendar to add.
  std::function<void(std::chrono::seconds)> onTimeAway = [](auto) {};

 private:
  struct Target {
    std::string name, picture;
    Rect rect;
    float appeal = 0;
  };

  using Gesture = void (Toddler::*)();

  Gesture PickGesture();
  void Tap();
  void Mash();
  void Hold();
  void Drag();
  /// From one thing to the nearest that looks the same, and on.
  void Trace();
  void Rub();
  void Pinch();
  void PressTwoThings();
  void PutDown();
  void PressKey();
  void Wait();

  void LookAround();
  /// Mostly on something that answers, and the less it has been tried the likelier.
  Vec2 PickPoint();
  /// Queued for the next frame.
  void Send(InputEvent::Kind kind, Vec2 point, int finger = 0);
  void Slide(Vec2 from, Vec2 to, int finger = 0);
  void Frames(int count = 1);

  bool Chance(float share) { return random.Value() < share; }
  int Between(int least, int most) { return least + int(random.Next() % uint64_t(most - least + 1)); }
  Vec2 Fraction() { return {random.Value(), random.Value()}; }

  Driver& driver;
  RandomStream random;
  std::vector<Target> targets;
  std::map<std::string, int> tries;
  /// The ways out, which are left alone in all but this share of the gestures, or no game would be finished.
  std::vector<Rect> shunned;
  float restlessness = 0.01f;
  Gesture favourite = &Toddler::Tap;
  float frameSeconds = 1.0f / 60;
  int64_t events = 0;
};

}  // namespace pelora
