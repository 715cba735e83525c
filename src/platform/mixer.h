// The open sound device and the voices on it. Its calls may take a while, so it has a thread to itself.
#pragma once

#include <array>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/audio_output.h"
#include "platform/sdl.h"

namespace pelora {

class Mixer final : public AudioOutput {
 public:
  /// Throws when there is no device.
  Mixer();
  ~Mixer() override;

  void Play(VoiceId voice, AudioClipPtr clip, bool loop, float volume) override;
  void Adjust(VoiceId voice, float volume, bool paused) override;
  void Stop(VoiceId voice) override;

 private:
  static constexpr int kChannels = 32;

  /// Kept for as long as anyone holds the clip.
  struct Decoded {
    std::weak_ptr<const AudioClip> clip;
    std::vector<Sint16> samples;  ///< What the chunk of a clip made at run time points into.
    Owned<Mix_Chunk, Mix_FreeChunk> chunk;
  };
  struct Playing {
    VoiceId voice = 0;
    AudioClipPtr clip;
  };

  bool Stream(const AudioClip& clip, bool loop, float volume);
  Mix_Chunk* Decode(const AudioClipPtr& clip);
  void ForgetWhatHasEnded();

  SdlSubsystem audio{SDL_INIT_AUDIO};
  std::vector<Decoded> decoded;
  std::array<Playing, kChannels> channels;
  Owned<Mix_Music, Mix_FreeMusic> stream;
  VoiceId streamed = 0;
};

}  // namespace pelora
