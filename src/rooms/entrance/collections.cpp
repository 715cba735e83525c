/*
 * Fills the more-games panel once the remote configuration has its collection data. FillWhenReady
 * waits if it must, then Init makes an entry for each picture whose name has a game, and reveals
 * the open button with the first.
 */
#include "rooms/entrance/collections.h"

#include "engine/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/remote_config_manager.h"

namespace pelora {

Routine Collections::FillWhenReady() {
  if (!RemoteConfigManager::IsCollectionDataComplete())
    co_await Until(&RemoteConfigManager::isCollectionDataSetUp);
  // Completeness is asked again after the wait, which ends on a different flag; without complete
  // data the button stays hidden.
  if (collectionPanel && RemoteConfigManager::IsCollectionDataComplete()) Init();
}

void Collections::Init() {
  const auto& games = *RemoteConfigManager::GetCollections();
  for (const auto& [name, sprite] : *RemoteConfigManager::GetCollectionImages()) {
    // By name, not by place: the list may repeat a name, and the pictures do not.
    const auto game = std::ranges::find(games, name, &RemoteConfigManager::Collection::gameName);
    if (game == games.end()) continue;
    const Object& entry = Instantiate(collectionPanel, *trContent);
    entry.Child(0).Require<Image>().sprite = sprite;
    entry.Child(1).Require<Text>().text = name;
    entry.Child(2).Require<Button>().onClick.Add(*this, [url = game->gameUrl] { Application::OpenUrl(url); });
    if (openButton) openButton->SetActive(true);
  }
}

}  // namespace pelora
