// Loading and unloading scenes, and finding things in them.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace pelora {

enum class LoadSceneMode { Single, Additive };

/// Adds a scene's objects to `scene` and wires them. The previous scene is still there while it runs, so it
/// only composes: behaviour begins in Awake.
using SceneBuilder = std::function<void(Object& scene)>;

struct SceneLoad {
  /// While false, the load stops at a progress of 0.9 and the old scene goes on.
  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
  /// Done, but there is no such scene or it could not be built. That is logged, and the old scene stays.
  bool failed = false;
};

namespace Scenes {

void Register(std::string name, SceneBuilder builder);
bool Exists(std::string_view name);

/// Scenes change between frames, never inside this call.
std::shared_ptr<SceneLoad> Load(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
void Unload(std::string_view name);

/// The object that holds the current scene's objects, named after the scene.
Object& Active();
void SetActive(std::string_view name);

/// The first active match in any scene, or none.
Object* FindWithTag(std::string_view tag);
Object* Find(std::string_view name);

/// The top of the tree, above all scenes.
Object& Root();

/// For the game loop.
void AdvanceLoads();
/// Whether a scene was built in the present frame.
bool ActivatedThisFrame();

}  // namespace Scenes
}  // namespace pelora
