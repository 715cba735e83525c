#include "pet/animation_helper.h"
#include "play/overlays/practice_room.h"

namespace pelora {
namespace {

using Fitting = PracticeRoomTest;

TEST_F(Fitting, TheTopBarClearsTheBannerAndTheShopFollowsTheScreen) {
  for (const auto& [size, cell] : {std::pair{Int2(540, 960), 300}, {{720, 1600}, 270}, {{768, 1024}, 330}}) {
    options.size = size;
    Enter();
    ASSERT_TRUE(Sees("Banner"));
    EXPECT_GT(game->See("PinkCircle")->rect.min.y, game->See("Banner")->rect.max.y);
    Tap("OpenShop");
    game->Step(0.5f);
    EXPECT_FALSE(Sees("Banner"));
    EXPECT_EQ(Scenes::Find("Cells")->Child(0).Size(), Vec2(float(cell)));
    Tap("CloseShop");
    EXPECT_TRUE(Sees("Banner"));
  }
}

TEST_F(Fitting, TheTutorialHandShowsOnlyWhilePlayedAndTakesNoClick) {
  Enter();
  AnimationHelper& hand = AddAnimationHelper(Room().object, HandTapClip());
  int starts = 0;
  hand.DisableAnim();
  hand.PlayAnim(true, 2, [&] { ++starts; });
  game->Step(1);
  hand.DisableAnim();
  EXPECT_FALSE(WaitUntil([&] { return Sees("Hand"); }, 3));

  hand.PlayAnim(true, 2, [&] { ++starts; });
  game->Step(6);
  EXPECT_EQ(starts, 1);
  const Vec2 before = game->See("Hand")->rect.min;
  EXPECT_TRUE(WaitUntil([&] { return game->See("Hand")->rect.min != before; }, 1)) << "it loops";
  game->Tap("Hand");
  EXPECT_EQ(Room().touches, 2);
}

}  // namespace
}  // namespace pelora
