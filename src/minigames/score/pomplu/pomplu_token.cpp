/*
 * Handles the look of one token: its sprites, its chain marks, its blink and the rocking of its
 * pictures. Init has to run first, as the other methods use the children it looks up. The pulse of
 * a chosen token and the blink have separate tween ids, so either can be stopped without the
 * other.
 */
#include "minigames/score/pomplu/pomplu_token.h"

#include "engine/tween/tween.h"

namespace pelora {

void PompluToken::Init() {
  face = object.Child(0).Require<SpriteRenderer>();
  bluePoint = object.Child(1);
  starPoint = object.Child(2);
  body = object.Require<Body2D>();
  body->sleepSpeed = 0.2f;
  const Vec3 scale = object.localScale;
  // The collider's radius is in local units, so the mean scale turns it into world units: a scale
  // of 2 on each axis and a radius of 0.5 give 1.
  radius = (scale.x + scale.y + scale.z) / 3 * object.Require<CircleCollider2D>().radius;
}

void PompluToken::SetSprite(SpritePtr normal, SpritePtr chosen) {
  normalSprite = std::move(normal);
  selectedSprite = std::move(chosen);
  face->sprite = normalSprite;
}

void PompluToken::SetAsSelected(bool star) {
  Tweens::Kill(InstanceId());
  face->sprite = selectedSprite;
  face->sortingOrder = 1;
  (star ? starPoint : bluePoint)->SetActive(true);
  Tweens::NewSequence(*this)
      .Append(Tweens::Scale(face->object, 1.6f, 0.1f).SetEase(Ease::OutBack))
      .Append(Tweens::Scale(face->object, 1, 0.6f).SetEase(Ease::OutBounce))
      .SetId(InstanceId())
      .OnKill([this] { face->object.Scaled(1); });
}

void PompluToken::SetAsNonSelected(bool disableBluePoint) {
  face->sprite = normalSprite;
  // With false only the picture goes back to normal; the chain's point and the raised sorting
  // order stay.
  if (!disableBluePoint) return;
  face->sortingOrder = 0;
  bluePoint->SetActive(false);
  starPoint->SetActive(false);
}

void PompluToken::Blink() {
  constexpr float kHalfBlink = 0.25f;
  isBlinking = true;
  SetAlpha(0);
  Tweens::NewSequence(*this)
      .Append(Tweens::Fade(*face, 1, kHalfBlink))
      .Join(Tweens::Scale(face->object, 1.2f, kHalfBlink))
      .Append(Tweens::Fade(*face, 0, kHalfBlink))
      .Join(Tweens::Scale(face->object, 1, kHalfBlink))
      .SetLoops(3)
      .SetId(blinkID)
      .OnKill([this] {
        // Each loop ends at alpha 0, and a blink can also be stopped halfway, so size and alpha
        // are put back here.
        face->object.Scaled(1);
        SetAlpha(1);
        isBlinking = false;
      });
}

void PompluToken::StopBLinking() {
  if (isBlinking) Tweens::Kill(blinkID);
}

// The ball rolls, but its face only rocks: a small child does not know a face that is upside down.
void PompluToken::LateUpdate() {
  constexpr float kWidestTilt = 20;
  const float roll = glm::radians(EulerAngles(object.localRotation).z);
  // The sine turns a full roll into a swing: 90 degrees tilts the face by 20, 180 by 0 and 270 by
  // -20.
  const Quat tilt = Euler(0, 0, kWidestTilt * std::sin(roll));
  for (Object* picture : object.Children()) picture->SetRotation(tilt);
}

}  // namespace pelora
