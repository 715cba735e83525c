#include "frame/audio_manager.h"

#include "engine/audio/audio.h"
#include "frame/custom_tween.h"
#include "frame/log_manager.h"
#include "frame/pet_hooks.h"
#include "frame/scene_manager.h"

namespace pelora {
namespace {

constexpr float kStopSeconds = 0.5f, kPooledFadeSeconds = 0.1f;

constexpr std::pair<std::string_view, std::string_view> kSoundSets[] = {
    {"Splash", "SplashSoundsScriptable"},
    {"Entrance", "EntranceSoundsScriptable"},
    {"EntranceTutorial", "EntranceTutorialSoundsScriptable"},
    {"BedRoom", "BedroomSoundsScriptable"},
    {"BedroomTutorial", "BedroomTutorialSoundsScriptable"},
    {"Kitchen", "KitchenSoundsScriptable"},
    {"KitchenTutorial", "KitchenTutorialSoundsScriptable"},
    {"Garden", "GardenSoundsScriptable"},
    {"Photo", "CameraSoundsScriptable"},
    {"CupcakesShop", "Minigame_CupcakeSoundsScriptable"},
    {"Minigame_Cupcakes", "Minigame_CupcakeSoundsScriptable"},
    {"Minigame_Dressing", "Minigame_DressingSoundsScriptable"},
    {"Minigame_Watering", "Minigame_WateringSoundsScriptable"},
    {"Minigame_Sheep", "Minigame_SheepSoundsScriptable"},
    {"Minigame_Dishwashing", "Minigame_DishWashingSoundsScriptable"},
    {"Minigame_Cake", "Minigame_CakeSoundsScriptable"},
    {"Minigame_CakeFactory", "Minigame_CakeSoundsScriptable"},
    {"Minigame_Pomplu", "PompluSoundScriptable"},
};

std::string_view GetSoundsScriptableObjectBySceneName(std::string_view sceneName) {
  for (const auto& [scene, set] : kSoundSets) {
    if (scene == sceneName) return set;
  }
  LogManager::Log(fmt::format("Scene not found: {}", sceneName), LogType::WARNING);
  return {};
}

/// Without the asset, `set` stays as it is.
void LoadInto(ScriptableSounds& set, std::string_view name) {
  if (auto loaded = ScriptableSounds::Load(fmt::format("Audio Scriptable Objects/Sounds/{}", name))) {
    set = std::move(*loaded);
  }
}

}  // namespace

AudioSource& AudioManager::AddSource(std::string name, float volume) {
  auto& source = object.AddChild(std::move(name)).Add<AudioSource>();
  source.volume = volume;
  return source;
}

void AudioManager::SetUp() {
  musicAudioSource = AddSource("Music", 1);
  musicAudioSource->loop = true;
  soundAudioSource = AddSource("Sounds", maxVolumen);
  animationsAudioSource = AddSource("Pelora Sounds", maxPlayerAnimationsVolume);
  otherAudioSource = AddSource("Other", maxVolumen);
  for (int i = 0; i < maxSpecificSounds; ++i) specificSounds.emplace_back(object.Add<AudioSource>());

  music = ScriptableMusic::Load("Audio Scriptable Objects/Music/GameMusicScriptableObject").value_or(music);
  LoadSounds("Splash");
}

void AudioManager::Start() {
  if (SceneManager* scenes = SceneManager::GetInstance()) {
    scenes->OnStartLoadingScene_SceneName.Add(*this, [this](const std::string& name) { LoadSounds(name); });
    scenes->OnStartLoadingScene.Add(*this, &StopSounds);
  }
}

void AudioManager::ForEachSoundSource(auto visit) const {
  for (const Ref<AudioSource>& source : {soundAudioSource, animationsAudioSource, otherAudioSource})
    visit(*source);
  for (const Ref<AudioSource>& source : specificSounds) visit(*source);
}

void AudioManager::LateUpdate() {
  musicAudioSource->mute = !musicEnabled || musicHeld;
  ForEachSoundSource([](AudioSource& source) { source.mute = !soundEnabled; });
}

void AudioManager::LoadSounds(std::string_view sceneName) {
  // Whoever would have ended a loop goes with the old scene.
  for (const auto& [id, pooled] : specificAudioSources) {
    if (pooled.audioSource->loop) FadeOutSound(id);
  }
  sounds = {};
  LoadInto(peloraSounds, "PeloraSoundsScriptable");
  if (const auto set = GetSoundsScriptableObjectBySceneName(sceneName); !set.empty()) LoadInto(sounds, set);
}

AudioManager* AudioManager::Initialized() {
  if (IsInitialized()) return GetInstance();
  LogManager::Log("AudioManager is not initialized", LogType::WARNING);
  return nullptr;
}

// These two must outlast the fade that comes with a change of scene.
AudioSource& AudioManager::SourceOf(SoundID id) const {
  return id == SoundID::UI_LEVEL_UP || id == SoundID::UI_TRANSITION ? *otherAudioSource : *soundAudioSource;
}

void AudioManager::PlaySound(SoundID id, bool canPlayWithExternalPanel) {
  if (!Initialized() || !soundEnabled || (!canPlayWithExternalPanel && petHooks->OverlayIsShowing())) return;
  instance->SourceOf(id).PlayOneShot(instance->sounds.Find(id), NameOf(id));
}

void AudioManager::PlayPeloraSound(SoundID id) {
  if (!Initialized() || !soundEnabled || petHooks->OverlayIsShowing()) return;
  instance->animationsAudioSource->PlayOneShot(instance->peloraSounds.Find(id), NameOf(id));
}

bool AudioManager::IsPlayingSound(SoundID id) const {
  const AudioClipPtr clip = sounds.Find(id);
  return clip && SourceOf(id).IsPlaying(clip);
}

void AudioManager::StopSounds() {
  if (!instance) return LogManager::Log("Error: AudioManager instance is null", LogType::ERROR);
  if (Initialized() && soundEnabled) instance->StartRoutine(instance->FadeSoundsOut());
}

Routine AudioManager::FadeSoundsOut() {
  const float soundVolume = soundAudioSource->volume, voiceVolume = animationsAudioSource->volume;
  co_await CustomTween::Play(kStopSeconds, 1, 0, [&](float share) {
    soundAudioSource->volume = soundVolume * share;
    animationsAudioSource->volume = voiceVolume * share;
  });
  soundAudioSource->Stop();
  animationsAudioSource->Stop();
  soundAudioSource->volume = maxVolumen;
  animationsAudioSource->volume = maxPlayerAnimationsVolume;
}

void AudioManager::PlaySoundFadeIn(SoundID id, bool loop, bool /*fadeIn*/, float /*fadeInTime*/) {
  AudioManager* audio = InOffice(LogType::DEBUG);
  if (!audio || !soundEnabled || audio->specificAudioSources.contains(id) || !audio->sounds.Find(id)) return;
  const auto idle =
      std::ranges::find_if(audio->specificSounds, [](auto& source) { return !source->IsPlaying(); });
  if (idle == audio->specificSounds.end()) return;

  const Ref<AudioSource> source = *idle;
  source->clip = audio->sounds.Find(id);
  source->loop = loop;
  source->Play(NameOf(id));
  EngineLog::Info("FADEIN");
  Routine rise = CustomTween::Play(kPooledFadeSeconds, 0, audio->maxVolumen,
                                   [source](float volume) { source->volume = volume; });
  audio->specificAudioSources[id] = {source, audio->StartRoutine(std::move(rise))};
}

void AudioManager::FadeOutSound(SoundID id, float /*timeToFadeOut*/) {
  if (!InOffice(LogType::DEBUG) || !instance->specificAudioSources.contains(id)) return;
  SoundsData& pooled = instance->specificAudioSources[id];
  if (pooled.fadeOut.IsRunning()) return;
  pooled.fadeIn.Stop();
  pooled.fadeOut = instance->StartRoutine(instance->FadePooledSoundOut(id, pooled.audioSource));
}

Routine AudioManager::FadePooledSoundOut(SoundID id, Ref<AudioSource> source) {
  co_await CustomTween::Play(kPooledFadeSeconds, source->volume, 0,
                             [&](float volume) { source->volume = volume; });
  source->Stop();
  specificAudioSources.erase(id);
}

void AudioManager::StopAllSounds() {
  if (!InOffice()) return;
  instance->musicHeld = instance->musicAudioSource->IsPlaying();
  instance->ForEachSoundSource([](AudioSource& source) { source.Pause(); });
}

void AudioManager::ResumeAllSounds() {
  if (!InOffice()) return;
  instance->musicHeld = false;
  instance->ForEachSoundSource([](AudioSource& source) { source.UnPause(); });
  EngineLog::Info("volume: {}", Audio::MasterVolume());
}

}  // namespace pelora
