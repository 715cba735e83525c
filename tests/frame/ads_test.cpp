/*
 * Checks when ads appear, when a watched clip pays, and how the game copes with ads that fail to
 * load or show. Scene changes, taps and stepped time drive the AdsManager, and results are read
 * from the screen, the reward count, the analytics events and the log. Some tests replace the
 * house ads by a failing provider, which is put in place through adjustCore and therefore before
 * Enter.
 */
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "frame/ads_manager.h"
#include "frame/pet_hooks.h"
#include "frame/scene_manager.h"
#include "frame_fixture.h"
#include "services/house_ads.h"

namespace pelora {
namespace {

/// The house provider with the troubles of a real network.
class TroubledAds : public HouseAds {
 public:
  bool hasFill = true;
  // Whole seconds of unscaled time, which goes on when the game's own time stands still.
  std::map<AdFormat, std::vector<long>> secondsOfLoads;

  void Load(AdFormat format) override {
    secondsOfLoads[format].push_back(std::lround(Time::UnscaledNow()));
    hasFill ? HouseAds::Load(format) : On(format).loadFailed("NO_FILL");
  }
  // Fails even for an ad that was loaded, so a display failure can be tested apart from a load
  // failure.
  void Show(AdFormat format) override { On(format).displayFailed(); }
};

class AdsTest : public FrameTest {
 protected:
  void EnterWithTroubledAds(bool hasFill) {
    // Runs later, within Enter, so hasFill is captured by value. The new provider takes over the
    // banner and screen of the house ads, as it needs them for the loads that succeed.
    adjustCore = [hasFill](Object& core) {
      const HouseAds& house = *core.GetInChildren<HouseAds>();
      auto& troubled = house.object.Add<TroubledAds>();
      troubled.hasFill = hasFill;
      troubled.banner = house.banner;
      troubled.screen = house.screen;
      core.GetInChildren<AdsManager>()->mediation = troubled;
    };
    Enter();
  }
  void AskForVideo() {
    // The motive comes back as ad_name in the ad_view events.
    AdsManager::videoRewardMotive = "HAT";
    AdsManager::ShowVideoReward({owner, [&] { ++rewards; }});
  }

