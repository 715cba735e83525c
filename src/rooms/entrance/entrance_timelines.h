// The little plays of the entrance: Pelora coming in by the door, and her trips to the mystery box.
#pragma once

#include "engine/animation/timeline.h"
#include "engine/render/particle_system.h"
#include "pet/pelora_model.h"

namespace pelora {

struct EntranceStage {
  /// Gives `set`, a copy of the entrance's model, the door's animator, and Pelora her hearts.
  EntranceStage(Object& set, const PeloraModel& pelora);

  /// She knocks, skips in and waves.
  TimelinePtr Greeting() const;
  /// The child has knocked: she waves from the doorstep first.
  TimelinePtr FirstMeeting() const;
  /// She tiptoes to the box, opens it, and plays these clips while the surprise lasts.
  TimelinePtr BoxTrip(std::initializer_list<const char*> cheers) const;

  Object& set;
  PeloraModel pelora;
  Animator& door;
  ParticleSystem& hearts;
};

}  // namespace pelora
