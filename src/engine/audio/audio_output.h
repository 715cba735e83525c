// The loudspeaker. It is only ever told, never asked, so the game is the same with and without one.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace pelora {

/// One playing of a clip. An id is never used twice.
using VoiceId = int64_t;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  /// None of these waits for the device, and a voice that has run out is ignored.
  virtual void Play(VoiceId voice, AudioClipPtr clip, bool loop, float volume) = 0;
  virtual void Adjust(VoiceId voice, float volume, bool paused) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

}  // namespace pelora
