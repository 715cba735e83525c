/*
 * Plays fading sounds on the sources in `specificSounds`, with one record for each sound in
 * `specificAudioSources`. The record enters the map before its fade-in starts and leaves it when
 * its fade-out ends; until then the same sound cannot begin again.
 */
#include "frame/audio_manager.h"
#include "frame/custom_tween.h"

namespace pelora {
namespace {

constexpr float kFadeSeconds = 0.1f;

}  // namespace

void AudioManager::PlaySoundFadeIn(SoundID id, bool loop, bool /*fadeIn*/, float /*fadeInTime*/) {
  AudioManager* audio = InOffice(LogType::DEBUG);
  if (!audio || !soundEnabled || audio->specificAudioSources.contains(id)) return;
  if (!audio->ClipToPlay(audio->sounds, id)) return;
  const auto idle =
      std::ranges::find_if(audio->specificSounds, [](auto& source) { return !source->IsPlaying(); });
  if (idle == audio->specificSounds.end()) return;

  AudioSource& source = **idle;
  source.clip = audio->sounds.Find(id);
  source.loop = loop;
  // The ramps keep a pointer to this record, so it must be in the map before they start; a map's
  // elements stay in place while others come and go.
  audio->specificAudioSources.emplace(id, SoundsData{*audio, source, id}).first->second.FadeIn();
}

void AudioManager::FadeOutSound(SoundID id, float /*timeToFadeOut*/) {
  if (!InOffice(LogType::DEBUG) || !instance->specificAudioSources.contains(id)) return;
  instance->specificAudioSources.at(id).FadeOut();
}

void AudioManager::StopSpecificAudioSource(SoundID id) {
  specificAudioSources.at(id).audioSource.Stop();
  specificAudioSources.erase(id);
}

void AudioManager::SoundsData::FadeIn() {
  audioSource.Play(NameOf(soundID));
  EngineLog::Info("FADEIN");
  fadeIn = audioManager.StartRoutine(Ramp(0, audioManager.maxVolumen));
}

void AudioManager::SoundsData::FadeOut() {
  if (fadeOut.IsRunning()) return;
  // Both ramps write the same volume, so this one has to end before the other begins.
  fadeIn.Stop();
  fadeOut = audioManager.StartRoutine(RampDownAndStop());
}

Routine AudioManager::SoundsData::Ramp(float from, float to) const {
  return CustomTween::Play(kFadeSeconds, from, to, [this](float volume) { audioSource.volume = volume; });
}

Routine AudioManager::SoundsData::RampDownAndStop() const {
  // Begins at the current volume: a fade-in interrupted at 0.15 falls from 0.15, without a jump.
  co_await Ramp(audioSource.volume, 0);
  audioManager.StopSpecificAudioSource(soundID);  // The end of this record, too.
}

}  // namespace pelora
