// What the reward screen, the level-up screen and the shop share: there is one of each, it outlives every
// scene, and its child 0 is the panel that is active while it shows.
#pragma once

#include "engine/scene/object.h"

namespace pelora {

template <class T>
class Overlay : public Component {
 public:
  static inline Ref<T> instance;

  static T* GetInstance() { return instance.Get(); }

 protected:
  /// Runs once, on the copy that stays.
  virtual void SetUp() = 0;

  Object& Panel() const { return object.Child(0); }

  void Awake() override {
    if (instance) return object.Destroy();
    instance = static_cast<T*>(this);
    object.MakePersistent();
  }
  void Start() override {
    if (instance.Get() == this) SetUp();
  }
};

}  // namespace pelora
