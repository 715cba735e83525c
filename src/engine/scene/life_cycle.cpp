/*
 * Drives components through waking, enabling, starting, the phases of a frame and destruction, and
 * owns the root of the object tree. New components queue in `added`; `Refresh` wakes and enables
 * them, and from then on the `awake` list decides who gets updates and in what order. Destruction
 * asked for by game code waits in `doomed` until `DestroyDoomed`. These lists live in one shared
 * `state`, and the walks over them go by index because callbacks may append to them.
 */
#include "engine/scene/life_cycle.h"

#include "engine/core/log.h"
#include "engine/core/run_static.h"

namespace pelora {
namespace {

struct State {
  std::unique_ptr<Object> root;
  std::vector<Ref<Component>> added;
  std::vector<Ref<Component>> awake;  // In the order they woke, which is the order of updates.
  std::vector<Ref<Object>> doomed;
  int openBuilds = 0;
  bool startsWaiting = false;
};
RunStatic<State> state;

// Callbacks into game code go through here, so an exception from one component is logged and the
// others still get their turn. Callers set `awake` or `started` before the call, so an Awake or
// Start that threw is not repeated.
void Call(Component& component, const char* phase, auto&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    EngineLog::ReportException(fmt::format("{} of {}", phase, component.ToString()), error.what());
  }
}

/// A snapshot, for walks during which game code may rearrange the tree.
std::vector<Ref<Component>> ComponentsOfTree(Object& top) {
  const std::vector<Component*> all = top.GetAllInChildren<Component>();
  return {all.begin(), all.end()};
}

}  // namespace

Object& LifeCycle::Root() {
  if (!state->root) {
    // Plain `new`, because the constructor is private to Object and its friends. The persistent
    // scene has to be the first child, as `PersistentScene` takes child 0.
    state->root.reset(new Object);
    state->root->AddChild("Persistent");
  }
  return *state->root;
}

LifeCycle::Build::Build() : firstAdded(state->added.size()) { ++state->openBuilds; }

LifeCycle::Build::~Build() {
  // Still open means that `Finish` was not reached, as after an exception. Nothing wakes here;
  // components that survive stay in `added` for a later `WakeAdded(0)`.
  if (open) --state->openBuilds;
}

void LifeCycle::Build::Finish() {
  open = false;
  // An inner build wakes nothing. The outermost one wakes from its own `firstAdded`, which covers
  // what the inner ones added.
  if (--state->openBuilds == 0) WakeAdded(firstAdded);
}

void LifeCycle::Added(Component& component) {
  component.held = state->openBuilds > 0;
  state->added.emplace_back(component);
}

void LifeCycle::WakeAdded(size_t first) {
  auto& added = state->added;
  // Every hold is lifted before the first Awake, so that an Awake which activates another new
  // object can wake its components too.
  for (size_t i = first; i < added.size(); ++i) {
    if (added[i]) added[i]->held = false;
  }
  for (size_t i = first; i < added.size(); ++i) {
    if (Component* component = added[i].Get()) Refresh(*component);
  }
  // Entries before `first` were queued earlier and are left alone; the min keeps the resize from
  // ever growing the list.
  added.resize(std::min(first, added.size()));
}

// Waking needs only an active object, while running needs the component enabled as well. Each flag
// changes before its callback, so a callback that leads back here finds the new state and is not
// called twice.
void LifeCycle::Refresh(Component& component) {
  if (component.held) return;
  if (!component.awake && component.object.active) {
    component.awake = true;
    state->awake.emplace_back(component);
    Call(component, "Awake", [&] { component.Awake(); });
  }
  if (!component.awake || component.running == component.IsActiveAndEnabled()) return;
  component.running = !component.running;
  if (component.running) {
    state->startsWaiting |= !component.started;
    Call(component, "OnEnable", [&] { component.OnEnable(); });
  } else {
    Call(component, "OnDisable", [&] { component.OnDisable(); });
  }
}

void LifeCycle::Refresh(Object& object) {
  // Needs a parent, so this is not for the root. An object switched on under an inactive parent
  // stops here, with the wish kept in `activeSelf`.
  if (object.active == (object.activeSelf && object.parent->active)) return;
  // The flags of the whole subtree change before any callback runs, so callbacks see the final
  // state.
  UpdateActiveFlags(object);
  if (!object.active) Routines::StopThoseOfInactiveHosts();
  RefreshComponents(object);
}

