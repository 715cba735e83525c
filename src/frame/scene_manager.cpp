#include "frame/scene_manager.h"

#include "engine/core/time.h"
#include "engine/render/warm_up.h"
#include "frame/ads_manager.h"
#include "frame/analytics_manager.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/log_manager.h"

namespace pelora {
namespace {

/// Seconds that a curtain may stay closed for the warm-up, after the next scene is built.
constexpr double kLongestWarmUp = 2;

constexpr std::pair<std::string_view, SpritePtr SceneManager::*> kActivityIcons[] = {
    {"Minigame_Cupcakes", &SceneManager::cupcakesActivity},
    {"Minigame_Dressing", &SceneManager::dressActivity},
    {"BedRoom", &SceneManager::sleepActivity},
    {"Minigame_Watering", &SceneManager::wateringActivity},
    {"Photo", &SceneManager::cameraActivity},
    {"Minigame_Sheep", &SceneManager::sheepActivity},
    {"Minigame_Dishwashing", &SceneManager::dishActivity},
    {"Minigame_TidyUp", &SceneManager::tidyUpActivity},
    {"Minigame_Pomplu", &SceneManager::pompluActivity},
    {"Minigame_CakeFactory", &SceneManager::cakeActivity},
};

std::string UpperCased(std::string text) {
  for (char& letter : text) letter = char(std::toupper(static_cast<unsigned char>(letter)));
  return text;
}

auto Finished(const Transition* transition) {
  return Until([transition] { return transition->animationFinished; });
}

}  // namespace

void SceneManager::SetUp() {
  transitions = {std::make_unique<SplashTransition>(*this, object.Child(0)),
                 std::make_unique<BetweenRoomsTransition>(*this, object.Child(1)),
                 std::make_unique<MinigamesTransition>(*this, object.Child(2), activitySpriteSelected)};
}

// A game that has stopped its own time must still be able to leave, but an advertisement holds everything.
void SceneManager::Update() {
  if (activeTransition && activeTransition->anim) activeTransition->anim->speed = Time::IsPaused() ? 0 : 1;
  // While the curtain is up, what the next scene draws is made ready, and then the rest.
  if (activeTransition) WarmUp::Request(currentSceneName);
}

bool SceneManager::LoadScene(std::string sceneName, LoadSceneMode mode, bool showTransition,
                             TransitionType transitionType, Action onLoaded) {
  return InOffice() && instance->CustomLoadScene(std::move(sceneName), mode, showTransition, transitionType,
                                                 std::move(onLoaded));
}

bool SceneManager::LoadScene(std::string sceneName, TransitionType transitionType, Action onLoaded) {
  return LoadScene(std::move(sceneName), LoadSceneMode::Single, true, transitionType, std::move(onLoaded));
}

void SceneManager::UnloadScene(std::string_view sceneName) {
  if (InOffice()) Scenes::Unload(sceneName);
}

void SceneManager::RunTransition(TransitionType transitionType, Callback<> onTurnOffScreen) {
  if (InOffice()) instance->CustomRunTransition(transitionType, std::move(onTurnOffScreen));
}

void SceneManager::SetSprite(std::string_view sceneToLoad) {
  if (InOffice(LogType::DEBUG)) instance->CustomSetSprite(sceneToLoad);
}

void SceneManager::CustomSetSprite(std::string_view sceneToLoad) {
  for (const auto& [scene, icon] : kActivityIcons) {
    if (scene == sceneToLoad) activitySpriteSelected = this->*icon;
  }
}

Transition* SceneManager::Select(TransitionType transitionType) {
  return transitions.at(size_t(transitionType)).get();
}

bool SceneManager::CustomLoadScene(std::string sceneName, LoadSceneMode mode, bool showTransition,
                                   TransitionType transitionType, Action onLoaded) {
  if (activeTransition) return false;
  // Refused before anyone hears of it, so that the scene on screen goes on as it was.
  if (!Scenes::Exists(sceneName)) {
    LogManager::Log("There is no scene named " + sceneName, LogType::ERROR);
    return false;
  }
  StartRoutine(Load(std::move(sceneName), mode, showTransition ? Select(transitionType) : nullptr,
                    std::move(onLoaded)));
  return true;
}

Routine SceneManager::Load(std::string sceneName, LoadSceneMode mode, Transition* transition,
                           Action onLoaded) {
  const bool inputWasAllowed = std::exchange(*CustomInputManager::inputAllowed, false);
  // Not done until the engine has built the scene (or given up), which happens before it wakes.
  std::shared_ptr<const SceneLoad> request = nextScene = std::make_shared<SceneLoad>();
  LogManager::Log("Loading Scene: " + sceneName);
  const std::string previousScene = std::exchange(currentSceneName, sceneName);
  OnStartLoadingScene_SceneName(sceneName);
  OnStartLoadingScene();

  if (transition) {
    activeTransition = transition;
    if (transition == Select(TransitionType::MINIGAMES)) CustomSetSprite(sceneName);
    AnalyticsManager::SendEnterActivity("ENTER_IN_" + UpperCased(sceneName));
    transition->Play();
    AudioManager::PlaySound(SoundID::UI_TRANSITION);
    co_await NextFrame();
    co_await Finished(transition);
  }

  const std::shared_ptr<SceneLoad> load = Scenes::Load(sceneName, mode);
  if (nextScene == request) nextScene = request = load;
  // Without a cover there is no reason to keep the old scene up for another frame. Under one, the new scene
  // waits for the warm-up to have drawn its ways, so that its first frames meet none of them for the first
  // time; but never long.
  load->allowActivation = !transition;
  const double covered = Time::UnscaledNow();
  while (!load->isDone) {
    load->allowActivation |= load->progress >= 0.9f &&
                             (WarmUp::Ready(sceneName) || Time::UnscaledNow() - covered > kLongestWarmUp);
    co_await NextFrame();
  }
  if (transition) co_await Uncover(transition);

  if (load->failed) {
    // The old scene is still there: it gets its name, its sounds and its input back.
    currentSceneName = previousScene;
    OnStartLoadingScene_SceneName(previousScene);
    CustomInputManager::inputAllowed = inputWasAllowed;
  } else if (onLoaded) {
    Guard("the end of a scene load", onLoaded);
  }
  if (nextScene == request) nextScene.reset();
  OnSceneLoaded();
}

void SceneManager::CustomRunTransition(TransitionType transitionType, Callback<> onTurnOffScreen) {
  activeTransition = Select(transitionType);
  StartRoutine(RunWithCallback(activeTransition, std::move(onTurnOffScreen)));
}

void SceneManager::CustomRunTransition(TransitionType transitionType, Routine whileCovered) {
  activeTransition = Select(transitionType);
  StartRoutine(RunWithRoutine(activeTransition, std::move(whileCovered)));
}

Routine SceneManager::RunWithCallback(Transition* transition, Callback<> onTurnOffScreen) {
  AdsManager::HideBanner();
  transition->Play();
  co_await NextFrame();
  AudioManager::StopSounds();
  AudioManager::PlaySound(SoundID::UI_TRANSITION);
  co_await Finished(transition);
  onTurnOffScreen();
  co_await NextFrame();
  co_await Uncover(transition);
  AdsManager::ShowBanner();
}

Routine SceneManager::RunWithRoutine(Transition* transition, Routine whileCovered) {
  transition->Play();
  co_await NextFrame();
  co_await Finished(transition);
  // Started on its own, so that a failure in it cannot leave the screen covered.
  const RoutineHandle work = StartRoutine(std::move(whileCovered));
  co_await work;
  co_await NextFrame();
  co_await Uncover(transition);
}

Routine SceneManager::Uncover(Transition* transition) {
  co_await Finished(transition);
  transition->Hide();
  co_await NextFrame();
  co_await Finished(transition);
  if (activeTransition == transition) activeTransition = nullptr;
}

}  // namespace pelora
