// Owns the tree and takes its components from waking to destruction. For the engine's own use.
#pragma once

#include "engine/scene/object.h"

namespace pelora {

class LifeCycle {
 public:
  /// Its children are the loaded scenes; the first holds the persistent objects.
  static Object& Root();
  static Object& PersistentScene() { return Root().Child(0); }

  /// Components added while it lives stay asleep, so that they can be wired first.
  class Build {
   public:
    Build();
    ~Build();
    /// Wakes what was added, unless this is part of a larger build.
    void Finish();

   private:
    size_t firstAdded;
    bool open = true;
  };

  static void Added(Component& component);
  /// Brings the components of a tree in line with its active flags.
  static void Refresh(Object& object);
  static void Refresh(Component& component);
  static void Doom(Object& object);
  static void DestroyNow(Object& object);

  // The phases of a frame.
  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunAnimation();
  static void RunLateUpdates();
  static void DestroyDoomed();

  static void SendPause(bool paused);
  static void SendFocus(bool focused);
  static void DestroyEverything();

 private:
  static void WakeAdded(size_t first);
  static void UpdateActiveFlags(Object& object);
  static void RefreshComponents(Object& object);
  static void Run(const char* phase, void (Component::*step)());
};

}  // namespace pelora