void LifeCycle::UpdateActiveFlags(Object& object) {
  object.active = object.activeSelf && object.parent->active;
  for (Object* child : object.children) UpdateActiveFlags(*child);
}

// By index, because a component that wakes may add others.
void LifeCycle::RefreshComponents(Object& object) {
  for (size_t i = 0; i < object.components.size(); ++i) Refresh(*object.components[i]);
  for (size_t i = 0; i < object.children.size(); ++i) {
    Object* child = object.children[i];
    RefreshComponents(*child);
    // A callback moved or removed this child, so the index can no longer be relied on. The walk
    // begins again, since size_t(-1) plus one wraps to 0; `Refresh` passes over components that
    // are already in line.
    const bool movedAway = i >= object.children.size() || object.children[i] != child;
    if (movedAway) i = size_t(-1);
  }
}

void LifeCycle::Doom(Object& object) {
  if (!std::exchange(object.doomed, true)) state->doomed.emplace_back(object);
}

// Running components get OnDisable, then woken ones OnDestroy, all while the tree is still whole;
// only then is the object unlinked and freed with its descendants. `doomed` is set first so that a
// Destroy from one of those callbacks does not queue it.
void LifeCycle::DestroyNow(Object& object) {
  object.doomed = true;
  object.SetActive(false);
  for (const Ref<Component>& component : ComponentsOfTree(object)) {
    if (component->awake) Call(*component, "OnDestroy", [&] { component->OnDestroy(); });
  }
  std::erase(object.parent->children, &object);
  delete &object;
}

void LifeCycle::DestroyDoomed() {
  // An OnDestroy may doom further objects, which join the end of the list and go in this same
  // pass. An object already freed along with its parent has left an empty Ref.
  for (size_t i = 0; i < state->doomed.size(); ++i) {
    if (Object* object = state->doomed[i].Get()) DestroyNow(*object);
  }
  state->doomed.clear();
  // The only place where this list shrinks. Until then dead entries are skipped, so indices hold
  // throughout a phase.
  std::erase_if(state->awake, [](const Ref<Component>& component) { return !component; });
}

void LifeCycle::DestroyEverything() {
  // The persistent managers go last, since the scenes' components take their leave of them.
  while (Root().ChildCount() > 1) DestroyNow(*Root().children.back());
  while (PersistentScene().ChildCount() > 0) DestroyNow(*PersistentScene().children.back());
  state->root.reset();
}

void LifeCycle::RunStarts() {
  WakeAdded(0);
  // The flag is cleared before the pass, so a component enabled by some Start, or woken by the
  // `WakeAdded` below, brings about another pass.
  while (std::exchange(state->startsWaiting, false)) {
    for (size_t i = 0; i < state->awake.size(); ++i) {
      Component* component = state->awake[i].Get();
      if (!component || !component->running || component->started || component->object.doomed) continue;
      component->started = true;
      Call(*component, "Start", [&] { component->Start(); });
    }
    WakeAdded(0);
  }
}

// Pending starts run before every phase. A component woken in the middle of a phase has not
// started, so it is passed over until the next one.
void LifeCycle::Run(const char* phase, void (Component::*step)()) {
  RunStarts();
  for (size_t i = 0; i < state->awake.size(); ++i) {
    Component* component = state->awake[i].Get();
    if (component && component->running && component->started) {
      Call(*component, phase, [&] { (component->*step)(); });
    }
  }
}

void LifeCycle::RunFixedUpdates() { Run("FixedUpdate", &Component::FixedUpdate); }
void LifeCycle::RunUpdates() { Run("Update", &Component::Update); }
void LifeCycle::RunAnimation() { Run("Animate", &Component::Animate); }
void LifeCycle::RunLateUpdates() { Run("LateUpdate", &Component::LateUpdate); }

void LifeCycle::SendPause(bool paused) {
  // Follows the tree, parents first, instead of the order of waking. A component that runs but has
  // not started yet is told as well.
  for (const Ref<Component>& component : ComponentsOfTree(Root())) {
    if (component->running) Call(*component, "OnPause", [&] { component->OnPause(paused); });
  }
}

void LifeCycle::SendFocus(bool focused) {
  for (const Ref<Component>& component : ComponentsOfTree(Root())) {
    if (component->running) Call(*component, "OnFocus", [&] { component->OnFocus(focused); });
  }
}

}  // namespace pelora
