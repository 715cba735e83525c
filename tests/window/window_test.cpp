// A real window on a virtual display, worked by a real pointer.
#include <csignal>

#include <unistd.h>

#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/render/damage.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/machine_test.h"
#include "support/pixels.h"
#include "support/showcase.h"

namespace pelora {
namespace {

using namespace std::chrono_literals;

std::atomic<int> frames;

/// Writes what reaches the game to the log.
class Witness : public Component {
  void Update() override {
    ++frames;
    for (const Touch& touch : Input::Touches()) {
      if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Ended) continue;
      EngineLog::Info("finger {} {} at {},{}", touch.finger, touch.phase == TouchPhase::Began ? "down" : "up",
                      int(touch.position.x), int(touch.position.y));
    }
    if (Input::KeyPressed("Escape")) EngineLog::Info("escape");
    if (!Input::TypedText().empty()) EngineLog::Info("typed {}", Input::TypedText());
  }
  void OnPause(bool paused) override { EngineLog::Info("paused {}", paused); }
};

/// Resizes the window to each width in turn from within a frame, as the display may at any moment: after the
/// events were taken and before anything is drawn, or while the screen is drawn. It keeps what the window
/// showed after each of the next frames; between resizes it lets the window settle.
class Resizer : public Drawable {
 public:
  enum Moment { kBeforeDrawing, kWhileDrawing };
  static constexpr int kFramesSeen = 3, kSettlingFrames = 20;
  static inline const std::vector<int> kWidths{200, 400, 320, 400, 240};
  static constexpr Color kEven = Color::Hex(0x208040), kOdd = Color::Hex(0x2040c0);

  Resizer(Moment moment, const VirtualDisplay& display, std::vector<std::pair<int, Bitmap>>& seen,
          std::atomic<bool>& done)
      : moment(moment), display(display), seen(seen), done(done) {}

  void Update() override {
    // Something changes in every frame, so that every frame draws a part of the screen again.
    object.Get<Image>()->color = frame % 2 ? kOdd : kEven;
    const int step = frame++ - kSettlingFrames;
    const int period = kFramesSeen + kSettlingFrames, next = step / period, after = step % period;
    if (step < 0 || done) return;
    if (next >= int(kWidths.size())) {
      done = true;
    } else if (after == 0) {
      width = kWidths[size_t(next)];
      if (moment == kBeforeDrawing) Resize();
    } else if (after <= kFramesSeen) {
      // The display has shown the last frame by then.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const Bitmap picture = display.Picture();
      seen.emplace_back(width, picture.Cropped({0, 0}, {width, picture.height}));
    }
  }

  void Draw(Painter&, const Mat4&) override {
    if (moment == kWhileDrawing && !Damage::Sketching() && width != shownWidth) Resize();
  }

 private:
  void Resize() {
    shownWidth = width;
    const std::string command =
        fmt::format("xdotool search --name Pelora windowsize --sync %1 {} 400", width);
    EXPECT_EQ(std::system(command.c_str()), 0);
  }

  Moment moment;
  const VirtualDisplay& display;
  std::vector<std::pair<int, Bitmap>>& seen;
  std::atomic<bool>& done;
  int frame = 0, width = 400, shownWidth = 400;
};

class WindowTest : public MachineTest {
 protected:
  WindowTest() { VirtualDisplay::HideOthers(); }

  /// Runs the loop of a window that fills the display, while `player` acts from outside and then sends
  /// SIGTERM.
  void Play(const std::function<void()>& player, const SceneBuilder& build = {}) {
    display.emplace(Int2(400, 400), folder);
    const std::shared_ptr<Window> window = MakeWindow({.size = Int2(400, 400)});
    const auto assets = std::filesystem::canonical("/proc/self/exe").parent_path() / "../assets";
    Game game({.host = window,
               .images = MakeImageCodec(),
               .typeface = MakeTypeface(assets / "fonts/Quicksand-Bold.ttf"),
               .audio = MakeSilentAudioOutput(),
               .microphone = MakeFileMicrophone({}),
               .preferences = OpenPreferenceStore(folder),
               .calendar = LocalNow,
               .assetFolder = assets});
    Scenes::Register("Witness", [&](Object& scene) {
      scene.AddChild("Witness").Add<Witness>();
      if (build) build(scene);
    });
    Audio::SetPlayListener([](std::string_view sound) { EngineLog::Info("heard {}", sound); });
    Scenes::Load("Witness");
    window->ShowKeyboard(true);
    frames = 0;
    const std::jthread outside([&] {
      if (Eventually([] { return frames > 0; })) player();
      kill(getpid(), SIGTERM);
    });
    window->RunLoop(game);
  }

  /// The commands are xdotool's, which calls the game's window %1.
  void Do(const std::string& commands, std::string_view expectedLine) {
    EXPECT_EQ(std::system(("xdotool search --name Pelora " + commands).c_str()), 0);
    EXPECT_TRUE(Eventually([&] { return LinesWith(expectedLine) > 0; })) << commands;
  }

