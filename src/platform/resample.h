// Converts sound from one sample format, number of channels and rate to another.
#pragma once

#include <span>
#include <vector>

#include "platform/sdl.h"

namespace pelora {

struct SoundFormat {
  SDL_AudioFormat sample = AUDIO_F32SYS;
  Uint8 channels = 1;
  int rate = 0;
};

/// `Sample` is the type that `to` names. Empty when SDL cannot convert between the two.
template <class Sample>
std::vector<Sample> Resample(std::span<const std::byte> sound, SoundFormat from, SoundFormat to) {
  const Owned<SDL_AudioStream, SDL_FreeAudioStream> stream(
      SDL_NewAudioStream(from.sample, from.channels, from.rate, to.sample, to.channels, to.rate));
  if (!stream || sound.empty()) return {};
  SDL_AudioStreamPut(stream.get(), sound.data(), int(sound.size()));
  SDL_AudioStreamFlush(stream.get());
  std::vector<Sample> samples(SDL_AudioStreamAvailable(stream.get()) / sizeof(Sample));
  SDL_AudioStreamGet(stream.get(), samples.data(), int(samples.size() * sizeof(Sample)));
  return samples;
}

}  // namespace pelora
