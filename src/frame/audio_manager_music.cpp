/*
 * Starts, swaps and stops the music by ramping the volume of `musicAudioSource`, which all these
 * routines share. While it is idle a new piece fades straight in; otherwise `ChangeMusic` first
 * fades the old one out, since the source holds one clip at a time.
 */
#include "frame/audio_manager.h"

namespace pelora {
namespace {

constexpr float kFadeSeconds = 0.6f;
constexpr int kFadeIntervals = 100;

}  // namespace

void AudioManager::PlayMusic(MusicID id) {
  if (Initialized()) instance->CustomPlayMusic(id);
}

void AudioManager::CustomPlayMusic(MusicID id) {
  if (!musicEnabled || !music.Find(id)) return;
  StartRoutine(musicAudioSource->IsPlaying() ? ChangeMusic(id) : FadeMusicIn(id));
}

void AudioManager::StopMusic() {
  if (!instance) return EngineLog::Error("Error: Audiomanager instance is null");
  instance->FadeOutMusic();
}

void AudioManager::FadeOutMusic() { StartRoutine(FadeMusicOut(musicAudioSource->volume)); }

bool AudioManager::IsPlayingMusic(MusicID id) const {
  return musicAudioSource && musicAudioSource->clip == music.Find(id) && musicAudioSource->IsPlaying();
}

// Takes 101 steps, 0 to 100, so that the last one sets exactly `to`: from 0 to 0.3, step 50 sets
// 0.15 and step 100 sets 0.3.
Routine AudioManager::RampMusic(float from, float to) {
  for (int step = 0; step <= kFadeIntervals; ++step) {
    musicAudioSource->volume = Lerp(from, to, float(step) / kFadeIntervals);
    co_await RealSeconds(kFadeSeconds / kFadeIntervals);
  }
}

Routine AudioManager::FadeMusicIn(MusicID id) {
  musicAudioSource->clip = music.Find(id);
  musicAudioSource->volume = 0;
  musicAudioSource->Play(NameOf(id));
  co_await RampMusic(0, maxVolumen);
}

Routine AudioManager::FadeMusicOut(float from) {
  co_await RampMusic(from, 0);
  musicAudioSource->Stop();
}

Routine AudioManager::ChangeMusic(MusicID id) {
  co_await FadeMusicOut(maxVolumen);
  co_await FadeMusicIn(id);
}

}  // namespace pelora
