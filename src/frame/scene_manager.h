// Moves the game from one scene to the next behind a covering transition.
#pragma once

#include <array>
#include <string>

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "frame/manager.h"
#include "frame/transition.h"

namespace pelora {

enum class TransitionType { SPLASH, BETWEEN_ROOMS, MINIGAMES };

/// Its children 0, 1 and 2 are the transitions' objects, in the order of `TransitionType`.
class SceneManager : public Manager<SceneManager> {
 public:
  using TransitionType = pelora::TransitionType;

  /// Raised in this order when an accepted load starts.
  Event<const std::string&> OnStartLoadingScene_SceneName;
  Event<> OnStartLoadingScene;
  /// Raised when a load and its transition have ended.
  Event<> OnSceneLoaded;

  SpritePtr dishActivity, wateringActivity, cakeActivity, sleepActivity, cameraActivity;
  SpritePtr dressActivity, sheepActivity, pompluActivity, cupcakesActivity, tidyUpActivity;

  /// Closes the input gate and loads. Nothing happens, and the answer is false, while a transition runs or
  /// when there is no such scene. `onLoaded` runs once the screen is uncovered, when the caller's scene is
  /// gone: it must capture nothing of that scene.
  static bool LoadScene(std::string sceneName, LoadSceneMode mode, bool showTransition,
                        TransitionType transitionType = TransitionType::BETWEEN_ROOMS, Action onLoaded = {});
  /// The usual change: in single mode, with the transition shown.
  static bool LoadScene(std::string sceneName, TransitionType transitionType = TransitionType::BETWEEN_ROOMS,
                        Action onLoaded = {});
  static void UnloadScene(std::string_view sceneName);

  /// Covers the screen, calls back, and uncovers it; the input gate is left alone.
  static void RunTransition(TransitionType transitionType, Callback<> onTurnOffScreen = {});
  static bool IsTransitionRunning() { return InOffice() && instance->activeTransition; }
  /// From an accepted request until the next scene has been built: whatever the scene on screen still does
  /// must leave the input gate closed, for the next scene to open.
  static bool IsLeavingScene() { return InOffice() && instance->nextScene && !instance->nextScene->isDone; }
  /// The name of the last accepted request, also while the old scene is still on screen.
  static std::string GetCurrentSceneName() { return InOffice() ? instance->currentSceneName : ""; }
  /// Picks the picture of the next mini-game transition; a scene without one keeps the last.
  static void SetSprite(std::string_view sceneToLoad);

  bool CustomLoadScene(std::string sceneName, LoadSceneMode mode, bool showTransition,
                       TransitionType transitionType, Action onLoaded);
  void CustomRunTransition(TransitionType transitionType, Callback<> onTurnOffScreen);
  /// Stays covered until the routine ends, and leaves banner and sounds alone.
  void CustomRunTransition(TransitionType transitionType, Routine whileCovered);
  void CustomSetSprite(std::string_view sceneToLoad);

 protected:
  void SetUp() override;
  void Update() override;

 private:
  Transition* Select(TransitionType transitionType);
  Routine Load(std::string sceneName, LoadSceneMode mode, Transition* transition, Action onLoaded);
  Routine RunWithCallback(Transition* transition, Callback<> onTurnOffScreen);
  Routine RunWithRoutine(Transition* transition, Routine whileCovered);
  Routine Uncover(Transition* transition);

  std::array<std::unique_ptr<Transition>, 3> transitions;
  Transition* activeTransition = nullptr;
  SpritePtr activitySpriteSelected;
  std::string currentSceneName;
  /// Of the last accepted request, until its routine ends.
  std::shared_ptr<const SceneLoad> nextScene;
};

}  // namespace pelora
