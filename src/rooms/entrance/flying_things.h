// What floats out of the mystery box to be tapped: balloons, soap bubbles and stars.
#pragma once

#include "data/audio_ids.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace pelora {

enum class ThingCanThrow { BALLOONS, SOAP_BUBBLE, BUTTERFLIES, CONFETTI, STAR, MAX_VALUE };

/// Its object also carries a `Body`, a collider and an animator. One that is destroyed is lost to its pool.
class FlyingThing : public Component {
 public:
  float lifeTime = 12;
  Callback<ThingCanThrow, Object&> backToPool;
  /// For the show that goes with a pop.
  Event<> onExploded;

  void SetVelocity(Vec3 value) { velocity = value; }
  /// What it turns to face.
  void SetTarget(Ref<Object> value) { target = value; }
  /// Switches it on, at the size that its kind starts with.
  virtual void Launch() = 0;
  /// The answer to a tap. It flies on, unseen, until its life ends.
  virtual void Explode() = 0;
  void BackToPool();
  /// False from the end of its pop, when it loses its collider.
  bool IsInSight() const;

 protected:
  explicit FlyingThing(ThingCanThrow kind) : kind(kind) {}

  void Update() override;
  void FixedUpdate() override { Fly(velocity); }
  void Fly(Vec3 currentVelocity);
  void Pop(std::string_view state, SoundID sound);

  ThingCanThrow kind;
  Vec3 velocity{0};
  Ref<Object> target;
  float counter = 0;
};

/// Grows as it rises.
class Balloon : public FlyingThing {
 public:
  Balloon() : FlyingThing(ThingCanThrow::BALLOONS) {}

  float scaleFactor = 1.3f, extraScale = 1;

  void SetOriginalScaleValue(float value) { scaleFactor = value; }
  void Launch() override { object.Scaled(scaleFactor).SetActive(true); }
  void Explode() override { Pop("BalloonExplode", SoundID::BOX_BALLON_POP); }
  void DestroyBalloon() { object.Destroy(); }

 protected:
  void Update() override;
};

/// Sways from side to side.
class SoapBubble : public FlyingThing {
 public:
  SoapBubble() : FlyingThing(ThingCanThrow::SOAP_BUBBLE) {}

  float angularSpeed = 720, amplitude = 2;

  void Launch() override;
  void Explode() override { Pop("BubbleExplode", SoundID::BOX_BUBBLE_POP); }
  void DestroyBubble() { object.Destroy(); }

 protected:
  void FixedUpdate() override;

 private:
  float actualAngle = 0;
};

/// Pays one coin, once.
class Star : public FlyingThing {
 public:
  Star() : FlyingThing(ThingCanThrow::STAR) {}

  void Launch() override;
  void Explode() override;
  void DestroyBalloon() { object.Destroy(); }

 private:
  bool hasExploded = false;
};

}  // namespace pelora
