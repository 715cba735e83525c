/*
 * Moves a fixed set of blobs between two queues, so that foam comes and goes without new objects:
 * `PutFoam` takes from the pool and `RinseOldest` gives back.
 */
#include "minigames/activities/dish_washing/foam.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "frame/custom_tween.h"

namespace pelora {

void Foam::FillPool(int blobs) {
  for (int i = 0; i < blobs; ++i) {
    foamPool.emplace_back(Instantiate(foamTemplate, object).Hidden().Require<SpriteRenderer>());
  }
}

void Foam::PutFoam(Vec3 point) {
  const float offset = Random::Range(-radiusToPutFoam, radiusToPutFoam);
  if (foamPool.empty()) return;
  SpriteRenderer& blob = MoveFirst(foamPool, appliedFoam);
  // Undoes the fading of an earlier rinse, which left the blob's alpha at 0.
  blob.color = kWhite;
  blob.object.SetPosition(point + Vec3(offset, offset, 0));
  blob.object.Turned(Random::Range(0.0f, 360.0f)).Scaled(0).SetActive(true);
  Tweens::Scale(blob.object, 1, 0.4f).SetEase(Ease::OutBack);
}

void Foam::RinseOldest() {
  if (appliedFoam.empty()) return;
  // It is back in the pool before it has fallen, but is not reused until those ahead of it have
  // been.
  SpriteRenderer& blob = MoveFirst(appliedFoam, foamPool);
  const Vec3 from = blob.object.Position();
  const float fall = Random::Range(1.5f, 4.5f), angle = EulerAngles(blob.object.localRotation).z;
  const int side = Random::Range(0, 2) == 0 ? -1 : 1;
  const float turn = float(side * Random::Range(30, 60));
  StartRoutine(CustomTween::Play(1, [=, &blob](float t) {
    blob.object.SetPosition(from - Vec3(0, fall * t, 0));
    blob.object.Turned(angle + turn * t);
    blob.color.a = 1 - t;
  }));
}

SpriteRenderer& Foam::MoveFirst(Blobs& from, Blobs& to) {
  // `from` must not be empty, which both callers check.
  to.push_back(from.front());
  from.pop_front();
  return *to.back();
}

}  // namespace pelora
