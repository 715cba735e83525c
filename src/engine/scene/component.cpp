/*
 * Joins a component to its object: it counts as active only when both agree, and its routines run
 * with it as host.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/life_cycle.h"

namespace pelora {

// `current` must be set before any component is constructed, as it is dereferenced here.
Component::Component() : object(*Object::Adding::current) {}

void Component::SetEnabled(bool on) {
  enabled = on;
  // Before it is awake, only the flag changes.
  if (awake) LifeCycle::Refresh(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled && object.IsActive(); }

RoutineHandle Component::StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }

void Component::StopAllRoutines() { Routines::StopThoseOf(*this); }

std::string Component::ToString() const {
  return fmt::format("{} ({})", object.name, TypeName(typeid(*this)));
}

}  // namespace pelora
