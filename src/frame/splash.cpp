/*
 * Leads from the logos to the first playable scene. The end of the logo fade, or a start scene
 * from the command line, loads "Core" beside the splash, and a routine waits there for the
 * managers and the remote configuration. It then enters the start scene, the house if the age
 * question was answered before, or else shows the age gate, whose continue button stores the
 * answer and enters the tutorial. Two flags make sure that the launch and the departure each
 * happen once.
 */
#include "frame/splash.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/render/warm_up.h"
#include "engine/tween/tween.h"
#include "frame/ads_manager.h"
#include "frame/age_consent_manager.h"
#include "frame/audio_manager.h"
#include "frame/log_manager.h"
#include "frame/pet_hooks.h"
#include "frame/remote_config_manager.h"
#include "frame/scene_manager.h"
#include "frame/translator.h"
#include "services/links.h"

namespace pelora {
namespace {

// Sets the earliest year on offer: in 2025 the choice runs from 1925 to 2025.
constexpr int kOldestAge = 100;

// Polled by WaitForManagers; the start-up goes no further until all eight are there.
bool ManagersExist() {
  return SceneManager::instance && Translator::Exists() && LogManager::instance &&
         RemoteConfigManager::instance && SaveManager::instance && AdsManager::instance &&
         petHooks->statusExists() && AnalyticsManager::instance;
}

/// Whether the command line named a scene to go straight to.
bool HasStartScene() { return !GetPlatform().startScene.empty(); }

}  // namespace

void Splash::Awake() {
  EngineLog::Info("Awake {}", ToString());
  Input::SetMultiTouch(false);
  // The entry is still neutral, so this shows "----" and locks the continue button.
  ShowYear();
  currentYear = int(std::chrono::year_month_day(floor<std::chrono::days>(Application::Now())).year());
  minYearValue = currentYear - kOldestAge;
  privacyButton->onClick.Add(*this, &Links::OpenPrivacyPolicy);
  termsButton->onClick.Add(*this, &Links::OpenTerms);
  EngineLog::Info("Awake Finished {}", ToString());
}

void Splash::Start() {
  if (HasStartScene()) return LaunchCore();
  EngineLog::Info("Start {}", ToString());
  versionText->text = "version " + Application::Version();
  const Sequence fade = Tweens::NewSequence(*this).Insert(1, Tweens::Tint(*versionText, kWhite, 1));
  for (const Ref<Image>& logo : logos) fade.Insert(1, Tweens::Tint(*logo, kWhite, 1));
  // A fade that is cut short must lead on as well. If both callbacks fire, coreLaunched stops the
  // second.
  fade.OnComplete([this] { LaunchCore(); }).OnKill([this] { LaunchCore(); });
  EngineLog::Info("Start Finished {}", ToString());
}

// The logos and the age gate cover the screen while the house's first room is made ready.
void Splash::Update() {
  if (HasStartScene()) return WarmUp::Request(GetPlatform().startScene);
  WarmUp::Request("Entrance");
  WarmUp::Request("EntranceTutorial");
}

void Splash::LaunchCore() {
  if (std::exchange(coreLaunched, true)) return;
  Scenes::Load("Core", LoadSceneMode::Additive);
  StartRoutine(WaitForManagers());
}

Routine Splash::WaitForManagers() {
  // Comes first because the lines below already use the translator and the remote configuration.
  co_await Until(&ManagersExist);
  Translator::GetTraduction(whenWereYouBornText, TraductionID::AGE_GATE);
  Translator::GetTraduction(continueText, TraductionID::CONTINUE);
  co_await Until([] { return *RemoteConfigManager::checkDependenciesAsync; });
  SceneManager::UnloadScene("Core");

  if (HasStartScene()) {
    Enter(GetPlatform().startScene);
  } else if (SaveManager::GetData(BOOL_Data::AGE_SELECTED)) {
    CallLoadMainScene();
  } else {
    ShowAgeGate();
  }
}

void Splash::ShowAgeGate() {
  ageCanvasGroup->object.SetActive(true);
  // The year buttons unlock only when the fade is complete. Until then the entry stays neutral,
  // which keeps the continue button locked too.
  Tweens::NewSequence(*this).Insert(0.25f, Tweens::Fade(*ageCanvasGroup, 1, 1)).OnComplete([this] {
    InteractButton();
  });
}

void Splash::InteractButton() { leftButton->interactable = rightButton->interactable = true; }

void Splash::CallLoadMainScene() {
  if (std::exchange(isLoadingScene, true)) return;
  AnalyticsManager::SendEnterActivity("ENTER_IN_ENTRANCE");
  Enter("Entrance");
}

// Every way out of the splash passes here. On the way through the age gate the answer is already
// stored when the ads are initialised.
void Splash::Enter(std::string sceneName) {
  AdsManager::Init();
  SceneManager::LoadScene(std::move(sceneName), LoadSceneMode::Single, false);
}

void Splash::PrevYear() { StepYear(-1); }
void Splash::ForwYear() { StepYear(+1); }

void Splash::StepYear(int step) {
  if (isLoadingScene) return;
  AudioManager::PlaySound(SoundID::UI_CLICK);
  // Neutral lies between 2006 and 2007. Stepping forward, this is 2007: neutral turns into 2007,
  // and 2006 turns into neutral. Stepping back, it is 2006: neutral turns into 2006, and 2007 into
  // neutral. Other steps change the year by one and stop at the limits.
  const int firstBeyondNeutral = step > 0 ? yearRef : yearRef - 1;
  if (neutral) {
    neutral = false;
    yearValue = firstBeyondNeutral;
  } else if (yearValue + step == firstBeyondNeutral) {
    neutral = true;
  } else {
    yearValue = std::clamp(yearValue + step, minYearValue, currentYear);
  }
  ShowYear();
}

void Splash::ShowYear() {
  yearText->text = neutral ? "----" : std::to_string(yearValue);
  continueButton->interactable = !neutral;
}

void Splash::CallLoadMainSceneButton() {
  if (std::exchange(isLoadingScene, true)) return;
  AudioManager::PlaySound(SoundID::UI_CLICK);
  // Permission is stored and switched on before the two events below are logged.
  SaveManager::SetData(BOOL_Data::ANALYTICS_ALLOWED, true);
  AnalyticsManager::analyticsAllowed = true;
  AnalyticsManager::Log("tracking", "value", "true");
  AnalyticsManager::Log("birthday_year", "year", yearValue);

  EngineLog::Info("*********>  yearValue {} <= currentYear {} - copa_years{}", yearValue, currentYear,
                  copa_years);
  // In 2025 the limit is 2012: 2013 gives true, 2012 gives false.
  const bool isKid = yearValue > currentYear - copa_years;
  EngineLog::Write(LogLevel::Info, isKid ? "*********> is kid" : "*********>NO is kid");
  // This manager is not among those waited for, so it may be absent; the saved flag below is
  // written either way.
  if (AgeConsentManager::instance) AgeConsentManager::instance->iskid = isKid;
  SaveManager::SetData(BOOL_Data::PLAYER_IS_KID, isKid);
  // Read at the next start, where it skips the age gate.
  SaveManager::SetData(BOOL_Data::AGE_SELECTED, true);
  Enter("EntranceTutorial");
}

}  // namespace pelora
