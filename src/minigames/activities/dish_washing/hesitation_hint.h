// A hint that appears once the child has hesitated for long enough.
#pragma once

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace pelora {

struct HesitationHint {
  float delay;
  Ref<Object> object;
  float waited = 0;

  /// Counts this frame, unless the hint already shows.
  void Hesitate() {
    if (object->IsActiveSelf()) return;
    waited += Time::Delta();
    if (waited < delay) return;
    waited = 0;
    object->SetActive(true);
  }
  void Hide() const { object->SetActive(false); }
};

}  // namespace pelora
