/*
 * Plays the token game through touches and checks what chains pay, how they are built and undone,
 * the hints, the change to a new kind of token, and that the box stays full and closed. The board
 * is random, so ShuffleUntilChain supplies a chain of the length a test needs. DragOver leaves the
 * finger down, which lets a test look at a chain before game->Up() ends it, while Play makes the
 * whole move. Settle then lets the board come to rest before the next one.
 */
#include "engine/application.h"
#include "pomplu_player.h"

namespace pelora {
namespace {

bool Shows(const PompluToken* token, std::string_view point) {
  return token->object.Require(point).IsActive();
}
float AlphaOf(const PompluToken* token) { return token->GetSpriteRenderer().color.a; }

TEST_F(PompluTest, ChainsPayPointsCoinsAndSeconds) {
  // The coins are the length less three, and of these lengths only five adds seconds.
  const struct {
    size_t length;
    const char *cheer, *score, *coins;
    float seconds;
  } cases[] = {{3, "great", "5,040", "0", 0},
               {4, "well_done", "10,360", "1", 0},
               {5, "well_done", "19,750", "2", 5},
               {6, "wonderful", "36,840", "3", 0}};
  for (const auto& paid : cases) {
    SCOPED_TRACE(paid.length);
    StartGame();
    game->Step(4);
    DragOver(ShuffleUntilChain(paid.length));
    EXPECT_EQ(TextOf("ChainLength"), std::to_string(paid.length));
    // Read while the finger is still down, because lifting it is what pays. The tolerance covers
    // the time that passes in between.
    const float before = The<PompluTimer>().timer;
    game->Up();
    EXPECT_NEAR(The<PompluTimer>().timer - before, paid.seconds, 0.05f);

    game->Step(0.7f);
    EXPECT_EQ(game->See("Cheer").value().sprite, fmt::format("pomplu/cheers/{}_en", paid.cheer));
    // The cheer comes first and the score is still untouched. A second later points and coins have
    // both arrived.
    EXPECT_EQ(TextOf("ScoreText"), "0");
    game->Step(1);
    EXPECT_EQ(TextOf("ScoreText"), paid.score);
    EXPECT_EQ(TextOf("CoinsText"), paid.coins);
    EXPECT_TRUE(Heard("WATERING_CAN_APPEARS"));
    Settle();
  }
}

// Five stars are in the air together by its end, and each of them brings its coin.
TEST_F(PompluTest, ALongChainPaysACoinForEveryTokenAfterTheThird) {
  StartGame();
  // 8 - 3 = 5 coins, each with its own touch of a star.
  Play(ShuffleUntilChain(8));
  game->Step(0.7f);
  EXPECT_EQ(game->See("Cheer").value().sprite, "pomplu/cheers/wonderful_en");
  game->Step(1.5f);
  EXPECT_EQ(TextOf("CoinsText"), "5");
  EXPECT_EQ(std::ranges::count(game->Heard(), "BOX_STARS_TOUCH"), 5);
}

TEST_F(PompluTest, BacktrackingShortensTheChainAndAPairPaysNothing) {
  StartGame();
  const Chain chain = ShuffleUntilChain(4);
  DragOver(chain);
  EXPECT_TRUE(Shows(chain[2], "BluePoint"));
  // The fourth token is the first that earns a coin, and it carries the star where earlier ones
  // have the blue point.
  EXPECT_TRUE(Shows(chain[3], "StarPoint"));

  // Only the token just before the last shortens the chain, so jumping back to the first leaves it
  // at 4. Going to the third and then the second takes one off each time.
  game->Move(PointOf(chain[0]));
  EXPECT_EQ(TextOf("ChainLength"), "4");
  game->Move(PointOf(chain[2]));
  game->Move(PointOf(chain[1]));
  EXPECT_EQ(TextOf("ChainLength"), "2");
  EXPECT_FALSE(Shows(chain[3], "StarPoint"));
  EXPECT_EQ(AlphaOf(chain[1]), 1);
  // A token dropped from the chain is dimmed like the others outside it until the finger is
  // lifted.
  EXPECT_EQ(AlphaOf(chain[3]), 0.5f);

  game->Up();
  game->Step(2);
  EXPECT_FALSE(Sees("ChainLength") || Sees("BluePoint"));
  EXPECT_EQ(AlphaOf(chain[3]), 1);
  EXPECT_EQ(TextOf("ScoreText"), "0");
}

TEST_F(PompluTest, OnlyTokensOfAKindWithNothingBetweenThemLink) {
  StartGame();
  const Chain board = Board();
  // Measured in token widths from centre to centre, so two that touch are 1 apart. The limit of
  // 1.01 used below allows for small gaps in the physics.
  const auto distance = [](const PompluToken* a, const PompluToken* b) {
    return glm::distance(a->object.Position(), b->object.Position()) / (2 * a->GetRadius());
  };
  // The lowest token is buried, so whatever is far from it is out of its sight.
  PompluToken* first =
      std::ranges::min(board, {}, [](PompluToken* token) { return token->object.Position().y; });
  for (PompluToken* second : board) {
    const bool alike = second->tokenID == first->tokenID, touches = distance(first, second) < 1.01f;
    // Tokens of the same kind that are near but do not touch are left out, since what lies between
    // them decides whether they link.
    if (second == first || (alike && !touches && distance(first, second) < 3)) continue;
    DragOver({first, second});
    EXPECT_EQ(TextOf("ChainLength"), alike && touches ? "2" : "1");
    game->Up();
  }
}

TEST_F(PompluTest, TheHintBlinksAChainUntilATouch) {
  StartGame();
  ShuffleUntilChain(3);
  const auto blinking = [] {
    Chain board = Board();
    std::erase_if(board, [](PompluToken* token) { return !token->IsBlinking(); });
    return board;
  };
  ASSERT_TRUE(WaitUntil([&] { return blinking().size() == 3; }, 12));
  const Chain hinted = blinking();
  EXPECT_EQ(std::ranges::count(hinted, hinted[0]->tokenID, &PompluToken::tokenID), 3);
  EXPECT_TRUE(Heard("ACTION_JUMP"));

  // This touch falls on no chain, yet it must end the blinking and bring the tokens back to full
  // strength, even in the middle of a blink.
  game->TapAt({270, 260});
  EXPECT_TRUE(blinking().empty());
  for (const PompluToken* token : hinted) EXPECT_EQ(AlphaOf(token), 1);
  // The touch also starts the wait for a hint again, so no second jump may come this soon.
  game->Step(9);
  EXPECT_FALSE(Heard("ACTION_JUMP"));
}

TEST_F(PompluTest, WithoutAChainTheHandPointsAtTheShuffle) {
  StartGame();
  // With no reach at all no two tokens can link, so the board holds no chain however it was
  // shuffled.
  The<PompluController>().maxDistanceBetweenNodes = 0;
  ASSERT_TRUE(WaitUntil([&] { return Sees("ShuffleHand"); }, 12));
  game->Step(3.6f);
  EXPECT_FALSE(Sees("ShuffleHand"));
  EXPECT_EQ(std::ranges::count(game->Heard(), "ACTION_JUMP"), 3);
}

TEST_F(PompluTest, AFullBarRetiresTheOldestKindWhileChainsGoOn) {
  StartGame();
  FillTheBar();
  game->Step(0.5f);
  const Chain board = Board();
  // Daisies are the kind being retired. Touching one must not even begin a chain.
  DragOver({*std::ranges::find(board, TokenID::YELLOW_DAISY, &PompluToken::tokenID)});
  EXPECT_FALSE(Sees("BluePoint"));
  game->Up();

  // These tokens are replaced while the daisies are vanishing.
  game->Step(1.55f);
  const Chain chain = FindChain(3);
  // The board is not shuffled here, so there may be no chain to play. The checks after it hold
  // either way.
  if (!chain.empty()) Play(chain);
  game->Step(3);
  Settle();
  EXPECT_EQ(CountOf(TokenID::YELLOW_DAISY), 0u);
  EXPECT_EQ(game->See("NewToken").value().sprite, "pomplu/tokens/dolbin");
  EXPECT_EQ(The<PompluTokenChanger>().imgSlider->fillAmount, 0);

  // Tokens of the new kind come in as replacements for those used up, so a few chains are played
  // before one is expected.
  for (int chains = 0; chains < 5; ++chains) {
    Play(ShuffleUntilChain(3));
    game->Step(0.5f);
    Settle();
  }
  EXPECT_GT(CountOf(TokenID::DOLBIN), 0u);
}

// The new kind's face has its show above the basket, where at its largest it covers the counters for a
// moment.
TEST_F(PompluTest, TheNewKindsFaceHidesNoTokenThatCanBePlayed) {
  for (const Int2 size : {Int2(540, 960), Int2(720, 1600), Int2(768, 1024)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    options.size = size;
    StartGame();
    // At home the face waits in its seat, as large as a token.
    const auto atHome = [&] { return game->See("NewTokenAtHome"); };
    ASSERT_TRUE(atHome());
    EXPECT_GT(atHome()->rect.Size().x, 3 * game->See("NewToken")->rect.Size().x);
    FillTheBar();
    // Taken before the show begins, while the kind to be retired is still the first.
    const TokenID blocked = The<PompluController>().GetFirstTokenID();
    const PompluTokenChanger& changer = The<PompluTokenChanger>();
    float largest = 0;
    int framesOnStage = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
      game->Frame();
      const std::optional<Sighting> face = game->See("NewToken");
      // The stage is a place in the world, so it is projected through the camera and flipped to
      // match the driver's rectangles.
      const Vec2 stage = Driver::Flipped(Camera::Main()->WorldToScreenPoint(changer.finalPos->Position()));
      // On its way there and home it passes over the basket.
      if (!face || glm::distance(face->rect.Center(), stage) > 1) continue;
      ++framesOnStage;
      EXPECT_FALSE(atHome()) << "two faces at frame " << frame;
      largest = std::max(largest, changer.imgTokenToUnlock->object.localScale.x);
      for (const Sighting& seen : game->Look()) {
        const PompluToken* token = seen.object->Get<PompluToken>();
        // Tokens of the retired kind cannot be played, and those still moving may fall past the
        // face, so neither counts as hidden.
        if (!token || token->tokenID == blocked || !token->GetBody().IsSleeping()) continue;
        EXPECT_TRUE(face->rect.Intersection(seen.rect).IsEmpty())
            << NameOf(token->tokenID) << " under the face at frame " << frame;
      }
    }
    // Guards the loop itself: if the face never stood on its stage, the checks inside would have
    // been skipped and proved nothing.
    EXPECT_GT(framesOnStage, 2 * 60);
    EXPECT_GE(largest, 8);
    EXPECT_EQ(changer.imgSlider->fillAmount, 0);
    // Home again with the new kind's face.
    ASSERT_TRUE(atHome());
    EXPECT_EQ(atHome()->sprite, game->See("NewToken")->sprite);
    EXPECT_NE(atHome()->sprite, "ui/gift");
  }
}

TEST_F(PompluTest, ALongSpawnComesRoundToTheFirstPointsAgain) {
  StartGame();
  The<PompluController>().Spawn(600);
  game->Step(5);
  // The retired tokens come back to the pool while the routine is far beyond the last point.
  The<PompluTokenChanger>().onMidScreenEvent();
  // Counted before another frame runs. The board then has to shrink by this number and fill up
  // again to kTokens.
  const size_t daisies = CountOf(TokenID::YELLOW_DAISY);
  ASSERT_TRUE(WaitUntil([&] { return Board().size() == kTokens - daisies; }));
  ASSERT_TRUE(WaitUntil([] { return Board().size() == kTokens; }));
  const auto isAboveTheView = [](const PompluToken* token) { return PointOf(token).y < 0; };
  // Returned tokens must start above the top of the screen. A routine that kept counting past its
  // last point would have nowhere to put them.
  EXPECT_EQ(size_t(std::ranges::count_if(Board(), isAboveTheView)), daisies);
  Settle();
}

TEST_F(PompluTest, NoTokenEscapesTheBoxOnAnyScreen) {
  for (const Int2 size : {Int2(540, 960), Int2(540, 1260), Int2(768, 1024), Int2(1280, 720)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    options.size = size;
    StartGame();
    for (int i = 0; i < 150; ++i) {
      Tap("Shuffle");
      // The pauses run through 0, 0.05, 0.1, 0.15 and 0.2 seconds, so that many shuffles strike
      // tokens still in flight from the one before.
      game->Step(float(i % 5) * 0.05f);
    }
    Settle();
    // Screen y grows downwards, so min.y is the upper edge of the basket, and each token's centre
    // must lie above it and between the sides.
    const float rim = game->See("Basket").value().rect.min.y;
    for (const PompluToken* token : Board()) {
      EXPECT_TRUE((Rect{{0, 0}, {Screen::Width(), rim}}).Contains(PointOf(token)));
    }
  }
}

}  // namespace

}  // namespace pelora
