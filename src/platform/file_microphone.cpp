/*
 * Lets a WAV file pass for a live microphone. The sound is read whole at construction, and
 * recording only notes clock times. Position and the length of the samples are worked out from
 * those times when asked.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/platform.h"
#include "platform/resample.h"

namespace pelora {
namespace {

class FileMicrophone final : public Microphone {
 public:
  explicit FileMicrophone(const std::filesystem::path& wav) {
    if (wav.empty()) return;
    SDL_AudioSpec header;
    Uint8* bytes = nullptr;
    if (!SDL_LoadWAV(wav.c_str(), &header, &bytes, &soundSize)) {
      throw std::runtime_error(
          fmt::format("{} cannot be read as a WAV file: {}", wav.string(), SDL_GetError()));
    }
    sound.reset(bytes);
    format = {header.format, header.channels, header.freq};
  }

  bool IsPresent() override { return format.rate > 0; }
  int MaxRate() override { return format.rate; }

  bool Start(int newRate, float maxSeconds) override {
    if (!IsPresent()) {
      EngineLog::Error("The microphone cannot be opened: there is none");
      return false;
    }
    rate = newRate;
    startedAt = Time::UnscaledNow();
    endsAt = startedAt + maxSeconds;
    recording = true;
    return true;
  }

  void Stop() override {
    // A second stop changes nothing, and a late one keeps the end that `maxSeconds` set.
    if (std::exchange(recording, false)) endsAt = std::min(endsAt, Time::UnscaledNow());
  }

  bool IsRecording() override { return recording; }

  size_t Position() override {
    // At a rate of 16000, 1.5 s after the start gives 24000; with `maxSeconds` 1 it stays at
    // 16000.
    return size_t(std::max(std::min(endsAt, Time::UnscaledNow()) - startedAt, 0.0) * rate);
  }

  std::vector<float> Samples() override {
    std::vector samples =
        Resample<float>(std::as_bytes(std::span(sound.get(), soundSize)), format, {.rate = rate});
    // Cuts off what the clock has not reached yet, or adds silence when the file is shorter.
    samples.resize(Position());
    return samples;
  }

 private:
  Owned<Uint8, SDL_FreeWAV> sound;
  Uint32 soundSize = 0;
  SoundFormat format;

  int rate = 0;
  double startedAt = 0, endsAt = 0;
  bool recording = false;
};

}  // namespace

std::shared_ptr<Microphone> MakeFileMicrophone(const std::filesystem::path& wav) {
  return std::make_shared<FileMicrophone>(wav);
}

}  // namespace pelora
