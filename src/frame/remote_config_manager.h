// Fetches the remote configuration once a run: two advertising frequencies and the more-games list.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/core/run_static.h"
#include "engine/render/texture.h"
#include "frame/manager.h"

namespace pelora {

class RemoteConfig;

PELORA_NAMED_ENUM(ServiceState, NONE, INITIALIZED, FAILURE, PENDING)

class RemoteConfigManager : public Manager<RemoteConfigManager> {
 public:
  using ServiceState = pelora::ServiceState;

  /// An address that is not http or https reads as empty.
  struct Collection {
    std::string gameName, imageUrl, gameUrl;
  };
  struct CollectionImage {
    std::string gameName;
    SpritePtr sprite;
  };

  RemoteConfigManager() { manners = kSaysAwake; }

  /// All that the start-up waits for; the fetch itself never holds it up.
  static inline RunStatic<bool> checkDependenciesAsync;
  int sceneAmountToShowInterstitial = 4;
  int numberOfLoadingsScenesToReloadBannerLoading = 8;

  static bool GetIsRemoteConfigInitialized() { return GetServiceState() == ServiceState::INITIALIZED; }
  static bool IsInitialized() { return GetIsRemoteConfigInitialized(); }
  static bool GetIsRemoteConfigLoading() { return instance && instance->remoteConfigIsLoading; }
  static ServiceState GetServiceState() { return instance ? instance->serviceState : ServiceState::PENDING; }
  static std::string GetCollectionsText() { return instance ? instance->collectionText : ""; }

  /// None without a list.
  static const std::vector<Collection>* GetCollections();
  /// One for each game name, in the list's order.
  static const std::vector<CollectionImage>* GetCollectionImages();
  /// Every picture has been tried. Without a list this never comes true.
  static bool isCollectionDataSetUp();
  /// Every game has its name, its addresses and its picture, so the list can be shown.
  static bool IsCollectionDataComplete();

  std::string DescribeFrequencies() const;

 protected:
  void SetUp() override { StartRoutine(Load()); }

 private:
  Routine Load();
  void Activate(const RemoteConfig& config);
  void ParseCollections();
  Routine DownloadImages();

  ServiceState serviceState = ServiceState::NONE;
  bool remoteConfigIsLoading = false, collectionDataIsSetUp = false;
  std::string collectionText;
  std::optional<std::vector<Collection>> collections;
  std::vector<CollectionImage> collectionImages;
};

}  // namespace pelora
