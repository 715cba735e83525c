/*
 * Plays sounds from a set that changes with the scene, and fades, mutes or pauses them together.
 * When a scene starts loading, LoadSounds swaps in its set by name and StopSounds fades what is
 * playing; the play methods look a SoundID up in a set and hand the clip to a source. SetUp must
 * run first, since it creates those sources. The on and off switches take effect in LateUpdate,
 * which copies them to the sources.
 */
#include "frame/audio_manager.h"

#include "engine/audio/audio.h"
#include "frame/custom_tween.h"
#include "frame/log_manager.h"
#include "frame/pet_hooks.h"
#include "frame/scene_manager.h"

namespace pelora {
namespace {

constexpr float kStopSeconds = 0.5f;

// Scenes may share a set, as the two cupcake scenes do. A scene that is not listed gets a warning
// and an empty set, so a new scene with sounds needs a row.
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
  // The first set is loaded directly, because the subscription to scene changes comes only in
  // Start.
  LoadSounds("Splash");
}

void AudioManager::Start() {
  if (SceneManager* scenes = SceneManager::GetInstance()) {
    scenes->OnStartLoadingScene_SceneName.Add(*this, [this](const std::string& name) { LoadSounds(name); });
    scenes->OnStartLoadingScene.Add(*this, &StopSounds);
  }
}

// Leaves the music out. A new sound source must be visited here, or muting, pausing and resuming
// will miss it.
void AudioManager::ForEachSoundSource(auto visit) const {
  for (const Ref<AudioSource>& source : {soundAudioSource, animationsAudioSource, otherAudioSource})
    visit(*source);
  for (const Ref<AudioSource>& source : specificSounds) visit(*source);
}

void AudioManager::LateUpdate() {
  // Written anew at each update, so a mute set elsewhere on these sources does not last.
  musicAudioSource->mute = !musicEnabled || musicHeld;
  ForEachSoundSource([](AudioSource& source) { source.mute = !soundEnabled; });
}

void AudioManager::LoadSounds(std::string_view sceneName) {
  // Cleared first, so that a scene without a set or an asset is silent instead of keeping the last
  // scene's sounds. The Pelora set is not cleared and survives a failed load.
  CleanSounds();
  LoadPeloraSounds();
  if (const auto set = GetSoundsScriptableObjectBySceneName(sceneName); !set.empty()) LoadInto(sounds, set);
}

void AudioManager::CleanSounds() {
  // Whoever would have ended a loop goes with the old scene.
  for (auto& [id, pooled] : specificAudioSources) {
    // Only loops need ending here; other sounds run out by themselves.
    if (pooled.audioSource.loop) pooled.FadeOut();
  }
  sounds = {};
}

void AudioManager::LoadPeloraSounds() { LoadInto(peloraSounds, "PeloraSoundsScriptable"); }

AudioManager* AudioManager::Initialized() {
  if (IsInitialized()) return GetInstance();
  LogManager::Log("AudioManager is not initialized", LogType::WARNING);
  return nullptr;
}

AudioClipPtr AudioManager::ClipToPlay(const ScriptableSounds& set, SoundID id) const {
  AudioClipPtr clip = set.Find(id);
  // A scene without a set is meant to be silent, and one that is being left already has the next one's.
  if (!clip && *onSoundLeftOut && !set.clips.empty() &&
      SceneManager::GetCurrentSceneName() == Scenes::Active().name) {
    (*onSoundLeftOut)(id);
  }
  return clip;
}

// These two must outlast the fade that comes with a change of scene.
AudioSource& AudioManager::SourceOf(SoundID id) const {
  return id == SoundID::UI_LEVEL_UP || id == SoundID::UI_TRANSITION ? *otherAudioSource : *soundAudioSource;
}

void AudioManager::PlaySound(SoundID id, bool canPlayWithExternalPanel) {
  if (Initialized()) instance->CustomPlaySound(id, canPlayWithExternalPanel);
}

void AudioManager::CustomPlaySound(SoundID id, bool canPlayWithExternalPanel) const {
  if (!soundEnabled || (!canPlayWithExternalPanel && petHooks->OverlayIsShowing())) return;
  SourceOf(id).PlayOneShot(ClipToPlay(sounds, id), NameOf(id));
}

void AudioManager::PlayPeloraSound(SoundID id) {
  if (Initialized()) instance->CustomPeloraPlaySound(id);
}

void AudioManager::CustomPeloraPlaySound(SoundID id) const {
  if (!soundEnabled || petHooks->OverlayIsShowing()) return;
  animationsAudioSource->PlayOneShot(ClipToPlay(peloraSounds, id), NameOf(id));
}

bool AudioManager::IsPlayingSound(SoundID id) const {
  // Looks only in the present set, so a sound that just the previous scene's set held counts as
  // not playing, even while it fades.
  const AudioClipPtr clip = sounds.Find(id);
  return clip && SourceOf(id).IsPlaying(clip);
}

void AudioManager::StopSounds() {
  if (!instance) return LogManager::Log("Error: AudioManager instance is null", LogType::ERROR);
  // With sound off the sources are muted, and there is nothing to fade.
  if (Initialized() && soundEnabled) instance->StartRoutine(instance->CustomFadeOut());
}

Routine AudioManager::CustomFadeOut() {
  const float soundVolume = soundAudioSource->volume, voiceVolume = animationsAudioSource->volume;
  // otherAudioSource is left out, so the level-up and transition sounds play on.
  co_await CustomTween::Play(kStopSeconds, 1, 0, [&](float share) {
    soundAudioSource->volume = soundVolume * share;
    animationsAudioSource->volume = voiceVolume * share;
  });
  // Stopped while silent and only then turned up, or the tail could be heard at full volume. The
  // volumes return to the constants and not to the values read above, because a fade begun during
  // another reads a lowered one: at a share of 0.5, half of maxVolumen.
  soundAudioSource->Stop();
  animationsAudioSource->Stop();
  soundAudioSource->volume = maxVolumen;
  animationsAudioSource->volume = maxPlayerAnimationsVolume;
}

void AudioManager::StopAllSounds() {
  if (InOffice()) instance->StopAllSoundsNonStatic();
}

void AudioManager::StopAllSoundsNonStatic() {
  // Music is held by muting, not by pausing, and only if it was playing; LateUpdate applies the
  // hold. The sounds are paused, so that ResumeAllSounds can continue them.
  musicHeld = musicAudioSource->IsPlaying();
  ForEachSoundSource([](AudioSource& source) { source.Pause(); });
}

void AudioManager::ResumeAllSounds() {
  if (InOffice()) instance->ResumeAllSoundsNonStatic();
}

void AudioManager::ResumeAllSoundsNonStatic() {
  // Ending the hold does not override musicEnabled, which LateUpdate tests as well.
  musicHeld = false;
  ForEachSoundSource([](AudioSource& source) { source.UnPause(); });
  EngineLog::Info("volume: {}", Audio::MasterVolume());
}

}  // namespace pelora
