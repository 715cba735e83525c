#include "frame/remote_config_manager.h"

#include <future>
#include <thread>

#include "engine/application.h"
#include "engine/assets/data.h"
#include "engine/web.h"
#include "frame/analytics_manager.h"
#include "frame/log_manager.h"
#include "services/links.h"
#include "services/remote_config.h"
#include "services/time_text.h"

namespace pelora {
namespace {

void Warn(std::string_view text) { LogManager::Log(text, LogType::WARNING); }
void Complain(std::string_view text) { LogManager::Log(text, LogType::ERROR); }

bool Exists() {
  if (!RemoteConfigManager::instance) Complain("RemoteConfigMAnager instance is null");
  return bool(RemoteConfigManager::instance);
}

std::string WebAddress(const Data& entry, std::string_view key) {
  std::string address = entry.StringOr(key, "");
  if (address.empty() || Links::IsWebAddress(address)) return address;
  Warn(fmt::format("A {} of the collection list is not an http or https address", key));
  return {};
}

/// The more-games panel shows a picture within a box of 200 canvas units. On the largest screen the game is
/// made for, a 4K display standing upright (2160 x 3840), a unit is 2 pixels, and the box swells by a tenth
/// as the panel pops in: 440 pixels at most. A picture is decoded no larger than that, rounded up.
constexpr Int2 kLargestShown{512, 512};
/// All of the list's pictures together: sixteen at their largest.
constexpr size_t kPictureBudget = 16 << 20;

struct Decoded {
  std::optional<Bitmap> pixels;
  std::string problem;
};

void ComplainOverBudget(std::string_view url) {
  Complain(fmt::format("The picture at {} is left out: the list's pictures would take more than {} MB",
                       Excerpt(url), kPictureBudget >> 20));
}

/// A large picture would take many frames' time to decode. The thread holds all that it uses, so that
/// quitting lets go of it and never waits for it.
std::future<Decoded> StartDecoding(WebCallPtr call) {
  std::promise<Decoded> promise;
  std::future<Decoded> decoding = promise.get_future();
  std::thread([promise = std::move(promise), call = std::move(call), codec = GetPlatform().images]() mutable {
    Decoded decoded;
    decoded.pixels = codec->DecodeToFit(call->Reply().body, kLargestShown, decoded.problem);
    promise.set_value(std::move(decoded));
  }).detach();
  return decoding;
}

/// Sets `full` once the list's pictures take all that they may, or one more did not fit.
Routine DownloadImage(std::string url, RemoteConfigManager::CollectionImage& image, size_t& spent,
                      bool& full) {
  const WebCallPtr call = GetPlatform().web->Send({.url = url});
  co_await Until([&] { return call->IsDone(); });
  if (!call->Reply().Succeeded()) {
    co_return Complain(
        fmt::format("Cant download image: {} MessageError: {}", Excerpt(url), Excerpt(call->Reply().error)));
  }
  std::future<Decoded> decoding = StartDecoding(call);
  co_await Until([&] { return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  Decoded decoded = decoding.get();
  if (!decoded.pixels) {
    LogManager::Log(
        fmt::format("Exception: the picture at {} is left out: {}", Excerpt(url), decoded.problem));
    co_return Complain("Texture after downloading is null");
  }
  const size_t bytes = decoded.pixels->pixels.size() * sizeof(Pixel);
  if (spent + bytes > kPictureBudget) {
    full = true;
    co_return ComplainOverBudget(url);
  }
  spent += bytes;
  full = spent == kPictureBudget;
  image.sprite = MakeSprite(std::move(*decoded.pixels), image.gameName);
}

}  // namespace

Routine RemoteConfigManager::Load() {
  // No probe goes out: the fetch itself finds out whether there is a connection.
  EngineLog::Info("===> CheckConnection {}", ToString());
  co_await NextFrame();
  EngineLog::Info("===> CheckConnection _hasConnection: True");
  EngineLog::Info("======> TryToLoadCollections");

  // The service depends on nothing but the platform, which is there before the game is.
  remoteConfigIsLoading = true;
  checkDependenciesAsync = true;
  co_await NextFrame();

  RemoteConfig config;
  co_await config.Fetch();
  Activate(config);
  AnalyticsManager::SendCustomEvent(AnalyticsEventTypes::INI_MANAGER, NameOf(serviceState));
  remoteConfigIsLoading = false;
  if (collectionText.empty()) co_return;

  ParseCollections();
  if (!collections) co_return Warn("Collections list is null");
  if (collections->empty()) co_return Warn("Collections list is empty");
  co_await DownloadImages();
  collectionDataIsSetUp = true;
}

void RemoteConfigManager::Activate(const RemoteConfig& config) {
  if (config.status == RemoteConfig::Status::Throttled) {
    serviceState = ServiceState::PENDING;
    return Warn("Fetch throttled until the next start");
  }
  if (config.status != RemoteConfig::Status::Success) {
    serviceState = ServiceState::FAILURE;
    Complain("The remote configuration fetch failed: " + Excerpt(config.problem));
    return Complain("Fetch failed for unknown reason");
  }
  LogManager::Log("success Remote fetching");
  LogManager::Log(
      fmt::format("Remote data loaded and ready (last fetch time {}).", FormatTime(Application::Now())));
  collectionText = config.Text("Collections_Android");
  sceneAmountToShowInterstitial = config.Integer("sceneAmountToShowInterstitial_Android");
  numberOfLoadingsScenesToReloadBannerLoading =
      config.Integer("numberOfLoadingsScenesToReloadBannerLoading_Android");
  EngineLog::Info("====== Actualizando remoteConfig {}", DescribeFrequencies());
  serviceState = ServiceState::INITIALIZED;
}

std::string RemoteConfigManager::DescribeFrequencies() const {
  return fmt::format("sceneAmountToShowInterstitial: {} numberOfLoadingsScenesToReloadBannerLoading: {}",
                     sceneAmountToShowInterstitial, numberOfLoadingsScenesToReloadBannerLoading);
}

void RemoteConfigManager::ParseCollections() {
  try {
    std::vector<Collection> list;
    for (const Data& entry : Data::Parse(collectionText, "Collections_Android").Items()) {
      list.push_back(
          {entry.StringOr("gameName", ""), WebAddress(entry, "imageUrl"), WebAddress(entry, "gameUrl")});
    }
    collections = std::move(list);
  } catch (const std::exception& error) {
    LogManager::Log(fmt::format("Exception Trying to deserialize Json: {}", Excerpt(error.what())));
  }
}

Routine RemoteConfigManager::DownloadImages() {
  size_t spent = 0;
  // Once a picture has not fitted, or none can, the rest are not fetched: they could not be kept.
  bool full = false;
  for (size_t i = 0; i < collections->size(); ++i) {
    const Collection& game = (*collections)[i];
    if (game.gameName.empty()) {
      Complain(fmt::format("Collection[{}] gameName is null or empty", i));
      continue;
    }
    if (std::ranges::count(collectionImages, game.gameName, &CollectionImage::gameName) > 0) continue;
    collectionImages.push_back({game.gameName});
    if (game.imageUrl.empty()) {
      Complain(fmt::format("Collection[{}] imageUrl is null or empty", i));
      continue;
    }
    if (full) {
      ComplainOverBudget(game.imageUrl);
      continue;
    }
    co_await DownloadImage(game.imageUrl, collectionImages.back(), spent, full);
  }
}

const std::vector<RemoteConfigManager::Collection>* RemoteConfigManager::GetCollections() {
  return Exists() && instance->collections ? &*instance->collections : nullptr;
}

const std::vector<RemoteConfigManager::CollectionImage>* RemoteConfigManager::GetCollectionImages() {
  return GetCollections() ? &instance->collectionImages : nullptr;
}

bool RemoteConfigManager::isCollectionDataSetUp() { return Exists() && instance->collectionDataIsSetUp; }

bool RemoteConfigManager::IsCollectionDataComplete() {
  if (!instance) return false;
  if (!instance->collectionDataIsSetUp) {
    Warn("collection not initialized yet");
    return false;
  }
  for (const auto& [gameName, sprite] : instance->collectionImages) {
    if (sprite) continue;
    Warn(fmt::format("Sprite: {} is null in collectionImages", gameName));
    return false;
  }
  bool complete = true;
  for (const auto& [gameName, imageUrl, gameUrl] : *instance->collections) {
    if (!gameName.empty() && !imageUrl.empty() && !gameUrl.empty()) continue;
    Warn("Some data in collection list is empty");
    complete = false;
  }
  return complete;
}

}  // namespace pelora
