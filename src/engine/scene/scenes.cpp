/*
 * Keeps the registered scene builders and a queue of load requests, and turns at most one request
 * into a live scene on each `AdvanceLoads`. `Load` only queues and hands back a shared
 * `SceneLoad`, through which the caller can hold the activation back and follow the result. Loaded
 * scenes are children of the root, after the persistent one, and the searches here walk that tree.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/scene/life_cycle.h"

namespace pelora::Scenes {
namespace {

struct Request {
  std::string name;
  LoadSceneMode mode;
  std::shared_ptr<SceneLoad> load;
};

struct State {
  // The transparent comparison allows lookups by string_view without making a string.
  std::map<std::string, SceneBuilder, std::less<>> builders;
  std::vector<Request> requests;
  // Empties itself when its scene is destroyed, which `Activate` and `Active` rely on.
  Ref<Object> active;
  int64_t activatedFrame = -1;
};
RunStatic<State> state;

Object* Loaded(std::string_view name) {
  // Skips the persistent scene, which is always the first child. Of several scenes with one name,
  // the earliest in the tree is found.
  const auto scenes = Root().Children().subspan(1);
  const auto found = std::ranges::find(scenes, name, &Object::name);
  return found == scenes.end() ? nullptr : *found;
}

Object* FindActive(const Object& top, std::string Object::*field, std::string_view value) {
  for (Object* child : top.Children()) {
    // Nothing below an inactive object is active, so the whole subtree is skipped.
    if (!child->IsActive()) continue;
    // Directly under the root are the scenes themselves; they are searched but are no matches.
    if (child->*field == value && &top != &Root()) return child;
    if (Object* found = FindActive(*child, field, value)) return found;
  }
  return nullptr;
}

/// The old scenes go only when the new one is whole: a failure leaves them, and shared assets stay loaded.
bool Activate(const Request& request) {
  if (!Exists(request.name)) {
    EngineLog::Error("There is no scene named {}", request.name);
    return false;
  }
  // Keeps the new components asleep until the old scenes are gone. On an early return its
  // destructor closes the build without waking anything.
  LifeCycle::Build build;
  Object& scene = Root().AddChild(request.name);
  if (!Guard("building " + request.name, [&] { state->builders.at(request.name)(scene); })) {
    LifeCycle::DestroyNow(scene);
    return false;
  }
  // The new scene was added last, so clearing child 1 until it is the new scene removes all the
  // others but the persistent one.
  if (request.mode == LoadSceneMode::Single) {
    while (&Root().Child(1) != &scene) LifeCycle::DestroyNow(Root().Child(1));
    Assets::ReleaseUnused();
  }
  // Empty on the first load or when the active scene was just destroyed. An additive load
  // otherwise leaves the active scene as it was.
  if (!state->active) state->active = scene;
  // Last, so that each Awake finds the old scenes gone and `Active` already valid.
  build.Finish();
  return true;
}

}  // namespace

Object& Root() { return LifeCycle::Root(); }

bool ActivatedThisFrame() { return state->activatedFrame == Time::Frame(); }

void Register(std::string name, SceneBuilder builder) {
  state->builders[std::move(name)] = std::move(builder);
}

bool Exists(std::string_view name) { return state->builders.contains(name); }

std::shared_ptr<SceneLoad> Load(std::string name, LoadSceneMode mode) {
  // An unknown name is not noticed here; it fails when its turn comes.
  return state->requests.emplace_back(Request{std::move(name), mode, std::make_shared<SceneLoad>()}).load;
}

void Unload(std::string_view name) {
  if (Object* scene = Loaded(name)) scene->Destroy();
}

// Without an active scene this is the last child of the root, which is the persistent scene if
// nothing else is loaded.
Object& Active() { return state->active ? *state->active : *Root().Children().back(); }

void SetActive(std::string_view name) {
  if (Object* scene = Loaded(name)) state->active = scene;
}

Object* FindWithTag(std::string_view tag) { return FindActive(Root(), &Object::tag, tag); }
Object* Find(std::string_view name) { return FindActive(Root(), &Object::name, name); }

void AdvanceLoads() {
  auto& requests = state->requests;
  // One a frame, so that each scene starts before the next can replace it.
  const auto ready = std::ranges::find_if(requests, [](const Request& r) { return r.load->allowActivation; });
  for (const Request& request : requests) request.load->progress = 0.9f;
  if (ready == requests.end()) return;

  // Taken out of the queue before activation, because an Awake may call `Load`, and growing the
  // vector would invalidate any reference into it.
  const Request request = std::move(*ready);
  requests.erase(ready);
  request.load->failed = !Activate(request);
  if (!request.load->failed) state->activatedFrame = Time::Frame();
  // Set after a failure too, so whoever waits on `isDone` is not left waiting.
  request.load->progress = 1;
  request.load->isDone = true;
}

}  // namespace pelora::Scenes
