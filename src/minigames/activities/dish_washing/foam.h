// The blobs of foam on a dish: made once, put where the soap rubs, and rinsed off oldest first.
#pragma once

#include <deque>

#include "engine/render/sprite_renderer.h"

namespace pelora {

class Foam : public Component {
 public:
  /// Makes an object with a `SpriteRenderer`.
  Template foamTemplate;
  float radiusToPutFoam = 0;

  void FillPool(int blobs);
  /// Nothing happens when the pool has run out.
  void PutFoam(Vec3 point);
  /// Nothing happens when the dish has none.
  void RinseOldest();
  int AppliedCount() const { return int(appliedFoam.size()); }

 private:
  using Blobs = std::deque<Ref<SpriteRenderer>>;

  static SpriteRenderer& MoveFirst(Blobs& from, Blobs& to);

  Blobs foamPool, appliedFoam;
};

}  // namespace pelora
