/*
 * Turns taps into jumps and trigger contacts into coins or the end of the run. The sheep moves
 * only up and down while it runs; the world scrolls past it. SheepHelper's floor sensor decides
 * when a jump is allowed and tells the animator when the sheep has landed. Once isDeath is set,
 * further contacts and taps do nothing.
 */
#include "minigames/score/sheep/sheep_controller.h"

#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "frame/audio_manager.h"
#include "frame/save_manager.h"
#include "minigames/score/sheep/background_controller.h"
#include "minigames/score/sheep/sheep_records_controller.h"

namespace pelora {
namespace {

constexpr float kRestingSpeed = 0.1f;
/// A record of this many seconds shows that the child has understood the game.
constexpr float kPractisedTime = 15;
/// The sheep is made of wool: it bounces off what it hits.
constexpr Vec2 kRebound{-0.9f, 4.5f};

}  // namespace

void SheepController::Awake() {
  anim = object.Child(0).Require<Animator>();
  rb = object.Require<Body2D>();
  gravity = glm::length(Physics2D::Gravity()) * rb->gravityScale;
  jumpStartPos = object.Position();
  object.Require<Collider2D>().onTriggerEnter.Add(*this, [this](Collider2D& other) {
    if (isDeath) return;
    if (other.object.tag == "Obstacle") Die();
    if (other.object.tag == "Star") CollectCoin(other.object);
  });
}

void SheepController::Activate() {
  SetBeginRunning();
  isActive = true;
}

bool SheepController::CanJump() const {
  // Both tests are needed: just after take-off the sensor can still overlap the floor, and at the
  // top of the jump the speed is near zero.
  return sheepHelper->IsTouchingFloor() && glm::length(rb->velocity) <= kRestingSpeed && !isDeath;
}

void SheepController::Update() {
  if (isActive && Input::Pressed() && CanJump()) Jump();
}

void SheepController::LateUpdate() {
  const Vec3 position = object.Position();
  sheepShadow->localPosition.x = position.x;
  // Halfway up the shadow has a scale of 0.775. The clamp keeps it within 0.55 and 1 when the
  // sheep is above or below the expected range.
  sheepShadow->Scaled(Lerp(1, 0.55f, Clamp01((position.y - jumpStartPos.y) / maxJumpHeight)));
}

void SheepController::Jump() {
  if (!backgroundController->HasShownHandTuto()) {
    backgroundController->EndHandTuto();
    // recordTime is the best of the earlier runs, so a first run of 20 seconds doesn't count yet.
    // Until then the hint ends without being saved as learned.
    if (sheepRecordController->recordTime >= kPractisedTime) {
      SaveManager::SetData(BOOL_Data::HAND_SHEEP_GAME_TUTO, true);
    }
  }
  // The speed that just reaches maxJumpHeight: with a gravity of 20 and a height of 2.5 it is the
  // root of 100, so 10, and the top comes after 0.5 s.
  rb->velocity = {0, GetSheepVerticalVelocity()};
  anim->SetTrigger("Jump");
  AudioManager::PlaySound(SoundID::ACTION_JUMP);
  EngineLog::Info("Jump: {} m/s, {:.2f} s, {:.2f} m", rb->velocity.y, GetFlightTime(),
                  GetFlightTime() * horizontalSpeed);
}

void SheepController::CollectCoin(Object& coin) {
  backgroundController->AddCoin();
  // Only hidden: the coin keeps its parent until the pool takes it back.
  coin.SetActive(false);
  AudioManager::PlaySound(SoundID::BOX_STARS_TOUCH);
  if (coinsParticleSystem->IsEmitting()) coinsParticleSystem->Clear();
  coinsParticleSystem->object.SetPosition(coin.Position());
  coinsParticleSystem->Play();
}

void SheepController::Die() {
  // Set before the event is raised, so that a second contact can't raise it again.
  isDeath = true;
  anim->SetBool("Death", true);
  AudioManager::PlaySound(SoundID::KNOCK);
  // Rotation is locked during the run; without this the sheep would bounce off upright.
  rb->freezeRotation = false;
  rb->velocity = kRebound;
  (*onDeath)(backgroundController->GetMeters());
}

void SheepHelper::Awake() {
  auto& sensor = object.Require<Collider2D>();
  sensor.onTriggerEnter.Add(*this, [this](Collider2D& other) { Sense(other, true); });
  sensor.onTriggerExit.Add(*this, [this](Collider2D& other) { Sense(other, false); });
}

void SheepHelper::Sense(const Collider2D& other, bool touching) {
  if (other.object.tag != "Floor") return;
  // A flag and not a count, so it relies on there being a single floor collider.
  isTouchingFloor = touching;
  sheepController->SetGrounded(touching);
}

}  // namespace pelora
