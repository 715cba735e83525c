// The game's one audio player: the scene's sounds, Pelora's voice, a few sounds that fade, and the music.
#pragma once

#include <map>
#include <vector>

#include "data/clip_set.h"
#include "engine/audio/audio_source.h"
#include "engine/core/run_static.h"
#include "frame/manager.h"

namespace pelora {

/// A sound that the current scene's set does not hold is silently skipped.
class AudioManager : public Manager<AudioManager> {
 public:
  using SoundID = pelora::SoundID;
  using MusicID = pelora::MusicID;

  /// While one is off nothing of its kind begins, and what had begun is silent.
  static inline RunStatic<bool> soundEnabled{true}, musicEnabled{true};
  /// For development: told of each sound that a scene asks for and its set leaves out.
  static inline RunStatic<std::function<void(SoundID)>> onSoundLeftOut;

  float maxVolumen = 0.3f, maxPlayerAnimationsVolume = 0.25f;
  int maxSpecificSounds = 5;

  /// Dropped under the reward screen, the level-up screen and the shop, unless the flag is set.
  static void PlaySound(SoundID id, bool canPlayWithExternalPanel = false);
  /// From her own set; always dropped under those screens.
  static void PlayPeloraSound(SoundID id);
  /// Fades the scene's sounds and her voice out in half a second.
  static void StopSounds();

  /// On a pooled source, until `FadeOutSound`; a loop also ends with its scene. Fades always take 0.1 s.
  static void PlaySoundFadeIn(SoundID id, bool loop = true, bool fadeIn = true, float fadeInTime = 0.1f);
  static void FadeOutSound(SoundID id, float timeToFadeOut = 0.1f);

  /// Fades out what plays, even if it is the same piece, and fades this in from its beginning.
  static void PlayMusic(MusicID id);
  static void StopMusic();

  static void StopAllSounds();
  static void ResumeAllSounds();

  void StopPeloraSounds() { animationsAudioSource->Stop(); }
  void FadeOutMusic();
  bool IsPlayingSound(SoundID id) const;
  bool IsPlayingMusic(MusicID id) const;
  bool IsPlaying() const { return soundAudioSource->IsPlaying(); }
  AudioClipPtr GetAudioBySoundId(SoundID id) const { return sounds.Find(id); }
  AudioClipPtr GetAudioByMusicId(MusicID id) const { return music.Find(id); }
  void LoadSounds(std::string_view sceneName);

 protected:
  void SetUp() override;
  void Start() override;
  void LateUpdate() override;

 private:
  /// A pooled sound, from the start of its fade-in to the end of its fade-out.
  struct SoundsData {
    AudioManager& audioManager;
    AudioSource& audioSource;
    SoundID soundID;
    RoutineHandle fadeIn, fadeOut;

    void FadeIn();
    void FadeOut();
    Routine Ramp(float from, float to) const;
    Routine RampDownAndStop() const;
  };

  /// The instance, or none after a warning.
  static AudioManager* Initialized();
  AudioSource& AddSource(std::string name, float volume);
  AudioClipPtr ClipToPlay(const ScriptableSounds& set, SoundID id) const;
  AudioSource& SourceOf(SoundID id) const;
  /// All but the music's.
  void ForEachSoundSource(auto visit) const;
  void CustomPlaySound(SoundID id, bool canPlayWithExternalPanel) const;
  void CustomPeloraPlaySound(SoundID id) const;
  Routine CustomFadeOut();
  void CleanSounds();
  void LoadPeloraSounds();
  void StopAllSoundsNonStatic();
  void ResumeAllSoundsNonStatic();

  void StopSpecificAudioSource(SoundID id);

  void CustomPlayMusic(MusicID id);
  Routine RampMusic(float from, float to);
  Routine FadeMusicIn(MusicID id);
  Routine FadeMusicOut(float from);
  Routine ChangeMusic(MusicID id);

  Ref<AudioSource> musicAudioSource, soundAudioSource, animationsAudioSource, otherAudioSource;
  std::vector<Ref<AudioSource>> specificSounds;
  std::map<SoundID, SoundsData> specificAudioSources;
  ScriptableSounds sounds, peloraSounds;
  ScriptableMusic music;
  bool musicHeld = false;
};

}  // namespace pelora
