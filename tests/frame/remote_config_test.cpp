/*
 * Plays the configuration server over loopback and checks what the game makes of its answers.
 * EnterAndAnswer starts the game, replies to the configuration request and waits until loading is
 * over; a test then replies to the picture requests with Answer, which returns the request it
 * served. The collection is ready to be judged only once isCollectionDataSetUp holds, as pictures
 * are fetched and decoded while frames go on.
 */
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
  // Must be in place before the first Enter(), since Begin hands the settings to the platform.
  RemoteConfigTest() { settings["remote_config_url"] = url; }

  /// The game is in its first room before the server has said a word.
  ServiceState EnterAndAnswer(std::string_view head, std::string_view body) {
    Enter();
    // Still loading here proves that entering the room did not wait for the server.
    EXPECT_TRUE(RemoteConfigManager::GetIsRemoteConfigLoading());
    Answer(head, body);
    EXPECT_TRUE(Eventually([] { return !RemoteConfigManager::GetIsRemoteConfigLoading(); }));
    game->Frame();
    return RemoteConfigManager::GetServiceState();
  }

  // Width and height differ, so a picture with its sides swapped would be noticed.
  static std::string Png() { return MakeImageCodec()->EncodePng(Bitmap(3, 2, {255, 0, 0, 255})); }
};

TEST_F(RemoteConfigTest, AGoodAnswerSetsTheFrequenciesAndFetchesEachPictureOnce) {
  // The quotes are escaped because this list is sent as a string that itself holds JSON. Other
  // tests send it as a plain array, and both forms are read.
  const std::string entry =
      fmt::format(R"({{\"gameName\":\"Pond\",\"imageUrl\":\"{0}/pond.png\",\"gameUrl\":\"{0}\"}})", url);
  // The same entry stands in the list twice, yet one picture is served and one image is expected.
  const std::string config = fmt::format(
      R"({{"sceneAmountToShowInterstitial_Android": 1, "Collections_Android": "[{0},{0}]"}})", entry);
  EXPECT_EQ(EnterAndAnswer("200 OK", config), ServiceState::INITIALIZED);
  EXPECT_EQ(RemoteConfigManager::instance->numberOfLoadingsScenesToReloadBannerLoading, 0);
  EXPECT_THAT(Answer("200 OK", Png()), HasSubstr("GET /pond.png"));
  ASSERT_TRUE(Eventually(&RemoteConfigManager::isCollectionDataSetUp));
  EXPECT_TRUE(RemoteConfigManager::IsCollectionDataComplete());
  ASSERT_EQ(RemoteConfigManager::GetCollectionImages()->size(), 1u);
  EXPECT_EQ(RemoteConfigManager::GetCollectionImages()->front().sprite->size, Vec2(3, 2));
  // With a frequency of 1 a single scene change already brings up an advertisement; the default is
  // 4.
  Hop("Kitchen");
  EXPECT_TRUE(Sees("CloseAd"));
}

TEST_F(RemoteConfigTest, ABadAnswerLeavesTheDefaults) {
  const std::string good = R"({"sceneAmountToShowInterstitial_Android": 1})";
  // A good body does not make up for a 404, for 44 bytes where 500 were promised, or for 300,000
  // bytes of padding. The others are no JSON, JSON that is not an object, and arrays nested
  // 100,000 deep, which would exhaust the stack of a parser that recursed without a limit.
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
    // Several of the refused bodies carry a 1 for this value, so 4 shows that nothing of them was
    // applied.
    EXPECT_EQ(*AdsManager::sceneAmountToShowInterstitial, 4);
    EXPECT_EQ(Events("INI_MANAGER").back(), R"({"Motive":"FAILURE"})");
  }
  // Being asked to slow down counts as not settled yet, not as a failure.
  EXPECT_EQ(EnterAndAnswer("429 Too Many Requests", ""), ServiceState::PENDING);
}

TEST_F(RemoteConfigTest, AListWithABadPictureOrAddressIsNeverShown) {
  // An empty pictureHead means that the picture is never requested, so the test must not wait to
  // serve it. A null error means that none is looked for.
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
    // The PNG cut to 40 bytes still has its signature and header, 33 bytes, so its size is
    // readable but its pixels are not.
    if (!c.pictureHead.empty()) Answer(c.pictureHead, c.picture);
    ASSERT_TRUE(Eventually(&RemoteConfigManager::isCollectionDataSetUp));
    EXPECT_FALSE(RemoteConfigManager::IsCollectionDataComplete());
    EXPECT_TRUE(!c.error || TakeError(c.error));
  }
  EXPECT_TRUE(Logged(fmt::format("the picture at {} is left out: it is a damaged PNG picture", url)));
  EXPECT_TRUE(Logged("is left out: it is 16000 x 16000 pixels"));
}

