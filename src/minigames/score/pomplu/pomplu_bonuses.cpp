/*
 * Two short effects that show their object, raise a busy flag, play one tween sequence and hide
 * again. The flag falls in OnKill, so it is cleared whether the sequence ends or is cut short.
 */
#include "minigames/score/pomplu/pomplu_bonuses.h"

#include "engine/tween/tween.h"
#include "frame/audio_manager.h"
#include "minigames/score/pomplu/pomplu_pools.h"

namespace pelora {

void PompluShootingStar::Init() {
  trailRenderer = object.Require<TrailRenderer>();
  ps = object.Child(0).Require<ParticleSystem>();
}

void PompluShootingStar::Play(const Object& trFrom, Vec3 endPos, Callback<> onComplete) {
  constexpr float kSeconds = 0.4f;
  // Must come before the star is shown: killing a flight still under way runs its OnKill, which
  // hides the star and clears the flag.
  Tweens::Kill(InstanceId());
  object.SetPosition(trFrom.Position());
  object.SetRotation(trFrom.Rotation());
  // Cleared after the move, or the trail would streak from the old place to the new.
  trailRenderer->Clear();
  object.SetActive(true);
  RestartWithChildren(*ps);
  isRunning = true;
  Tweens::NewSequence(*this)
      .Append(Tweens::Move(object, endPos, kSeconds))
      .Join(Tweens::LocalRotate(object, Vec3(0), kSeconds))
      .SetId(InstanceId())
      .OnKill([this, onComplete] {
        onComplete();
        isRunning = false;
        object.SetActive(false);
        AudioManager::PlaySound(SoundID::BOX_STARS_TOUCH);
      });
}

void PompluExtraTime::Activate(Vec3 position) {
  Object& sign = spriteRenderer->object;
  object.SetPosition(position);
  object.SetActive(true);
  spriteRenderer->color = kWhite;
  isActive = true;
  Tweens::NewSequence(*this)
      .Append(Tweens::Scale(sign.Scaled(0), 1.2f, 0.3f))
      .Append(Tweens::Scale(sign, 1, 0.1f))
      .Join(Tweens::Fade(*spriteRenderer, 0, 0.1f))
      .OnKill([this] {
        isActive = false;
        object.SetActive(false);
      });
}

}  // namespace pelora