  int rewards = 0;
};

TEST_F(AdsTest, EveryFifthLoadWaitsBehindAnInterstitialThatClosesAtOnce) {
  Enter();
  // Counts from 2 because Enter made the first load. Odd and even loads alternate between two
  // scenes, so each one leads to another scene than the current one.
  for (int load = 2; load <= 10; ++load) {
    const char* scene = load % 2 ? "Garden" : "Kitchen";
    SceneManager::LoadScene(scene);
    ASSERT_EQ(Sees("CloseAd"), load % 5 == 0) << load;
    if (load == 5) {
      // The scene stays held back while the ad is open, however long that lasts.
      EXPECT_FALSE(WaitForScene(scene, 3));
    }
    if (load % 5 == 0) game->Tap("CloseAd");
    ASSERT_TRUE(WaitForScene(scene));
  }
}

TEST_F(AdsTest, OnlyAClipWatchedToItsEndPays) {
  Enter();
  AskForVideo();
  const double pausedAt = Time::Now();
  // Just short of the end, as the ring shows. Meanwhile a touch does not reach the game and game
  // time stands still.
  game->Step(4.8f);
  game->Down({100, 400});
  EXPECT_FALSE(Input::Pressed());
  game->Up();
  EXPECT_EQ(Time::Now(), pausedAt);
  EXPECT_NEAR(The<HouseAdScreen>().ring->fillAmount, 0.97f, 0.02f);
  Tap("CloseAd");
  game->Step(1);
  EXPECT_EQ(rewards, 0);
  EXPECT_GT(Time::Now(), pausedAt);

  AskForVideo();
  game->Step(5.1f);
  // The end of the clip alone does not pay. The reward comes when the ad is closed after it.
  EXPECT_EQ(rewards, 0);
  Tap("CloseAd");
  EXPECT_EQ(rewards, 1);

  AskForVideo();
  Tap("CloseAd");
  EXPECT_EQ(rewards, 1);
  const std::string abandoned = R"({"ad_type":"REWARDED","ad_name":"HAT","ad_state":-1})";
  // State -1 stands for the two clips closed early and 1 for the one watched through.
  EXPECT_THAT(Events("ad_view"), ElementsAre(abandoned, HasSubstr(R"("ad_state":1})"), abandoned));
}

TEST_F(AdsTest, TheBannerKeepsToItsPlaceAndOutOfCelebrations) {
  options.size = Int2(720, 960);
  Enter();
  EXPECT_EQ(AdsManager::GetBannerHeight(), 150);
  // Doubling the coordinates of the 720 x 960 window gives a space 1440 wide and 1920 high. A
  // banner 150 high at its edge is centred 75 from it, and in CupcakesShop it lies at the opposite
  // edge.
  EXPECT_EQ(glm::round(game->See("Banner").value().rect.Center() * 2.0f), Vec2(720, 75));
  Hop("CupcakesShop");
  EXPECT_EQ(glm::round(game->See("Banner").value().rect.Center() * 2.0f), Vec2(720, 1920 - 75));

  game->Step(0.2f);
  int shown = 0;
  AdsManager::AddBannerLoadListener(owner, [&] { ++shown; });
  bool celebrating = true;
  petHooks->celebrationIsShowing = [&] { return celebrating; };
  // Arriving during a celebration shows no banner. It needs ShowBanner once the celebration is
  // over, and the listener hears of it a single time.
  Hop("Kitchen");
  EXPECT_FALSE(Sees("Banner"));
  celebrating = false;
  AdsManager::ShowBanner();
  game->Step(0.2f);
  EXPECT_TRUE(Sees("Banner"));
  EXPECT_EQ(shown, 1);
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowly) {
  EnterWithTroubledAds(false);
  AskForVideo();
  EXPECT_TRUE(Logged("Debug: Video reward not loaded yet"));
  game->Step(200);
  auto& loads = The<TroubledAds>().secondsOfLoads;
  // The waits double from 2 s up to 64 s and stay there: 2, 4, 8, 16, 32, 64, 64. The next try
  // would come at 254, after the 200 s of this test.
  EXPECT_THAT(loads[AdFormat::Rewarded], ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));
  EXPECT_THAT(Events("INI_MANAGER"), testing::Contains(R"({"Motive":"AdsSDK:Error:NO_FILL"})"));

  // Five tries, counting the first scene, a rest of eight scenes, and then it is tried again.
  for (int load = 0; load < 4 + 8; ++load) Hop("Kitchen");
  EXPECT_EQ(loads[AdFormat::Banner].size(), 1u + 5);
  The<TroubledAds>().hasFill = true;
  Hop("Kitchen");
  EXPECT_TRUE(AdsManager::BannerIsLoaded());
}

TEST_F(AdsTest, AFailedDisplayDoesNotCountAsPlayingAndSecretsStayOutOfTheLog) {
  settings = {{"ads_key", "secret-key"}, {"ads_rewarded_unit_id", "secret-unit"}};
  EnterWithTroubledAds(true);
  AnalyticsManager::SendEnterActivity("PLAYING");
  AskForVideo();
  game->SetInBackground(true);
  // The video failed to display, so going to the background counts as leaving the activity and not
  // as watching an ad.
  EXPECT_EQ(Events("EXIT_ACTIVITY").size(), 1u);

  AnalyticsManager::analyticsAllowed = false;
  The<TroubledAds>().onRevenuePaid({"Net", "secret-unit", "REWARDED", 0.25});
  // Revenue is reported even with analytics switched off.
  EXPECT_THAT(Events("ad_impression"), ElementsAre(HasSubstr(R"("currency":"USD","value":0.25)")));
  // Both the key and the unit id contain this word, so one search of the log covers the two.
  EXPECT_FALSE(Logged("secret"));
}

}  // namespace
}  // namespace pelora
