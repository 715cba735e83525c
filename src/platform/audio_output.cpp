#include <chrono>
#include <condition_variable>
#include <map>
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

using Clock = std::chrono::steady_clock;
/// Cheap enough to try while there is no device, and soon enough for a child to hear it come back.
constexpr auto kRetryInterval = std::chrono::seconds(1);

/// Hands each call to a thread of its own, so that no frame waits for the device or the decoder. When the
/// device goes away, the game goes on silently, and the device is looked for again every second. What should
/// be sounding then is picked up where the game has got to, so the music goes on as though nothing had
/// happened.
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

  /// What the game has played and not stopped, and how far each has got while it was not held.
  struct Sounding {
    AudioClipPtr clip;
    bool loop = false, paused = false;
    float volume = 0;
    Clock::duration heard{};
    Clock::time_point since;

    float Seconds(Clock::time_point now) const {
      return std::chrono::duration<float>(paused ? heard : heard + (now - since)).count();
    }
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
    std::unique_ptr<Mixer> device = Open(true);
    // Said to be back only once it has lasted, as a broken one may open and fail at once, time after time.
    bool silent = !device;
    Clock::time_point retryAt = Clock::now() + kRetryInterval, settledAt;
    const auto deadline = [&] { return !device ? &retryAt : silent ? &settledAt : nullptr; };
    for (std::vector<Order> orders; Collect(orders, stop, deadline()); orders.clear()) {
      if (device && device->IsLost()) {
        if (!std::exchange(silent, true)) {
          EngineLog::Warning("The sound device has gone away, so the game is silent until it is back");
        }
        device.reset();
        retryAt = Clock::now() + kRetryInterval;
      }
      for (Order& order : orders) {
        Note(order);
        if (device) Pass(std::move(order), *device);
      }
      const Clock::time_point now = Clock::now();
      if (!device && now >= retryAt) {
        device = Open(false);
        if (device) Resume(*device);
        retryAt = settledAt = now + kRetryInterval;
      } else if (device && silent && now >= settledAt) {
        EngineLog::Info("The sound device is back");
        silent = false;
      }
    }
  }

  std::unique_ptr<Mixer> Open(bool first) {
    try {
      return std::make_unique<Mixer>([this] { Wake(); });
    } catch (const std::runtime_error& error) {
      if (first) EngineLog::Warning("There is no sound device, so the game is silent: {}", error.what());
      return nullptr;
    }
  }

  void Note(const Order& order) {
    const Clock::time_point now = Clock::now();
    switch (order.verb) {
      case Verb::Play:
        // The game forgets a sound once its time is up, without a word.
        std::erase_if(sounding, [now](const auto& entry) {
          const Sounding& sound = entry.second;
          return !sound.loop && sound.Seconds(now) >= sound.clip->seconds;
        });
        sounding[order.voice] = {
            .clip = order.clip, .loop = order.loop, .volume = order.volume, .since = now};
        break;
      case Verb::Adjust:
        if (const auto found = sounding.find(order.voice); found != sounding.end()) {
          Sounding& sound = found->second;
          if (order.paused != sound.paused) {
            if (order.paused) sound.heard += now - sound.since;
            sound.since = now;
          }
          sound.paused = order.paused;
          sound.volume = order.volume;
        }
        break;
      case Verb::Stop: sounding.erase(order.voice); break;
    }
  }

  static void Pass(Order order, Mixer& device) {
    switch (order.verb) {
      case Verb::Play: device.Play(order.voice, std::move(order.clip), order.loop, order.volume); break;
      case Verb::Adjust: device.Adjust(order.voice, order.volume, order.paused); break;
      case Verb::Stop: device.Stop(order.voice); break;
    }
  }

  /// In the order they began, so that the music takes the one stream again.
  void Resume(Mixer& device) const {
    const Clock::time_point now = Clock::now();
    for (const auto& [voice, sound] : sounding) {
      const float seconds = sound.Seconds(now);
      if (sound.loop || seconds < sound.clip->seconds) {
        device.Resume(voice, sound.clip, sound.loop, sound.volume, sound.paused, seconds);
      }
    }
  }

  /// Until there are orders, or the device has gone away, or the deadline.
  bool Collect(std::vector<Order>& orders, const std::stop_token& stop, const Clock::time_point* deadline) {
    std::unique_lock lock(mutex);
    const auto due = [this] { return !waiting.empty() || std::exchange(woken, false); };
    deadline ? posted.wait_until(lock, stop, *deadline, due) : posted.wait(lock, stop, due);
    orders.swap(waiting);
    return !stop.stop_requested();
  }

  void Wake() {
    const std::scoped_lock lock(mutex);
    woken = true;
    posted.notify_one();
  }

  std::mutex mutex;
  std::condition_variable_any posted;
  std::vector<Order> waiting;
  bool woken = false;
  /// By voice, which grows with each sound, so in the order they began. Only the thread touches it.
  std::map<VoiceId, Sounding> sounding;
  std::jthread thread;
};

}  // namespace

std::shared_ptr<AudioOutput> MakeAudioOutput() { return std::make_shared<BackgroundOutput>(); }
std::shared_ptr<AudioOutput> MakeSilentAudioOutput() { return std::make_shared<SilentOutput>(); }

}  // namespace pelora
