// The sheep. It runs on the spot, jumps at a tap anywhere, collects coins and tumbles at the first obstacle.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/run_static.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/particle_system.h"

namespace pelora {

class BackgroundController;
class SheepHelper;
class SheepRecordsController;

/// Its object has a body and a solid collider, and child 0 carries the animator.
class SheepController : public Component {
 public:
  /// Raised once, with the distance run.
  static inline RunStatic<Event<float>> onDeath;

  /// Only for the log.
  float horizontalSpeed = 0;
  float maxJumpHeight = 0;
  Ref<BackgroundController> backgroundController;
  Ref<SheepHelper> sheepHelper;
  Ref<SheepRecordsController> sheepRecordController;
  /// Stays on the path, below the sheep.
  Ref<Object> sheepShadow;
  Ref<ParticleSystem> coinsParticleSystem;

  float GetGravity() const { return gravity; }
  /// At take-off.
  float GetSheepVerticalVelocity() const { return std::sqrt(2 * gravity * maxJumpHeight); }
  /// To the top of the jump.
  float GetFlightTime() const { return GetSheepVerticalVelocity() / gravity; }

  void SetBeginRunning() { anim->SetTrigger("Run"); }
  /// Sets it running, and lets taps through.
  void Activate();
  bool IsRuning() const { return anim->IsIn("Run"); }
  void SetGrounded(bool grounded) { anim->SetBool("Grounded", grounded); }
  bool CanJump() const;
  bool IsDeath() const { return isDeath; }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Jump();
  void CollectCoin(Object& coin);
  void Die();

  Ref<Animator> anim;
  Ref<Body2D> rb;
  Vec2 jumpStartPos{0};
  float gravity = 0;
  bool isDeath = false, isActive = false;
};

/// The floor sensor: a trigger at the sheep's feet.
class SheepHelper : public Component {
 public:
  Ref<SheepController> sheepController;

  bool IsTouchingFloor() const { return isTouchingFloor; }

 protected:
  void Awake() override;

 private:
  void Sense(const Collider2D& other, bool touching);

  bool isTouchingFloor = false;
};

}  // namespace pelora
