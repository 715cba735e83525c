// A real window on a virtual display, worked by a real pointer.
#include <csignal>

#include <unistd.h>

#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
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
