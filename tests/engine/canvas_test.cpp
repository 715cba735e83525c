/*
 * Taps, drags and types on a canvas in a running game and checks which elements respond. Handlers
 * append to the fixture's trace, so one string shows both what fired and in what order. Positions
 * given to the pointer are pixels from the top left, while sizes and offsets of elements are
 * canvas units, so most expected numbers need converting.
 */
#include "engine/ui/canvas.h"

#include "engine/bare_scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace pelora {
namespace {

// The screen is 540 x 960, so a canvas unit is half a pixel.
struct CanvasTest : BareSceneTest {
  // Ends the game while trace still exists, as the handlers from Noting write to it.
  ~CanvasTest() override { Quit(); }

  // The name is also the text that a click adds to the trace. Without further placing, the button
  // covers 100 x 100 pixels round the middle, and later ones lie on top.
  Button& AddButton(Object& parent, const char* name) {
    auto& button = parent.AddChild(name).Sized({200, 200}).Add<Button>();
    button.onClick.Add(button, Noting(name));
    return button;
  }

  // Initialised after the base constructor has started the scene and set thing. A test that starts
  // another scene has to build its own canvas, as the first one does.
  Object& canvas = thing->Add<Canvas>().object;
  const Vec2 middle{270, 480};
};

TEST_F(CanvasTest, AnchorsHoldOnEveryScreenShape) {
  // The scale is the smaller of width / 1080 and height / 1920: 720 x 1680 gives 2/3, so 200 units
  // become 133.3 pixels. The last window is laid out only 720 wide, three quarters of its height.
  const std::tuple<Int2, float, float> cases[] = {{{540, 960}, 540, 100},
                                                  {{720, 1680}, 720, 400 / 3.0f},
                                                  {{720, 960}, 720, 100},
                                                  {{1600, 960}, 720, 100}};
  for (const auto& [window, right, side] : cases) {
    options.size = window;
    StartWith([&](Object& scene) {
      Object& top = scene.AddChild("Canvas").Add<Canvas>().object;
      // Moving the centre in by half the button's size puts its edges exactly on the corner.
      AddButton(top.AddChild("Sheet").Stretched(), "Corner").object.Anchored(Anchor::kTopRight, {-100, -100});
    });
    const Rect rect = game->See("Corner")->rect;
    EXPECT_LT(glm::distance(Vec4(rect.min, rect.max), Vec4(right - side, 0, right, side)), 0.01f) << window.x;
  }
}

TEST_F(CanvasTest, TheTopmostElementTakesTheClick) {
  AddButton(canvas, "under ");
  Button& over = AddButton(canvas, "over ");
  game->TapAt(middle);
  over.interactable = false;
  // Nothing is noted: a button that can't be used still blocks the one beneath. Only when its
  // group lets the pointer through does the next tap reach "under".
  game->TapAt(middle);
  over.object.Add<CanvasGroup>().blocksPointer = false;
  game->TapAt(middle);
  Image& veil = AddImage(canvas, "Veil", "", {900, 900});
  // The veil has no handler, yet it swallows this tap.
  game->TapAt(middle);
  veil.blocksPointer = false;
  game->TapAt(middle);
  EXPECT_EQ(trace, "over under under ");
}

TEST_F(CanvasTest, EveryPressIsReleasedButOnlyALiftOnTheButtonClicks) {
  Button& button = AddButton(canvas, "click ");
  button.onPress.Add(button, Noting("("));
  button.onRelease.Add(button, Noting(")"));
  // Lifted far outside the button: a press and a release, but no click.
  game->Drag(middle, {20, 20}, 0.1f);
  game->Down(middle);
  EXPECT_TRUE(Input::Pressed());
  EXPECT_LT(button.object.drawScale.y, 0.95f) << "a held button is squashed";
  // Going to the background releases the held button, again without a click.
  game->SetInBackground(true);
  game->SetInBackground(false);
  game->Step(0.5f);
  EXPECT_EQ(button.object.drawScale, Vec2(1)) << "and springs back when let go";
  // Runs after the noting handler and destroys the canvas from within its own click, so the second
  // tap below finds no button.
  button.onClick.Add(button, [&] { thing->Destroy(); });
  game->TapAt(middle);
  game->TapAt(middle);
  EXPECT_EQ(trace, "()()()click ");
}

TEST_F(CanvasTest, AModalCanvasHidesFingersFromWhatIsBeneath) {
  AddButton(canvas, "under");
  Scenes::Active().AddChild("Modal").Add<Canvas>(10).modal = true;
  game->Down(middle);
  // The modal canvas is empty, yet it keeps the press from the game's input as well as from the
  // button.
  EXPECT_FALSE(Input::Pressed());
  game->Up();
  EXPECT_EQ(trace, "");
}

TEST_F(CanvasTest, DraggingAListScrollsItInsteadOfClicking) {
  auto& list = canvas.AddChild("List").Sized({600, 200}).Add<ScrollList>(ScrollList::Axis::Horizontal);
  auto& grid = list.content.Add<GridLayout>();
  grid.cellSize = {200, 200};
  grid.fitsObject = true;
  for (const char* name : {"1", "2", "3", "4", "5"}) AddButton(list.content, name);
  game->Frame();
  EXPECT_FALSE(Sees("5"));
  // Eight pixels are too few to scroll, so this still clicks button 2, which lies in the middle.
  game->Drag(middle, middle + Vec2(8, 0), 0.1f);
  // 260 pixels are 520 units, but five cells of 200 in a list of 600 leave only 400 to scroll. The
  // list settles back there, which brings button 4 to the middle.
  game->Drag(middle, middle - Vec2(260, 0), 0.2f);
  game->Step(2);
  EXPECT_NEAR(list.Offset(), 400, 0.1f);
  game->TapAt(middle);
  EXPECT_EQ(trace, "24");
}

TEST_F(CanvasTest, SlidersAndTextFieldsTakeInput) {
  auto& slider = canvas.AddChild("Slider").At(0, 400).Sized({800, 80}).Add<Slider>();
  slider.maxValue = 8;
  // The slider spans x from 70 to 470, so 370 is three quarters of the way: 0.75 * 8 = 6. The
  // finger ends far below it and still moves it.
  game->Drag({270, 280}, {370, 600}, 0.1f);
  EXPECT_NEAR(slider.Value(), 6, 1e-3);

  auto& field = canvas.AddChild("Field").Sized({400, 100}).Add<TextField>();
  field.onEndEdit.Add(field, [&](const std::string& value) { trace = value; });
  // No field has been tapped yet, so this text goes nowhere.
  game->Type("ignored");
  game->Tap("Field");
  game->Type("12é");
  // Removes the whole é, though it takes two bytes in UTF-8.
  game->Key("Backspace");
  game->Key("Return");
  EXPECT_EQ(trace, "12");
}

TEST_F(CanvasTest, TextWrapsAndShrinksToStayInItsBox) {
  Text& label = AddText(canvas, "Label", "", 60, {400, 140});
  for (const char* words : {"Größenänderungsübersicht", "¿Cuándo naciste, pequeña niña?",
                            "Où êtes-vous, mon cœur ? 25 <sprite=0>", "broken \xc3 bytes \xff and\n\nlines",
                            "São João - Schoko-Erdbeer-Törtchen"}) {
    label.text = words;
    const Vec2 extent = label.Extent();
    // The lower bound catches text that vanishes or shrinks far more than it must, including the
    // one with invalid UTF-8.
    EXPECT_TRUE(extent.x > 200 && extent.x <= 400 && extent.y <= 140) << words;
  }
  label.text = "two short lines of it";
  // Full size on two lines: the first takes 60 and the second adds 60 times the line spacing, so
  // text that fits is not shrunk.
  EXPECT_FLOAT_EQ(label.Extent().y, 60 * (1 + label.lineSpacing));
}

}  // namespace
}  // namespace pelora
