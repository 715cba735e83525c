/*
 * Records one channel of float samples from the default input through SDL. Start opens the device,
 * SDL's thread then appends to `samples` through Hear, and Position and Samples read them under
 * `mutex`, which Hear takes too. A `device` other than 0 marks a recording; what was heard stays
 * readable after Stop, until the next Start empties it.
 */
#include "engine/core/log.h"
#include "platform/platform.h"
#include "platform/sdl.h"

namespace pelora {
namespace {

class SdlMicrophone final : public Microphone {
 public:
  ~SdlMicrophone() override { Stop(); }

  bool IsPresent() override {
    const std::scoped_lock lock(sdlStartMutex);
    // SDL answers -1 when it cannot list the devices, which counts as present here.
    return StartAudio() && SDL_GetNumAudioDevices(SDL_TRUE) != 0;
  }

  // SDL converts from whatever the device gives, and the output plays no faster than this.
  int MaxRate() override { return 44100; }

  bool Start(int rate, float maxSeconds) override {
    // Closing the old device ends its thread, so `samples` and `mostSamples` can change below
    // without `mutex`.
    Stop();
    samples = {};
    mostSamples = size_t(std::max(double(rate) * maxSeconds, 0.0));
    const SDL_AudioSpec wanted{.freq = rate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = 1024,
                               .callback = Hear,
                               .userdata = this};
    const std::scoped_lock lock(sdlStartMutex);
    if (StartAudio()) device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, nullptr, 0);
    if (device == 0) {
      EngineLog::Error("The microphone cannot be opened: {}", SDL_GetError());
      return false;
    }
    SDL_PauseAudioDevice(device, SDL_FALSE);
    return true;
  }

  void Stop() override {
    if (device == 0) return;
    const std::scoped_lock lock(sdlStartMutex);
    SDL_CloseAudioDevice(std::exchange(device, 0));
  }

  bool IsRecording() override { return device != 0; }

  size_t Position() override {
    const std::scoped_lock lock(mutex);
    return samples.size();
  }

  std::vector<float> Samples() override {
    const std::scoped_lock lock(mutex);
    return samples;
  }

 private:
  bool StartAudio() {
    if (!audio || !audio->IsRunning()) audio.emplace(SDL_INIT_AUDIO);
    return audio->IsRunning();
  }

  /// On the device's thread.
  static void Hear(void* listener, Uint8* bytes, int size) {
    SdlMicrophone& self = *static_cast<SdlMicrophone*>(listener);
    const auto* heard = reinterpret_cast<const float*>(bytes);
    const std::scoped_lock lock(self.mutex);
    // At rate 16000, 2 seconds allow 32000 samples: with 31500 held, a call of 4096 bytes brings
    // 1024 and 500 are added. `samples` never outgrows `mostSamples`, so the subtraction cannot
    // wrap.
    const size_t count = std::min(size / sizeof(float), self.mostSamples - self.samples.size());
    self.samples.insert(self.samples.end(), heard, heard + count);
  }

  std::optional<SdlSubsystem> audio;
  SDL_AudioDeviceID device = 0;
  std::mutex mutex;
  std::vector<float> samples;
  size_t mostSamples = 0;
};

}  // namespace

std::shared_ptr<Microphone> MakeMicrophone() { return std::make_shared<SdlMicrophone>(); }

}  // namespace pelora
