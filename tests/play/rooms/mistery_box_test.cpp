/*
 * Taps the box in the Entrance, and judges each show by what is active in the scene, what was
 * heard, and what was saved or reported. The fixture enters the room before each test body runs.
 * OpenBox names the surprise as a word, and SitOut lets a show run out before the next opening.
 */
#include "rooms/entrance/mistery_box.h"

#include <set>

#include "house_test.h"
#include "rooms/entrance/player_entrance.h"

namespace pelora {
namespace {

class MisteryBoxTest : public HouseTest {
 protected:
  MisteryBoxTest() { Enter("Entrance"); }

  /// Opens the box, and answers what is in the air a little later.
  std::string OpenBox() {
    Tap("MisteryBoxZone");
    game->Step(4);
    // Names are joined, so two kinds at once would give a word such as "BalloonStar" that matches
    // no expected surprise; nothing at all gives an empty one.
    std::string seen;
    for (const char* tag : {"Balloon", "Bubble", "Star"}) seen += Scenes::FindWithTag(tag) ? tag : "";
    if (The<MisteryBox>().butterflies->IsActive()) seen += "Butterflies";
    if (The<MisteryBox>().confetti->Count() > 0) seen += "Confetti";
    return seen;
  }
  /// Until the last thing is back in its pool.
  void SitOut() { game->Step(19); }
  // On success it returns with the surprise still in the air, so that the caller can act on it;
  // only a wrong one is sat out.
  [[nodiscard]] bool OpenUntil(std::string_view surprise) {
    for (int tries = 0; tries < 40; ++tries) {
      if (OpenBox() == surprise) return true;
      SitOut();
    }
    return false;
  }
};

TEST_F(MisteryBoxTest, AllFiveSurprisesComeAndNeverTwiceInARow) {
  const int children = The<MisteryBox>().object.ChildCount();
  std::set<std::string> seen;
  std::string last;
  for (int round = 0; round < 40 && seen.size() < 5; ++round) {
    const std::string surprise = OpenBox();
    // The exchange hands over the last round's word while it stores this one. In the first round
    // that word is empty, so a box that shows nothing fails too.
    EXPECT_NE(surprise, std::exchange(last, surprise));
    seen.insert(surprise);
    if (surprise == "Balloon" || surprise == "Bubble") {
      Tap(surprise);
      EXPECT_TRUE(Heard(surprise == "Balloon" ? "BOX_BALLON_POP" : "BOX_BUBBLE_POP"));
    }
    SitOut();
    EXPECT_EQ(The<Player>().object.Position(), Vec3(0));
    EXPECT_TRUE(game->See("RecordButton")->button);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Balloon", "Bubble", "Butterflies", "Confetti", "Star"}));
  // The same count as before the first round: the shows leave no extra children under the box.
  EXPECT_EQ(The<MisteryBox>().object.ChildCount(), children);
  EXPECT_EQ(Saved("PLAYER_COINS"), 0);
}

TEST_F(MisteryBoxTest, AStarPaysOneCoinOnceAndIsReportedEvenFromAnotherRoom) {
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(OpenUntil("Star"));
    // Alone in the air, so that no other lies on the same ray.
    const Object* star = Scenes::FindWithTag("Star");
    for (Star* other : The<MisteryBox>().object.GetAllInChildren<Star>()) {
      if (&other->object != star && other->object.IsActive()) other->BackToPool();
    }
    // Kept for both taps, since the first may take the star away and leave nothing to look up.
    const Vec2 point = game->See("Star")->rect.Center();
    game->TapAt(point);
    game->TapAt(point);
    EXPECT_EQ(Saved("PLAYER_COINS"), round + 1);
    EXPECT_EQ(TextOf("CoinsText"), std::to_string(round + 1));
    // This round's star is not reported yet: the count is 0 in the first round and 1 in the
    // second.
    EXPECT_EQ(Reported({"EARN_MONEY"}), round);

    // Both rounds last 20 seconds from here, but the second leaves for the garden after 7 of them,
    // and its report must still arrive.
    game->Step(7);
    if (round == 1) Tap("LoadGarden");
    game->Step(13);
    EXPECT_EQ(Reported({"EARN_MONEY", "MISTERY_BOX_STAR", R"("MONEY_AMOUNT":"1")"}), round + 1);
  }
}

TEST_F(MisteryBoxTest, DecoratingEndsTheShowWithoutPayOrReport) {
  ASSERT_TRUE(OpenUntil("Star"));
  TapAndSettle("GoToDecorationMode");
  EXPECT_FALSE(Scenes::FindWithTag("Star"));
  TapAndSettle("GoToGeneralMode");
  EXPECT_EQ(The<Player>().object.Position(), Vec3(0));
  EXPECT_EQ(The<Player>().GetState(), Player::State::IDLE);
  EXPECT_TRUE(game->See("RecordButton")->button);
  SitOut();
  EXPECT_EQ(Saved("PLAYER_COINS") + Reported({"EARN_MONEY"}), 0);
  EXPECT_NE(OpenBox(), "");
}

TEST_F(MisteryBoxTest, EndingTheShowPopsOnlyTheBalloonsThatAreStillThere) {
  ASSERT_TRUE(OpenUntil("Balloon"));
  The<MisteryBox>().object.GetAllInChildren<Balloon>().front()->DestroyBalloon();
  game->Frame();
  Tap("Balloon");
  game->Step(1);
  const auto inTheAir = std::ranges::count_if(
      The<MisteryBox>().object.GetAllInChildren<Balloon>(),
      [](Balloon* balloon) { return balloon->object.IsActive() && balloon->IsInSight(); });
  // Takes the sounds of the two balloons popped above, so that the count below holds only those of
  // the ending.
  game->Heard();
  The<Player_Entrance>().RestartIfPlayerIsInMisteryBox();
  EXPECT_EQ(std::ranges::count(game->Heard(), "BOX_BALLON_POP"), inTheAir);
}

}  // namespace
}  // namespace pelora
