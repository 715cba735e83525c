/*
 * Paints nails by touch and checks the result both in the nail's own texture and on the captured
 * screen. The salon runs from selection over polish and pattern to stickers, with NextPass leading
 * on and the BackTo buttons leading back. Step::nail is the chosen nail, so the helpers that
 * convert places, paint or count need a nail to be chosen first. Places are given relative to that
 * nail, which keeps the strokes independent of the screen size and of the finger.
 */
#include "engine/application.h"
#include "engine/assets/data.h"
#include "engine/render/camera.h"
#include "minigames/activities/nail_salon/nail_saloon_controller.h"
#include "support/pixels.h"
#include "support/play.h"

namespace pelora {
namespace {

constexpr Color kCherry = Color::Hex(0xf5476b), kSky = Color::Hex(0x62a6ff),
                kBubblegum = Color::Hex(0xff7fb8);

class NailSalon : public PlayTest {
 protected:
  void Enter(std::vector<std::string> preferences = {}) {
    Start("NailSalon", std::move(preferences));
    game->Step(0.2f);
  }

  // The pause lets a change of step that began at rest come to its end. Tests that want to act in
  // the middle of a movement call Tap and choose their own pause.
  void Choose(std::string_view name) {
    Tap(name);
    game->Step(0.8f);
  }

  NailStep Now() { return The<NailSaloonController>().CurrentNailStep(); }
  Vec2 CenterOf(std::string_view name) { return game->See(name).value().rect.Center(); }
  // Returned by value, so a snapshot keeps its pixels while later strokes change the texture.
  std::vector<Pixel> Paint() { return Step::nail->GetBaseTexture2D()->Pixels().pixels; }

  /// The chosen nail's picture runs from -1 to 1 either way, and its paint from -2 to 2.
  Vec2 OnNail(Vec2 place) {
    const Vec3 half = Step::nail->nailSpriteMask->LocalBounds().max;
    return Driver::Flipped(
        Camera::Main()->WorldToScreenPoint(Step::nail->object.ToWorld(half * Vec3(place, 0))));
  }

  /// A frame for each point. Afterwards the brush and its glitter are out of the way.
  void Stroke(std::vector<Vec2> places) {
    // The first point is visited twice, by the press and by the first move. Two equal points
    // therefore make a finger that stays still.
    game->Down(OnNail(places[0]));
    for (const Vec2 place : places) game->Move(OnNail(place));
    game->Up();
    game->Step(1.5f);
  }

