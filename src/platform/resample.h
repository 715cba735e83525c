// Converts sound from one sample format, number of channels and rate to another.
#pragma once

#include <cstring>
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
  // In one piece, because an SDL_AudioStream swallows the end of the sound.
  SDL_AudioCVT conversion;
  if (sound.empty() || SDL_BuildAudioCVT(&conversion, from.sample, from.channels, from.rate, to.sample,
                                         to.channels, to.rate) < 0) {
    return {};
  }
  std::vector<Sample> samples(sound.size() * conversion.len_mult / sizeof(Sample) + 1);
  std::memcpy(samples.data(), sound.data(), sound.size());
  conversion.buf = reinterpret_cast<Uint8*>(samples.data());
  conversion.len = int(sound.size());
  if (SDL_ConvertAudio(&conversion) != 0) return {};
  samples.resize(conversion.len_cvt / sizeof(Sample));
  samples.shrink_to_fit();
  return samples;
}

}  // namespace pelora
