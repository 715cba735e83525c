/*
 * Turns integer events from the animation clips into named eye clips. Awake subscribes and copies
 * the id-to-name list into a map, and SetEyeAnimations looks up the name there.
 */
#include "pet/face_controller.h"

#include "frame/log_manager.h"

namespace pelora {

void FaceController::Awake() {
  animationNames.emplace();
  anim = object.Require<Animator>();
  anim->On("SetEyeAnimations", *this, [this](int value) { SetEyeAnimations(EyeAnimations(value)); });
  // The listener is already on by now, so without the list each event searches an empty map and
  // changes nothing.
  if (!scriptableEyeAnimation) return LogManager::Log("ScriptableEyeAnimation is null", LogType::ERROR);
  // When an id is listed twice, emplace keeps its first name.
  for (const auto& [id, name] : scriptableEyeAnimation->animationsInfo) animationNames->emplace(id, name);
}

void FaceController::SetEyeAnimations(EyeAnimations expression) {
  if (!animationNames) return LogManager::Log("animationNames dictionary is null", LogType::ERROR);
  const auto entry = animationNames->find(expression);
  if (entry == animationNames->end()) return;
  const std::string& name = entry->second;
  if (name.empty()) {
    LogManager::Log(fmt::format("animationName with key: {} is null or empty", NameOf(expression)),
                    LogType::ERROR);
  } else if (!anim->IsIn(name, kEyeLayer)) {
    anim->Play(name);
  }
}

}  // namespace pelora