  int CountOnNail(Color color, Vec2 place = Vec2(0), Vec2 reach = Vec2(1)) {
    // The nail's y axis runs up and the screen's runs down, so the upper left corner on the nail
    // gives the smaller screen coordinates.
    const Rect area{OnNail(place + reach * Vec2(-1, 1)), OnNail(place + reach * Vec2(1, -1))};
    return CountNear(Screen::Capture(), area, color, 35);
  }
  // The patch reaches 0.05 to each side, a twentieth of the picture's width, and one pixel close
  // to the colour is enough.
  bool Shows(Color color, Vec2 place) { return CountOnNail(color, place, Vec2(0.05f)) > 0; }
};

TEST_F(NailSalon, ANailIsPaintedPatternedAndColouredAndKeepsItAllOnTheWayBack) {
  Enter();
  EXPECT_TRUE(Logged("Is the same step"));
  EXPECT_FALSE(Sees("NextPass"));
  game->TapAt(Screen::Size() * Vec2(0.5f, 0.6f));
  EXPECT_EQ(Now(), NailStep::SELECTION);

  Choose("Nail_Ring");
  Choose("Polish_cherry");
  Stroke({{-0.3f, -0.7f}, {-0.3f, 0}, {-0.3f, 0.5f}});
  Choose("Polish_sky");
  Stroke({{0.3f, -0.7f}, {0.3f, 0}, {0.3f, 0.5f}});
  EXPECT_TRUE(Shows(kCherry, {-0.3f, 0}));
  EXPECT_TRUE(Shows(kSky, {0.3f, 0}));
  EXPECT_TRUE(Heard("nails/bottle") && Heard("extras/brush"));

  Choose("NextPass");
  const std::vector<Pixel> paint = Paint();
  // This stroke is made in the pattern step, where the finger must not paint. The snapshot taken
  // just before is compared after the way back.
  Stroke({{0, -0.5f}, {0, 0.5f}});
  const Color green = Color::Hex(0x5fdc9a);
  // No green on the nail yet, so the later counts come from the pattern alone.
  EXPECT_EQ(CountOnNail(green), 0);
  Choose("Pattern_hearts");
  const Vec2 marker = CenterOf("Swatch_ffffff");
  // The white swatch starts out under the marker, so its centre gives the marker's place. The
  // green one is let go 12 to the side of it and must come to rest there by itself, within 1.5.
  game->Drag(CenterOf("Swatch_5fdc9a"), marker + Vec2(12, 0), 0.3f);
  game->Step(1);
  EXPECT_LT(glm::distance(CenterOf("Swatch_5fdc9a"), marker), 1.5f);
  const int usual = CountOnNail(green);
  EXPECT_GT(usual, 1000);
  game->Drag(CenterOf("Slider_size"), CenterOf("Slider_size") + Vec2(100, 0), 0.2f);
  EXPECT_GT(CountOnNail(green), usual * 3 / 2);
  game->Drag(CenterOf("Slider_rows"), CenterOf("Slider_rows") + Vec2(100, 0), 0.2f);
  EXPECT_FLOAT_EQ(Step::nail->baseMat->GetVector("_Tiling").y, 8);
  // Dragging the sliders must not move the row of swatches along with them.
  EXPECT_LT(glm::distance(CenterOf("Swatch_5fdc9a"), marker), 1.5f);

  Choose("NextPass");
  EXPECT_EQ(Now(), NailStep::STICKER);
  EXPECT_FALSE(Sees("NextPass"));
  Choose("BackToPattern");
  EXPECT_FLOAT_EQ(Step::nail->baseMat->GetVector("_TilingPattern").x, 2.4f);
  Choose("Pattern_plain");
  Choose("BackToPolish");
  Choose("BackToSelection");
  EXPECT_EQ(Paint(), paint);

  Choose("ChangeNails");
  Choose("Nail_Ring");
  EXPECT_TRUE(Shows(kCherry, {-0.3f, 0}));
  // No polish is picked here, so the sky chosen last must still be on the brush. The stroke
  // crosses x = -0.3 at a height where cherry was laid from -0.7 to 0.5, and the new coat has to
  // cover the old one.
  Stroke({{-0.6f, -0.4f}, {0, -0.4f}});
  EXPECT_TRUE(Shows(kSky, {-0.3f, -0.4f}));
  Choose("BackToSelection");
  Tap("BackToEntrance");
  EXPECT_TRUE(WaitForScene("Entrance"));
}

TEST_F(NailSalon, PaintLandsUnderTheFingerAndStopsAtTheEdgeOfEveryNail) {
  options.size = Int2(768, 1024);
  Enter();
  for (const char* name : {"Nail_Thumb", "Nail_Index", "Nail_Middle", "Nail_Ring", "Nail_Little"}) {
    SCOPED_TRACE(name);
    Choose(name);
    Tap("Polish_sky");
    const std::vector<Pixel> bare = Paint();
    // Paint ends at 2, so a stroke at 2.2 runs beside it, and a finger that stays still leaves
    // nothing either. The texture must be equal to the bare one after both.
    Stroke({{2.2f, -1}, {2.2f, 1}});
    Stroke({{0, 0}, {0, 0}});
    EXPECT_EQ(Paint(), bare);

    // One frame from one side to the other, past the neighbouring fingers.
    Stroke({{-3, -0.3f}, {3, -0.3f}});
    for (const float x : {-0.7f, 0.0f, 0.6f}) EXPECT_TRUE(Shows(kSky, {x, -0.3f})) << x;
    // The first two places lie inside the picture but outside the nail's shape. The other two are
    // 0.25 above and below the stroke, which bounds its width.
    for (const Vec2 place : {Vec2(-0.98f, -0.3f), Vec2(0.98f, -0.3f), Vec2(0, -0.05f), Vec2(0, -0.55f)})
      EXPECT_FALSE(Shows(kSky, place)) << place.x << ", " << place.y;
    Choose("BackToSelection");
  }
}

TEST_F(NailSalon, StrokesEnterAndLeaveTheNailAndEachBeginsAfresh) {
  Enter({"SOUND_ENABLED=0"});
  Choose("Nail_Middle");
  Stroke({{0, 0.4f}, {2.3f, 0.4f}});
  EXPECT_TRUE(Logged("Caso: Acaba de salir HOR"));
  // No polish was picked, so the stroke has the starting colour, and its part before the way out
  // must be kept.
  EXPECT_TRUE(Shows(kBubblegum, {0.5f, 0.4f}));

  // That one ended outside. This one begins inside, and must not be drawn in from the edge.
  Tap("Polish_sky");
  game->Down(OnNail({0.2f, 0}));
  game->Move(OnNail({0.6f, 0}));
  game->Up();
  Stroke({{-2.3f, -0.4f}, {0, -0.4f}});
  EXPECT_TRUE(Shows(kSky, {0.3f, 0}));
  EXPECT_FALSE(Shows(kSky, {-0.3f, 0}));
  EXPECT_TRUE(Shows(kSky, {-0.7f, -0.4f}));
  // The stroke came in from the left and ended at 0, so nothing may reach 0.4.
  EXPECT_FALSE(Shows(kSky, {0.4f, -0.4f}));
  EXPECT_TRUE(game->Heard().empty());
}

TEST_F(NailSalon, QuickChangesOfMindNeverStrandTheChild) {
  Enter();
  const Vec2 thumb = CenterOf("Nail_Thumb");
  Tap("Nail_Index");
  game->Step(0.3f);
  game->Tap("BackToSelection");
  game->Step(0.8f);
  game->Tap("Nail_Middle");
  EXPECT_EQ(Now(), NailStep::SELECTION) << "the hand is still on its way";
  game->Step(0.5f);
  // Compared exactly: a hand called back halfway must return to its old place without any drift.
  EXPECT_EQ(CenterOf("Nail_Thumb"), thumb);

  Choose("Nail_Thumb");
  Tap("NextPass");
  game->Step(0.3f);
  game->Tap("BackToPolish");
  const std::vector<Pixel> bare = Paint();
  game->Down(OnNail(Vec2(0)));
  game->Up();
  game->Step(1);
  EXPECT_EQ(Paint(), bare);
  EXPECT_TRUE(Sees("Polish_cherry") && Sees("BackToSelection"));
}

TEST_F(NailSalon, EachChoiceGoesRoundItsList) {
  Enter();
  const Hand& hand = The<Hand>();
  const auto& table = Scenes::Root().Require("Table").Require<SpriteRenderer>();
  const std::tuple<const char*, const char*, std::function<const void*()>> choices[] = {
      {"ChangeSkin", "skins", [&] { return hand.handRenderer->sprite.get(); }},
      {"ChangeNails", "shapes", [&] { return hand.nails.back()->baseMat->GetTexture("_Mask").get(); }},
      {"ChangeBackground", "backgrounds", [&] { return table.sprite.get(); }}};
  for (const auto& [button, list, shown] : choices) {
    const void* first = shown();
    // Pointers tell whether the picture changed. With a list of three, left runs 3, 2, 1: the
    // first two taps must show something else, and the third must bring the first picture back.
    for (size_t left = Data::Load("nail_salon")[list].Items().size(); left > 0; --left) {
      Tap(button);
      EXPECT_NE(shown(), nullptr) << list;
      EXPECT_EQ(shown() == first, left == 1) << list;
    }
  }
}

}  // namespace
}  // namespace pelora
