// Behaviour attached to an object.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace pelora {

class Object;

/// Made by `Object::Add`, then wired through its public fields. Its operations work before it has woken.
class Component : public Tracked {
 public:
  Component();

  /// The object that carries it; already valid in constructors.
  Object& object;

  bool IsEnabled() const { return enabled; }
  /// A disabled component gets no updates; its routines go on.
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const;

  /// Runs the first step at once. The routine ends when this object is deactivated or destroyed, and does
  /// not begin on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// "Name (Class)".
  std::string ToString() const;

 protected:
  /// Once, when the object first becomes active. Everything in a scene wakes before anything starts.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  /// Before each physics step of `Time::kFixedStep`.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  /// After routines and tweens: where animators and timelines run.
  virtual void Animate() {}
  /// After everything has moved: where particles, layouts and followers run.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only if it has woken.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}

 private:
  friend class LifeCycle;

  bool enabled = true;
  bool held = false;  // Its scene or template is still being put together.
  bool awake = false, running = false, started = false;
};

/// A component with a colour, which tweens and clips can drive.
class Tinted : public Component {
 public:
  Color color;
};

}  // namespace pelora