  std::optional<VirtualDisplay> display;
};

TEST_F(WindowTest, WithoutADisplayItSaysSo) { EXPECT_THROW(MakeWindow({}), std::runtime_error); }

TEST_F(WindowTest, MouseAndKeysReachTheGame) {
  Play([&] {
    // The screen is 300 wide, between side bars of 50.
    Do("windowfocus %1 mousemove 10 10 click --window 0 1 mousemove 60 100 mousedown --window 0 1",
       "finger 0 down at 10,299");
    Do("mousemove 390 200 mouseup --window 0 1", "finger 0 up at 340,199");
    EXPECT_EQ(LinesWith("down"), 1);
    Do("keydown --window 0 ctrl mousemove 150 300 mousedown --window 0 1", "finger 1 down at 199,300");
    Do("keyup --window 0 ctrl mousemove 100 300 mouseup --window 0 1", "finger 1 up at 249,300");
    Do("key --window 0 Escape", "escape");
    Do("key --window 0 7", "typed 7");
  });
}

TEST_F(WindowTest, TheShowcaseIsSeenBetweenSideBarsAndAnswersAClick) {
  Play(
      [&] {
        EXPECT_TRUE(Eventually([&] {
          return CountNear(display->Picture(), {{150, 140}, {250, 290}}, Showcase::kFur) > 1500;
        }));
        EXPECT_GT(CountNear(display->Picture(), {{50, 0}, {350, 60}}, Showcase::kInk), 100);
        EXPECT_EQ(CountNear(display->Picture(), {{0, 0}, {50, 400}}, Color::Hex(0x5b3550)), 50 * 400);
        Do("mousemove 200 350 click --window 0 1", "heard extras/boing");
      },
      BuildShowcase);
}

// The window is given only what changed, so what has gone from the screen must go from it too.
TEST_F(WindowTest, SparklesThatFadeLeaveNothingInTheWindow) {
  Play(
      [&] {
        EXPECT_TRUE(Eventually([&] {
          return CountNear(display->Picture(), {{150, 140}, {250, 290}}, Showcase::kFur) > 1500;
        }));
        Do("mousemove 200 350 click --window 0 1", "heard extras/boing");
        EXPECT_TRUE(Eventually([&] { return CountNear(display->Picture(), Showcase::kSparkle) > 20; }));
        EXPECT_TRUE(Eventually([&] { return CountNear(display->Picture(), Showcase::kSparkle) == 0; }));
        EXPECT_TRUE(Eventually([&] {
          return CountNear(display->Picture(), {{150, 140}, {250, 290}}, Showcase::kFur) > 1500;
        }));
        EXPECT_EQ(CountNear(display->Picture(), {{0, 0}, {50, 400}}, Color::Hex(0x5b3550)), 50 * 400);
      },
      BuildShowcase);
}

class ResizedWindowTest : public WindowTest, public testing::WithParamInterface<Resizer::Moment> {};

// The window's buffer is made anew at each new size, and holds nothing drawn until the game gives it the
// whole screen. Outside the rows of the square, every row is the same: side bars and the blank between.
TEST_P(ResizedWindowTest, ShowsOnlyWhatTheGameDrew) {
  std::vector<std::pair<int, Bitmap>> seen;
  std::atomic<bool> done = false;
  Play([&] { EXPECT_TRUE(Eventually([&] { return done.load(); }, 60)); },
       [&](Object& scene) {
         Object& canvas = scene.AddChild("Canvas").Add<Canvas>().object;
         Image& square = AddImage(canvas, "Square", "", {200, 200});
         square.object.Anchored(Anchor::kTop, {0, -200});
         square.object.Add<Resizer>(GetParam(), *display, seen, done);
       });
  ASSERT_EQ(seen.size(), Resizer::kWidths.size() * Resizer::kFramesSeen);
  const std::vector<Pixel> drawn{Pixel::From(Color::Hex(0xfff1dc)), Pixel::From(Color::Hex(0x5b3550)),
                                 Pixel::From(Resizer::kEven), Pixel::From(Resizer::kOdd)};
  const auto square = [&](Pixel pixel) { return pixel == drawn[2] || pixel == drawn[3]; };
  for (size_t i = 0; i < seen.size(); ++i) {
    const auto& [width, picture] = seen[i];
    int strange = 0, unlike = 0, squareRows = 0;
    std::optional<std::span<const Pixel>> plain;
    for (int y = 0; y < picture.height; ++y) {
      const std::span<const Pixel> row(&picture.pixels[size_t(y * width)], size_t(width));
      strange += int(std::ranges::count_if(row, [&](Pixel pixel) {
        return std::ranges::find(drawn, Pixel{pixel.r, pixel.g, pixel.b, 255}) == drawn.end();
      }));
      if (std::ranges::any_of(row, square)) {
        ++squareRows;
      } else if (!plain) {
        plain = row;
      } else {
        unlike += !std::ranges::equal(row, *plain);
      }
    }
    const std::string frame = fmt::format("frame {} after the resize to {}", i % Resizer::kFramesSeen, width);
    EXPECT_EQ(strange, 0) << frame;
    EXPECT_EQ(unlike, 0) << frame;
    EXPECT_LT(squareRows, picture.height / 2) << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(AtAnyMoment, ResizedWindowTest,
                         testing::Values(Resizer::kBeforeDrawing, Resizer::kWhileDrawing),
                         [](const auto& info) {
                           return info.param == Resizer::kBeforeDrawing ? "BeforeDrawing" : "WhileDrawing";
                         });

TEST_F(WindowTest, TheLoopKeepsToSixtyFramesAndIdlesOutOfSight) {
  Play([&] {
    // Xvfb offers no vertical sync, so the pace is the loop's own. The first frames are slower.
    std::this_thread::sleep_for(300ms);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t busy = std::clock();
    const int first = frames;
    std::this_thread::sleep_for(1s);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double worked = double(std::clock() - busy) / CLOCKS_PER_SEC;
    EXPECT_NEAR((frames - first) / seconds, 60, 8);
    EXPECT_LT(worked, seconds / 2) << "the loop sleeps between frames";

    Do("windowunmap %1", "paused true");
    const int last = frames;
    const std::clock_t idle = std::clock();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(frames, last);
    EXPECT_LT(std::clock() - idle, CLOCKS_PER_SEC / 10);

    Do("windowmap %1", "paused false");
    EXPECT_TRUE(Eventually([&] { return frames > last; }));
  });
}

}  // namespace
}  // namespace pelora