TEST_F(RemoteConfigTest, PicturesOverTheBudgetOfTheListAreLeftOutByAddressAndNeverFetched) {
  // Each is shrunk to 512 x 512, a megabyte, and sixteen fit: the rest are not asked for.
  constexpr int kGames = 20, kKept = 16;
  std::string list;
  for (int i = 0; i < kGames; ++i) {
    list += fmt::format(R"({}{{\"gameName\":\"{}\",\"imageUrl\":\"{}/{}.png\",\"gameUrl\":\"{}\"}})",
                        i > 0 ? "," : "", i, url, i, url);
  }
  EnterAndAnswer("200 OK", fmt::format(R"({{"Collections_Android": "[{}]"}})", list));
  // Larger than 512 on each side, so it has to be shrunk: 512 * 512 * 4 bytes is one megabyte, and
  // the sixteenth picture fills the 16 MB.
  const std::string picture = crafted::Png(Int2(600));
  std::vector<std::string> asked;
  // Serves from its own thread because this one has to keep stepping frames, or the game would
  // never ask for the next picture.
  std::jthread server([&] {
    for (int i = 0; i < kKept; ++i) asked.push_back(Answer("200 OK", picture));
  });
  ASSERT_TRUE(Eventually(&RemoteConfigManager::isCollectionDataSetUp));
  // The thread writes to asked without a lock, so it may be read only after the join.
  server.join();

  const auto& images = *RemoteConfigManager::GetCollectionImages();
  EXPECT_EQ(std::ranges::count_if(images, [](const auto& image) { return bool(image.sprite); }), kKept);
  EXPECT_EQ(images.front().sprite->size, Vec2(512));
  EXPECT_EQ(images.size(), size_t(kGames));
  // A game whose picture is left out keeps its place in the list, without a sprite.
  EXPECT_FALSE(images.back().sprite);
  EXPECT_THAT(asked.back(), HasSubstr(fmt::format("GET /{}.png", kKept - 1)));
  for (int i = kKept; i < kGames; ++i) {
    EXPECT_TRUE(TakeError(fmt::format(
        "The picture at {}/{}.png is left out: the list's pictures would take more than 16 MB", url, i)));
  }
  EXPECT_FALSE(RemoteConfigManager::IsCollectionDataComplete());
}

TEST_F(RemoteConfigTest, AnAddressIsLoggedNoLongerThanALine) {
  // The configuration is still accepted at this length, so it is the logging that has to shorten
  // the address.
  const std::string address = url + "/" + std::string(256'000, 'a') + ".png";
  EnterAndAnswer(
      "200 OK",
      fmt::format(R"({{"Collections_Android": [{{"gameName":"A","imageUrl":"{}","gameUrl":"{}"}}]}})",
                  address, url));
  Answer("200 OK", "no picture");
  ASSERT_TRUE(Eventually(&RemoteConfigManager::isCollectionDataSetUp));
  EXPECT_TRUE(TakeError("Texture after downloading is null"));
  EXPECT_TRUE(Logged(fmt::format("the picture at {}/aaa", url)));
  EXPECT_TRUE(Logged("bytes more)"));
  EXPECT_FALSE(Logged(std::string(1000, 'a')));
}

/// Holds every picture until it is let go, as a slow decode would.
class HeldCodec final : public ImageCodec {
 public:
  std::optional<Bitmap> Decode(std::string_view bytes) override { return codec->Decode(bytes); }
  std::optional<Bitmap> DecodeToFit(std::string_view bytes, Int2 fit, std::string& problem) override {
    // Tells the test that a decode is under way, so it must be set before the wait. The wait
    // returns at once if the picture has already been let go.
    started = true;
    let.wait(false);
    return codec->DecodeToFit(bytes, fit, problem);
  }
  std::string EncodePng(const Bitmap& bitmap) override { return codec->EncodePng(bitmap); }
  std::string EncodeJpeg(const Bitmap& bitmap, int quality) override {
    return codec->EncodeJpeg(bitmap, quality);
  }

  void LetGo() {
    // The value is stored before the notification, because a woken thread looks at it again and
    // would go back to sleep on false.
    let = true;
    let.notify_all();
  }

  std::atomic<bool> started = false, let = false;

 private:
  const std::shared_ptr<ImageCodec> codec = MakeImageCodec();
};

TEST_F(RemoteConfigTest, QuittingNeverWaitsForAPictureToBeDecoded) {
  // Ownership is shared, since a decode may still be inside the codec after the game has quit.
  const auto held = std::make_shared<HeldCodec>();
  adjustPlatform = [held](Platform& platform) { platform.images = held; };
  EnterAndAnswer(
      "200 OK",
      fmt::format(R"({{"Collections_Android": [{{"gameName":"A","imageUrl":"{0}/a.png","gameUrl":"{0}"}}]}})",
                  url));
  Answer("200 OK", Png());
  ASSERT_TRUE(Eventually([&] { return held->started.load(); }));
  // Without this, a game that waited would wait for ever.
  const std::jthread last([held](std::stop_token stop) {
    // Gives up after 300 * 0.1 = 30 s. A test that ends sooner asks it to stop through the
    // jthread's destructor and waits a tenth of a second at most.
    for (int i = 0; i < 300 && !stop.stop_requested(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    held->LetGo();
  });
  const auto start = std::chrono::steady_clock::now();
  Quit();
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  // Still false means that Quit() returned before anything released the decode.
  EXPECT_FALSE(held->let) << "quitting waited for the decode";
  RecordProperty("seconds_to_quit", fmt::format("{:.2f}", taken.count()));
  held->LetGo();
}

}  // namespace
}  // namespace pelora
