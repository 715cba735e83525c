/*
 * Plays voices through SDL_mixer, either on its one music stream, read from the file as it plays,
 * or on one of the channels, from a chunk decoded whole. Play and Resume both lead to Begin, which
 * clears away what has ended, tries Stream for long clips and otherwise takes a free channel and a
 * chunk from Decode. Adjust and Stop find a voice again through `streamed` and `channels`.
 * HearOfLoss may run on another thread and touches just `lost` and `onLost`.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "platform/resample.h"

namespace pelora {
namespace {

// The device is opened with no changes allowed, so decoded chunks have this format too, and Tail
// can count bytes by it.
constexpr SoundFormat kFormat{AUDIO_S16SYS, 2, 44100};
constexpr int kBufferFrames = 1024;
/// A longer file is streamed, if the one stream is free: a minute of music is ten megabytes decoded.
constexpr float kLongestEffect = 10;

// With MIX_MAX_VOLUME at 128, a volume of 0.5 gives 64.
int Level(float volume) { return int(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

Mixer::Mixer(std::function<void()> onLost) : onLost(std::move(onLost)) {
  const std::scoped_lock lock(sdlStartMutex);
  if (!audio.IsRunning() ||
      Mix_OpenAudioDevice(kFormat.rate, kFormat.sample, kFormat.channels, kBufferFrames, nullptr, 0) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
  Mix_AllocateChannels(kChannels);
  // Comes after the last throw: a constructor that throws runs no destructor, and the watch would
  // be left pointing at a dead mixer.
  SDL_AddEventWatch(HearOfLoss, this);
}

Mixer::~Mixer() {
  // Tails point into decoded chunks, so `channels` is emptied before `decoded`, and all of it
  // before the mixer closes.
  stream.reset();
  channels = {};
  decoded.clear();
  const std::scoped_lock lock(sdlStartMutex);
  Mix_CloseAudio();
  // Only now has the device's thread ended, which may still be telling of its loss.
  SDL_DelEventWatch(HearOfLoss, this);
  Mix_Quit();
}

int Mixer::HearOfLoss(void* mixer, SDL_Event* event) {
  // Only the microphone records, and it minds itself.
  if (event->type != SDL_AUDIODEVICEREMOVED || event->adevice.iscapture) return 0;
  Mixer& self = *static_cast<Mixer*>(mixer);
  // The exchange lets one event through, so `onLost` runs once at most, even if two threads bring
  // events together.
  if (!self.lost.exchange(true) && self.onLost) self.onLost();
  return 0;
}

void Mixer::Play(VoiceId voice, AudioClipPtr clip, bool loop, float volume) {
  Begin(voice, std::move(clip), loop, volume, 0);
}

void Mixer::Resume(VoiceId voice, AudioClipPtr clip, bool loop, float volume, bool paused, float seconds) {
  // Ten seconds into a loop of 4 seconds is 2 seconds into it. A length of 0 would make fmod give
  // NaN.
  if (loop && clip->seconds > 0) seconds = std::fmod(seconds, clip->seconds);
  // A paused voice begins at volume 0, and Adjust pauses it before setting its real volume, so it
  // is not heard in between.
  Begin(voice, std::move(clip), loop, paused ? 0 : volume, seconds);
  if (paused) Adjust(voice, volume, true);
}

void Mixer::Adjust(VoiceId voice, float volume, bool paused) {
  // Held before the volume changes, so that no new volume is heard from what is held.
  if (voice == streamed) {
    if (paused) Mix_PauseMusic();
    Mix_VolumeMusic(Level(volume));
    if (!paused) Mix_ResumeMusic();
  }
  for (int channel = 0; channel < kChannels; ++channel) {
    if (channels[channel].voice != voice) continue;
    if (paused) Mix_Pause(channel);
    Mix_Volume(channel, Level(volume));
    if (!paused) Mix_Resume(channel);
  }
}

void Mixer::Stop(VoiceId voice) {
  if (voice == streamed) Mix_HaltMusic();
  for (int channel = 0; channel < kChannels; ++channel) {
    if (channels[channel].voice == voice) Mix_HaltChannel(channel);
  }
  ForgetWhatHasEnded();
}

void Mixer::Begin(VoiceId voice, AudioClipPtr clip, bool loop, float volume, float seconds) {
  ForgetWhatHasEnded();
  // A clip of 12 seconds is streamed if it has a file and the stream is free; failing that, it is
  // decoded like a short one. With no free channel, nothing plays.
  if (clip->seconds > kLongestEffect && !clip->file.empty() && Stream(*clip, loop, volume, seconds)) {
    streamed = voice;
    return;
  }
  const int channel = Mix_GroupAvailable(-1);
  Mix_Chunk* chunk = channel < 0 ? nullptr : Decode(clip);
  if (!chunk) return;
  Owned<Mix_Chunk, Mix_FreeChunk> tail;
  if (seconds > 0 && !loop) {
    tail = Tail(*chunk, seconds);
    if (!tail) return;
    chunk = tail.get();
  }
  Mix_Volume(channel, Level(volume));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  channels[channel] = {voice, std::move(clip), std::move(tail)};
}

bool Mixer::Stream(const AudioClip& clip, bool loop, float volume, float seconds) {
  if (stream) return false;
  stream.reset(Mix_LoadMUS(clip.file.c_str()));
  Mix_VolumeMusic(Level(volume));
  return stream && Mix_FadeInMusicPos(stream.get(), loop ? -1 : 0, 0, seconds) == 0;
}

Mix_Chunk* Mixer::Decode(const AudioClipPtr& clip) {
  // A clip that could not be decoded keeps its entry with a null chunk, so the error is logged
  // once and the file is not tried again while the clip lives.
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

Owned<Mix_Chunk, Mix_FreeChunk> Mixer::Tail(const Mix_Chunk& whole, float seconds) {
  constexpr Uint32 kFrameBytes = SDL_AUDIO_BITSIZE(kFormat.sample) / 8 * kFormat.channels;
  // A frame is 4 bytes, so 1.5 seconds skip 66150 frames, or 264600 bytes. Counting whole frames
  // first keeps left and right in place. A clip that would have ended by then gives null, and
  // Begin plays nothing.
  const Uint32 skipped = Uint32(seconds * float(kFormat.rate)) * kFrameBytes;
  if (skipped >= whole.alen) return nullptr;
  // It points into the whole, which outlives it, and frees only itself.
  Owned<Mix_Chunk, Mix_FreeChunk> tail(static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk))));
  *tail = {
      .allocated = 0, .abuf = whole.abuf + skipped, .alen = whole.alen - skipped, .volume = whole.volume};
  return tail;
}

void Mixer::ForgetWhatHasEnded() {
  if (stream && !Mix_PlayingMusic()) {
    stream.reset();
    streamed = 0;
  }
  for (int channel = 0; channel < kChannels; ++channel) {
    // SDL_mixer counts a paused channel as playing, so paused voices are kept. Emptying a slot
    // lets go of its clip, which must come before the search for expired clips below.
    if (!Mix_Playing(channel)) channels[channel] = {};
  }
  std::erase_if(decoded, [](const Decoded& entry) { return entry.clip.expired(); });
}

}  // namespace pelora
