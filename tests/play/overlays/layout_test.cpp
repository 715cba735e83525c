/*
 * Checks how the layout adapts to screen shapes, to pixel density and to a banner that may come
 * late. SlowAds takes the place of the usual ads and reports no height until the test loads its
 * banner. The Fitting helpers make that swap before the first room is up and bring the banner
 * later, so positions can be compared before and after. The last tests cover the canvas scale and
 * the tutorial hand.
 */
#include "engine/application.h"
#include "frame/ads_manager.h"
#include "pet/animation_helper.h"
#include "pet/layout_fitters.h"
#include "pet/view_safe_area.h"
#include "play/overlays/practice_room.h"
#include "services/house_ads.h"

namespace pelora {
namespace {

/// Its banner has no height until the test lets it arrive.
class SlowAds : public HouseAds {
 public:
  void CreateBanner(Vec2 /*place*/) override {}
  float BannerHeight() const override { return IsReady(AdFormat::Banner) ? HouseAds::BannerHeight() : 0; }
};

class Fitting : public PracticeRoomTest {
 protected:
  void EnterBeforeTheBanner() {
    // Enter runs this before it waits for the entrance, so the room is laid out without a banner
    // from the start. The replacement borrows the banner and screen of the ads it stands in for.
    adjustCore = [] {
      const auto& house = The<HouseAds>();
      auto& slow = house.object.Add<SlowAds>();
      slow.banner = house.banner;
      slow.screen = house.screen;
      AdsManager::instance->mediation = slow;
    };
    Enter();
  }
  void BringTheBanner() {
    The<SlowAds>().Load(AdFormat::Banner);
    game->Step(0.2f);
  }
  static float TopBarHeight() { return Room().bar->Parent()->localPosition.y; }
};

TEST_F(Fitting, TheTopBarClearsTheBannerAndTheShopFollowsTheScreen) {
  for (const auto& [size, cell] : {std::pair{Int2(540, 960), 300}, {{720, 1600}, 270}, {{768, 1024}, 330}}) {
    options.size = size;
    Enter();
    ASSERT_TRUE(Sees("Banner"));
    // Screen y grows downwards, so a larger minimum means that the bar lies below the banner.
    EXPECT_GT(game->See("PinkCircle")->rect.min.y, game->See("Banner")->rect.max.y);
    Tap("OpenShop");
    // Read right after opening and again half a second later, the button must not have moved.
    const Vec2 firstPlace = game->See("CloseShop").value().rect.min;
    game->Step(0.5f);
    EXPECT_EQ(game->See("CloseShop").value().rect.min, firstPlace) << "its bar jumped";
    EXPECT_FALSE(Sees("Banner"));
    EXPECT_EQ(Scenes::Find("Cells")->Child(0).Size(), Vec2(float(cell)));
    Tap("CloseShop");
    EXPECT_TRUE(Sees("Banner"));
  }
}

TEST_F(Fitting, ALateBannerPushesTheTopBarDownButWaitsForTheLevelUpScreen) {
  EnterBeforeTheBanner();
  EXPECT_EQ(TopBarHeight(), -50);
  // Ten points are enough for the first level, so its screen is open when the banner arrives. The
  // banner stays hidden until Continue, and then the bar moves from -50 to -200.
  PlayerStatus::AddExperience(10);
  BringTheBanner();
  EXPECT_FALSE(Sees("Banner"));
  Tap("Continue");
  game->Step(0.2f);
  EXPECT_TRUE(Sees("Banner"));
  EXPECT_EQ(TopBarHeight(), -200);
}

TEST_F(Fitting, ThePhotoBarFollowsTheDensityButNeverLiesUnderTheBanner) {
  // At 480 dpi the density asks for more than the banner's 150. At 288 it does not, and the
  // banner's height is the lower bound.
  EXPECT_FLOAT_EQ(CameraScreenTopbar::OffsetFor(150, 480), 200);
  EXPECT_FLOAT_EQ(CameraScreenTopbar::OffsetFor(150, 288), 150);
  Enter();
  // On a denser screen the row could lie further down than the banner's height, and the comparison
  // below would not hold.
  ASSERT_LT(Screen::Dpi(), 288);
  const Object& row = AddCameraTopRow(Room().object);
  game->Step(0.1f);
  EXPECT_EQ(row.localPosition.y, -AdsManager::GetBannerHeight());
}

TEST_F(Fitting, TheDiagnosticRectanglesFollowALateBannerAndOutliveTheScene) {
  EnterBeforeTheBanner();
  Object& root = Scenes::Active().AddChild("Diagnostics").Hidden();
  auto& view = root.AddChild("View").Add<ViewSafeArea>();
  view.canvas = root.Add<Canvas>();
  view.topBarOffset = -40;
  view.safeArea = AddGroup(root, "Safe");
  view.safeAreaInTheMiddle = AddGroup(root, "Middle");
  view.safeAreaWithBannerWithoutScaleFactor = AddGroup(root, "Unscaled");
  view.safeAreaWithBannerWITHScaleFactor = AddGroup(root, "Scaled");
  const auto heights = [] {
    std::vector<float> found;
    for (const char* name : {"Safe", "Middle", "Unscaled", "Scaled"}) {
      found.push_back(Ref(Scenes::Find(name))->Size().y);
    }
    return found;
  };
  // The object stays hidden until its canvas and its four rectangles are assigned, so the
  // component does not start without them.
  root.SetActive(true);
  game->Frame();
  // Without a banner, only the first rectangle is shortened, by the top bar's 40: 1920 - 40 =
  // 1880.
  EXPECT_EQ(heights(), (std::vector<float>{1880, 1920, 1920, 1920}));

  SceneManager::LoadScene("Kitchen");
  ASSERT_TRUE(WaitForScene("Kitchen"));
  BringTheBanner();
  // A canvas unit is half a pixel on this screen.
  EXPECT_EQ(heights(), (std::vector<float>{1880, 1920, 1920 - 150, 1920 - 300}));
}

TEST_F(Fitting, OnlyATabletsCanvasIsMadeToMatchTheHeight) {
  // A screen of 540 by 960 matched by width gives 1080 by 1920 units. At that width 768 by 1024
  // would be just 1440 high, so the tablet has to match the height to reach 1920.
  for (const auto& [size, match] : {std::pair{Int2(768, 1024), 1.0f}, {{540, 960}, 0.0f}}) {
    options.size = size;
    StartWith([](Object& scene) {
      Object& canvas = scene.AddChild("Canvas");
      canvas.Add<Canvas>().matchWidthOrHeight = 0;
      canvas.Add<FitWidthOrHeightSetter>();
    });
    EXPECT_EQ(The<Canvas>().matchWidthOrHeight, match);
    EXPECT_NEAR(The<Canvas>().object.Size().y, 1920, 0.1f);
  }
}

TEST_F(Fitting, TheTutorialHandShowsOnlyWhilePlayedAndTakesNoClick) {
  Enter();
  AnimationHelper& hand = AddAnimationHelper(Room().object, HandTapClip());
  int starts = 0;
  hand.DisableAnim();
  hand.PlayAnim(true, 2, [&] { ++starts; });
  game->Step(1);
  // Stopped after one second, the hand must not turn up later. The count of one start further down
  // also covers this cancelled call.
  hand.DisableAnim();
  EXPECT_FALSE(WaitUntil([&] { return Sees("Hand"); }, 3));

  hand.PlayAnim(true, 2, [&] { ++starts; });
  game->Step(6);
  EXPECT_EQ(starts, 1);
  const Vec2 before = game->See("Hand")->rect.min;
  EXPECT_TRUE(WaitUntil([&] { return game->See("Hand")->rect.min != before; }, 1)) << "it loops";
  game->Tap("Hand");
  // The floor got both the click and the press, so the tap went through the hand.
  EXPECT_EQ(Room().touches, 2);
}

}  // namespace
}  // namespace pelora
