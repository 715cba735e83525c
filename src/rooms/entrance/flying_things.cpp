/*
 * Moves the things from the box and ends their lives. Each physics step sets the body's velocity,
 * and each frame adds to an age that sends the thing back to its pool once it passes lifeTime. A
 * tap plays the pop but leaves the age running, so popped things return in the same way.
 */
#include "rooms/entrance/flying_things.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "frame/audio_manager.h"
#include "frame/save_manager.h"
#include "rooms/entrance/mistery_box.h"

namespace pelora {

void FlyingThing::Update() {
  counter += Time::Delta();
  if (counter > lifeTime) BackToPool();
}

void FlyingThing::BackToPool() {
  // A reused thing must start its next life at age 0.
  counter = 0;
  backToPool(kind, object);
}

bool FlyingThing::IsInSight() const { return object.Require<SphereCollider>().IsEnabled(); }

void FlyingThing::Fly(Vec3 currentVelocity) {
  object.Require<Body>().velocity = currentVelocity;
  if (target) object.SetRotation(LookRotation(object.Position() - target->Position()));
}

void FlyingThing::Pop(std::string_view state, SoundID sound) {
  object.Require<Animator>().Play(state);
  AudioManager::PlaySound(sound);
  onExploded();
}

void Balloon::Update() {
  // With the defaults, a balloon 6 seconds into its 12 has scale 1.3 + 1 * 0.5 = 1.8.
  object.Scaled(scaleFactor + extraScale * Clamp01(counter / lifeTime));
  FlyingThing::Update();
}

void SoapBubble::Launch() { object.Scaled(Random::Range(1.0f, 2.0f)).SetActive(true); }

void SoapBubble::FixedUpdate() {
  // At 720 degrees per second it sways twice a second.
  actualAngle = std::fmod(actualAngle + Time::kFixedStep * angularSpeed, 360.0f);
  Fly(velocity + Vec3(amplitude * std::sin(glm::radians(actualAngle)), 0, 0));
}

void Star::Launch() {
  hasExploded = false;
  object.Scaled(1.3f).SetActive(true);
}

void Star::Explode() {
  // Further taps pay nothing until Launch clears the flag.
  if (std::exchange(hasExploded, true)) return;
  velocity = Vec3(0);
  ++*MisteryBox::misteryBoxStars;
  SaveManager::AddCoins(1, MisteryBox::kStarReason, false);
  Pop("Collect", SoundID::BOX_STARS_TOUCH);
}

}  // namespace pelora
