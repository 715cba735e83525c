// The open sound device and the voices on it. Its calls may take a while, so it has a thread to itself.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/audio_output.h"
#include "platform/sdl.h"

namespace pelora {

class Mixer final : public AudioOutput {
 public:
  /// Throws when there is no device. `onLost` is called, on whichever thread hears of it, once the device has
  /// gone away.
  explicit Mixer(std::function<void()> onLost = {});
  ~Mixer() override;

  void Play(VoiceId voice, AudioClipPtr clip, bool loop, float volume) override;
  void Adjust(VoiceId voice, float volume, bool paused) override;
  void Stop(VoiceId voice) override;

  /// As `Play`, `seconds` into the clip, for what was sounding on a device that went away. An effect that
  /// repeats begins afresh.
  void Resume(VoiceId voice, AudioClipPtr clip, bool loop, float volume, bool paused, float seconds);
  /// Nothing played reaches anyone any more.
  bool IsLost() const { return lost; }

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
    Owned<Mix_Chunk, Mix_FreeChunk> tail;  ///< The end of a decoded clip, when it began part way.
  };

  /// A removed device is told of by an event, on the thread of the device or of whoever sent it.
  static int HearOfLoss(void* mixer, SDL_Event* event);
  void Begin(VoiceId voice, AudioClipPtr clip, bool loop, float volume, float seconds);
  bool Stream(const AudioClip& clip, bool loop, float volume, float seconds);
  Mix_Chunk* Decode(const AudioClipPtr& clip);
  static Owned<Mix_Chunk, Mix_FreeChunk> Tail(const Mix_Chunk& whole, float seconds);
  void ForgetWhatHasEnded();

  SdlSubsystem audio{SDL_INIT_AUDIO};
  std::function<void()> onLost;
  std::atomic<bool> lost = false;
  std::vector<Decoded> decoded;
  std::array<Playing, kChannels> channels;
  Owned<Mix_Music, Mix_FreeMusic> stream;
  VoiceId streamed = 0;
};

}  // namespace pelora
