#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "platform/resample.h"

namespace pelora {
namespace {

constexpr SoundFormat kFormat{AUDIO_S16SYS, 2, 44100};
constexpr int kBufferFrames = 1024;
/// A longer file is streamed, if the one stream is free: a minute of music is ten megabytes decoded.
constexpr float kLongestEffect = 10;

int Level(float volume) { return int(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

Mixer::Mixer() {
  const std::scoped_lock lock(sdlStartMutex);
  if (!audio.IsRunning() ||
      Mix_OpenAudioDevice(kFormat.rate, kFormat.sample, kFormat.channels, kBufferFrames, nullptr, 0) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
  Mix_AllocateChannels(kChannels);
}

Mixer::~Mixer() {
  stream.reset();
  decoded.clear();
  const std::scoped_lock lock(sdlStartMutex);
  Mix_CloseAudio();
  Mix_Quit();
}

void Mixer::Play(VoiceId voice, AudioClipPtr clip, bool loop, float volume) {
  ForgetWhatHasEnded();
  if (clip->seconds > kLongestEffect && !clip->file.empty() && Stream(*clip, loop, volume)) {
    streamed = voice;
    return;
  }
  const int channel = Mix_GroupAvailable(-1);
  Mix_Chunk* chunk = channel < 0 ? nullptr : Decode(clip);
  if (!chunk) return;
  Mix_Volume(channel, Level(volume));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  channels[channel] = {voice, std::move(clip)};
}

void Mixer::Adjust(VoiceId voice, float volume, bool paused) {
  if (voice == streamed) {
    Mix_VolumeMusic(Level(volume));
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }
  for (int channel = 0; channel < kChannels; ++channel) {
    if (channels[channel].voice != voice) continue;
    Mix_Volume(channel, Level(volume));
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }
}

void Mixer::Stop(VoiceId voice) {
  if (voice == streamed) Mix_HaltMusic();
  for (int channel = 0; channel < kChannels; ++channel) {
    if (channels[channel].voice == voice) Mix_HaltChannel(channel);
  }
  ForgetWhatHasEnded();
}

bool Mixer::Stream(const AudioClip& clip, bool loop, float volume) {
  if (stream) return false;
  stream.reset(Mix_LoadMUS(clip.file.c_str()));
  Mix_VolumeMusic(Level(volume));
  return stream && Mix_PlayMusic(stream.get(), loop ? -1 : 0) == 0;
}

Mix_Chunk* Mixer::Decode(const AudioClipPtr& clip) {
  const auto known = std::ranges::find(decoded, clip, [](const Decoded& entry) { return entry.clip.lock(); });
  if (known != decoded.end()) return known->chunk.get();

  Decoded& entry = decoded.emplace_back(clip);
  if (clip->file.empty()) {
    entry.samples = Resample<Sint16>(std::as_bytes(std::span(clip->samples)), {.rate = clip->rate}, kFormat);
    entry.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.samples.data()),
                                        Uint32(entry.samples.size() * sizeof(Sint16))));
  } else {
    entry.chunk.reset(Mix_LoadWAV(clip->file.c_str()));
  }
  if (!entry.chunk) EngineLog::Error("The sound {} cannot be played: {}", clip->name, Mix_GetError());
  return entry.chunk.get();
}

void Mixer::ForgetWhatHasEnded() {
  if (stream && !Mix_PlayingMusic()) {
    stream.reset();
    streamed = 0;
  }
  for (int channel = 0; channel < kChannels; ++channel) {
    if (!Mix_Playing(channel)) channels[channel] = {};
  }
  std::erase_if(decoded, [](const Decoded& entry) { return entry.clip.expired(); });
}

}  // namespace pelora
