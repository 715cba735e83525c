// A shower head on a chain of segments, which bends with the finger and swings out when it is let go.
#pragma once

#include <vector>

#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"

namespace pelora {

/// How far in front of the camera a hose hangs.
inline constexpr float kShowerDepth = 37;

class Hose {
 public:
  /// Side by side under one upright parent; the first stays where it is.
  std::vector<Ref<SpriteRenderer>> cable;
  Ref<Object> head;
  /// The largest bend from one segment to the next, and how much of it a swing loses each second.
  float maxAngle = 10, friction = 0;
  /// The drag that bends it all the way.
  float maxDisplacementInPixels = 1;

  /// What a press at that screen point reaches for, nearest first: all that lies up and to the right of it.
  static std::vector<Hit2D> Reach(Vec2 press);

  /// Catches it in its present bend.
  void Grab(Vec2 finger);
  void DragTo(Vec2 finger);
  void LetGo();
  /// One frame of the free swing, if there is one.
  void Swing();
  void UpdateShowerConstraints() const;

  bool IsHeld() const { return isHeld; }
  bool IsFree() const { return isFree; }
  float Bend() const { return range; }

 private:
  /// `actualAngle` is the bend while it is held, and the amplitude while it swings.
  float range = 0, actualAngle = 0, armonicAngle = 0;
  float fingerX = 0;
  bool isHeld = false, isFree = false;
};

}  // namespace pelora
