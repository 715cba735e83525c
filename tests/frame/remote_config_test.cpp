#include <thread>

#include "frame/ads_manager.h"
#include "frame/remote_config_manager.h"
#include "frame_fixture.h"
#include "platform/platform.h"
#include "support/crafted_pictures.h"
#include "support/loopback_server.h"

namespace pelora {
namespace {

class RemoteConfigTest : public FrameTest, protected LoopbackServer {
 protected:
  RemoteConfigTest() { settings["remote_config_url"] = url; }

  /// The game is in its first room before the server has said a word.
  ServiceState EnterAndAnswer(std::string_view head, std::string_view body) {
    Enter();
    EXPECT_TRUE(RemoteConfigManager::GetIsRemoteConfigLoading());
    Answer(head, body);
    EXPECT_TRUE(Eventually([] { return !RemoteConfigManager::GetIsRemoteConfigLoading(); }));
    game->Frame();
    return RemoteConfigManager::GetServiceState();
  }

  static std::string Png() { return MakeImageCodec()->EncodePng(Bitmap(3, 2, {255, 0, 0, 255})); }
};

TEST_F(RemoteConfigTest, AGoodAnswerSetsTheFrequenciesAndFetchesEachPictureOnce) {
  const std::string entry =
      fmt::format(R"({{\"gameName\":\"Pond\",\"imageUrl\":\"{0}/pond.png\",\"gameUrl\":\"{0}\"}})", url);
  const std::string config = fmt::format(
      R"({{"sceneAmountToShowInterstitial_Android": 1, "Collections_Android": "[{0},{0}]"}})", entry);
  EXPECT_EQ(EnterAndAnswer("200 OK", config), ServiceState::INITIALIZED);
  EXPECT_EQ(RemoteConfigManager::instance->numberOfLoadingsScenesToReloadBannerLoading, 0);
  EXPECT_THAT(Answer("200 OK", Png()), HasSubstr("GET /pond.png"));
  ASSERT_TRUE(Eventually(&RemoteConfigManager::isCollectionDataSetUp));
  EXPECT_TRUE(RemoteConfigManager::IsCollectionDataComplete());
  ASSERT_EQ(RemoteConfigManager::GetCollectionImages()->size(), 1u);
  EXPECT_EQ(RemoteConfigManager::GetCollectionImages()->front().sprite->size, Vec2(3, 2));
  Hop("Kitchen");
  EXPECT_TRUE(Sees("CloseAd"));
}

TEST_F(RemoteConfigTest, ABadAnswerLeavesTheDefaults) {
  const std::string good = R"({"sceneAmountToShowInterstitial_Android": 1})";
  const std::pair<std::string, std::string> answers[] = {
      {"404 Not Found", good},
      {"200 OK\r\nContent-Length: 500", good},
      {"200 OK", "<html>\xff"},
      {"200 OK", "[1]"},
      {"200 OK", good + std::string(300'000, ' ')},
      {"200 OK", R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
  };
  for (const auto& [head, body] : answers) {
    SCOPED_TRACE(head + body.substr(0, 20));
    EXPECT_EQ(EnterAndAnswer(head, body), ServiceState::FAILURE);
    EXPECT_TRUE(TakeError("fetch failed") && TakeError("Fetch failed for unknown reason"));
    EXPECT_EQ(*AdsManager::sceneAmountToShowInterstitial, 4);
    EXPECT_EQ(Events("INI_MANAGER").back(), R"({"Motive":"FAILURE"})");
  }
  EXPECT_EQ(EnterAndAnswer("429 Too Many Requests", ""), ServiceState::PENDING);
}

TEST_F(RemoteConfigTest, AListWithABadPictureOrAddressIsNeverShown) {
  struct Case {
    std::string imageUrl, gameUrl, pictureHead, picture;
    const char* error;
  };
  // A picture that fails to decode does so on a worker thread, which must leave nothing behind.
  const Case cases[] = {
      {url, url, "200 OK", "no picture", "Texture after downloading is null"},
      {url, url, "200 OK", Png().substr(0, 40), "Texture after downloading is null"},
      {url, url, "200 OK", crafted::Jpeg(Int2(16000)), "Texture after downloading is null"},
      {url, url, "404 Not Found", Png(), "Cant download image"},
      {"file:///etc/passwd", url, "", "", "Collection[0] imageUrl is null or empty"},
      {url, "--run=evil", "200 OK", Png(), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.imageUrl + " " + c.gameUrl + " " + c.pictureHead);
    EnterAndAnswer(
        "200 OK",
        fmt::format(R"({{"Collections_Android": [{{"gameName":"A","imageUrl":"{}","gameUrl":"{}"}}]}})",
                    c.imageUrl, c.gameUrl));
    if (!c.pictureHead.empty()) Answer(c.pictureHead, c.picture);
    ASSERT_TRUE(Eventually(&RemoteConfigManager::isCollectionDataSetUp));
    EXPECT_FALSE(RemoteConfigManager::IsCollectionDataComplete());
    EXPECT_TRUE(!c.error || TakeError(c.error));
  }
  EXPECT_TRUE(Logged(fmt::format("the picture at {} is left out: it is a damaged PNG picture", url)));
  EXPECT_TRUE(Logged("is left out: it is 16000 x 16000 pixels"));
}

TEST_F(RemoteConfigTest, PicturesOverTheBudgetOfTheListAreLeftOutByAddress) {
  // Each is shrunk to 512 x 512, a megabyte, and sixteen fit.
  constexpr int kGames = 17;
  std::string list;
  for (int i = 0; i < kGames; ++i) {
    list += fmt::format(R"({}{{\"gameName\":\"{}\",\"imageUrl\":\"{}/{}.png\",\"gameUrl\":\"{}\"}})",
                        i > 0 ? "," : "", i, url, i, url);
  }
  EnterAndAnswer("200 OK", fmt::format(R"({{"Collections_Android": "[{}]"}})", list));
  const std::string picture = crafted::Png(Int2(600));
  const std::jthread server([&] {
    for (int i = 0; i < kGames; ++i) Answer("200 OK", picture);
  });
  ASSERT_TRUE(Eventually(&RemoteConfigManager::isCollectionDataSetUp));

  const auto& images = *RemoteConfigManager::GetCollectionImages();
  EXPECT_EQ(std::ranges::count_if(images, [](const auto& image) { return bool(image.sprite); }), kGames - 1);
  EXPECT_EQ(images.front().sprite->size, Vec2(512));
  EXPECT_FALSE(images.back().sprite);
  EXPECT_TRUE(TakeError(fmt::format(
      "The picture at {}/16.png is left out: the list's pictures would take more than 16 MB", url)));
  EXPECT_FALSE(RemoteConfigManager::IsCollectionDataComplete());
}

}  // namespace
}  // namespace pelora
