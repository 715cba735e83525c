#include <condition_variable>
#include <thread>

#include "engine/core/log.h"
#include "platform/mixer.h"
#include "platform/platform.h"

namespace pelora {
namespace {

class SilentOutput final : public AudioOutput {
 public:
  void Play(VoiceId, AudioClipPtr, bool, float) override {}
  void Adjust(VoiceId, float, bool) override {}
  void Stop(VoiceId) override {}
};

std::unique_ptr<AudioOutput> OpenDevice() {
  try {
    return std::make_unique<Mixer>();
  } catch (const std::runtime_error& error) {
    EngineLog::Warning("There is no sound device, so the game is silent: {}", error.what());
    return std::make_unique<SilentOutput>();
  }
}

/// Hands each call to a thread of its own, so that no frame waits for the device or the decoder.
class BackgroundOutput final : public AudioOutput {
 public:
  void Play(VoiceId voice, AudioClipPtr clip, bool loop, float volume) override {
    Post({.verb = Verb::Play, .voice = voice, .clip = std::move(clip), .volume = volume, .loop = loop});
  }
  void Adjust(VoiceId voice, float volume, bool paused) override {
    Post({.verb = Verb::Adjust, .voice = voice, .volume = volume, .paused = paused});
  }
  void Stop(VoiceId voice) override { Post({.verb = Verb::Stop, .voice = voice}); }

 private:
  enum class Verb { Play, Adjust, Stop };
  struct Order {
    Verb verb = Verb::Stop;
    VoiceId voice = 0;
    AudioClipPtr clip;
    float volume = 0;
    bool loop = false, paused = false;
  };

  void Post(Order order) {
    if (!thread.joinable()) {
      thread = std::jthread([this](std::stop_token stop) {
        Serve(stop);
        SDL_TLSCleanup();  // SDL frees its error text only for threads of its own making.
      });
    }
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(order));
    posted.notify_one();
  }

  void Serve(const std::stop_token& stop) {
    const std::unique_ptr<AudioOutput> device = OpenDevice();
    for (std::vector<Order> orders; Collect(orders, stop); orders.clear()) {
      for (Order& order : orders) {
        switch (order.verb) {
          case Verb::Play: device->Play(order.voice, std::move(order.clip), order.loop, order.volume); break;
          case Verb::Adjust: device->Adjust(order.voice, order.volume, order.paused); break;
          case Verb::Stop: device->Stop(order.voice); break;
        }
      }
    }
  }

  bool Collect(std::vector<Order>& orders, const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    posted.wait(lock, stop, [this] { return !waiting.empty(); });
    orders.swap(waiting);
    return !stop.stop_requested();
  }

  std::mutex mutex;
  std::condition_variable_any posted;
  std::vector<Order> waiting;
  std::jthread thread;
};

}  // namespace

std::shared_ptr<AudioOutput> MakeAudioOutput() { return std::make_shared<BackgroundOutput>(); }
std::shared_ptr<AudioOutput> MakeSilentAudioOutput() { return std::make_shared<SilentOutput>(); }

}  // namespace pelora
