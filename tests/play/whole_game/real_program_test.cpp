// `pelora` itself, in a window, by mouse. Nothing is timed: a rehearsal without a window finds where things
// are, and each gesture is repeated until the program's log or saved game shows that it has worked.
#include <gmock/gmock.h>

#include "drive/machine.h"
#include "engine/application.h"
#include "engine/render/camera.h"
#include "minigames/activities/dish_washing/dish_washing_controller.h"
#include "pet/final_reward_coins_screen.h"
#include "platform/progress_database.h"
#include "real_window.h"
#include "support/play.h"

namespace pelora {
namespace {

// Rehearsal, display and program share this size, so a point noted in the rehearsal is the same
// point in the window.
constexpr Int2 kSize{270, 480};

class RealProgram : public PlayTest {
 protected:
  RealProgram() {
    options.size = kSize;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  void Note(const std::string& name) {
    ASSERT_TRUE(WaitUntil([&] { return Sees(name); }, 20)) << name;
    // Two more seconds of game time, in 20 steps of 0.1, let a thing that is still moving settle
    // before its centre is kept.
    for (int tenth = 0; tenth < 20; ++tenth) game->Frame(0.1f);
    places[name] = game->See(name).value().rect.Center();
  }
  void NoteAndTap(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      Note(name);
      Tap(name);
    }
  }

  // Fills `places`, `coinsLabel` and `hundredCoins`, so it has to come before the clicks in the
  // window: `places.at` throws for a name that was not noted.
  void Rehearse() {
    Start();
    NoteAndTap({"PrevYear", "CallLoadMainSceneButton", "Door"});
    Note("BadgeHand");
    NoteAndTap({"LoadKitchen", "FOOD_10", "LoadEntrance", "OpenActivityPanel", "OpenDishWashing"});
    Note("Soap");
    auto& sink = The<DishWashingController>();
    places["Dish"] = Driver::Flipped(Camera::Main()->WorldToScreenPoint(sink.dishFinalPos->Position()));
    game->Down(places["Soap"]);
    for (int round = 0; round < 10 && Sees("Soap"); ++round) {
      for (const Vec2 point : Scrubbing()) game->Move(point);
    }
    game->Up();
    Note("Shower");
    FinalRewardCoinsScreen::SetSceneBeforeClose("Kitchen");
    FinalRewardCoinsScreen::ShowRewardScreen();
    NoteAndTap({"Continue", "CloseAd"});

    Start("Entrance", {"PLAYER_COINS=100"});
    Note("OpenShop");
    game->Step(3);
    const Rect label = game->See("CoinsText").value().rect;
    // Flipping turns top into bottom, so opposite corners are taken to keep min below max: at a
    // height of 480, a label from 10 to 30 becomes 450 to 470.
    coinsLabel = {Driver::Flipped(label.At({0, 1})), Driver::Flipped(label.At({1, 0}))};
    hundredCoins = Screen::Capture().Cropped(coinsLabel.min, coinsLabel.Size());
    Quit();
  }

  // The angle grows by one radian a point, so neighbours on this circle of radius 15 lie about 14
  // pixels apart, and 110 of them go round some 17 times.
  std::vector<Vec2> Scrubbing() const {
    std::vector<Vec2> points;
    for (int i = 0; i < 110; ++i)
      points.push_back(places.at("Dish") + 15.0f * Vec2(std::cos(i), std::sin(i)));
    return points;
  }

  void Launch() {
    // Lines of an earlier run must not answer for the new one. The data folder stays, and carries
    // the saved game over.
    std::filesystem::remove(folder.path / "game.err");
    program.emplace(
        std::vector<std::string>{BuiltProgram("pelora"), "--data-dir", folder.path / "data", "--size",
                                 fmt::format("{}x{}", kSize.x, kSize.y), "--lang", "en"},
        folder.path / "game");
    window.emplace();
  }
  void CloseWindow() {
    window->Close();
    EXPECT_EQ(program->Wait(), 0) << Log();
    EXPECT_THAT(Log(), testing::Not(testing::HasSubstr("[E]")));
  }

  std::string Log() const { return ReadFile(folder.path / "game.err"); }
  auto Loads(const std::string& scene) const {
    // The line break ends the name, so that "Entrance" is not found in "EntranceTutorial".
    return [this, line = "Loading Scene: " + scene + "\n"] { return Log().find(line) != std::string::npos; };
  }
  auto Saves(const std::string& key, int64_t value) const {
    // Key and value are copied because the check outlives the arguments. The database is opened
    // anew at each call, to see what has been saved since.
    return [=, this] {
      ProgressDatabase saved(folder.path / "data/progress.db", ProgressDatabase::Access::Upkeep);
      return saved.ReadAll().entries[key] == Preferences::Value(value);
    };
  }

  void Repeat(const std::function<void()>& gesture, const std::function<bool()>& done) {
    // `done` is asked before each gesture, so none is made once it holds. The comma turns a
    // gesture into "not yet", and the question is asked again.
    if (Eventually([&] { return done() || (gesture(), false); }, 300)) return;
    throw std::runtime_error("the game does not get any further:\n" + Log());
  }
  void ClickInTurn(const std::vector<std::string>& names, const std::function<bool()>& done) {
    Repeat(
        [&, turn = size_t(0)]() mutable {
          window->Down(places.at(names[turn++ % names.size()]));
          window->Up();
        },
        done);
  }

  /// Holds the thing for a while, if the log shows that it was there to be picked up.
  void Work(const std::string& thing, const std::string& pickedUp) {
    // An earlier attempt may have logged the same words, so the search starts at what is added
    // from here on.
    const size_t before = Log().size();
    window->Down(places.at(thing));
    window->AwaitFrame();
    if (Log().find(pickedUp, before) != std::string::npos) window->MoveAlong(Scrubbing());
    window->Up();
  }

  bool ShowsHundredCoins() const {
    const Bitmap shown = display.Picture().Cropped(coinsLabel.min, coinsLabel.Size());
    // Compares green alone and lets it differ by up to 47, so slight differences in drawing pass.
    return std::ranges::equal(shown.pixels, hundredCoins.pixels,
                              [](Pixel a, Pixel b) { return std::abs(a.g - b.g) < 48; });
  }

  // Members are destroyed from the last to the first: the window's connection goes before the
  // display, and the folder, which the display is given, goes last.
  TemporaryFolder folder;
  VirtualDisplay display{kSize, folder.path};
  std::optional<Process> program;
  std::optional<RealWindow> window;

  std::map<std::string, Vec2> places;
  Rect coinsLabel;
  Bitmap hundredCoins;
};

TEST_F(RealProgram, CoinsEarnedOnAFirstRunAreThereOnTheSecond) {
  ASSERT_NO_FATAL_FAILURE(Rehearse());
  Launch();
  ClickInTurn({"PrevYear", "CallLoadMainSceneButton"}, Loads("EntranceTutorial"));
  ClickInTurn({"Door", "LoadKitchen"}, Loads("KitchenTutorial"));
  ClickInTurn({"FOOD_10", "LoadEntrance"}, Loads("Entrance"));
  ClickInTurn({"OpenActivityPanel"}, Saves("HAND_ACTIVITIES_BUTTON", 1));
  ClickInTurn({"OpenDishWashing"}, Loads("Minigame_Dishwashing"));
  const auto paid = Saves("PLAYER_COINS", 100);
  Repeat(
      [&, soap = false]() mutable {
        (soap = !soap) ? Work("Soap", "Soap Found!") : Work("Shower", "FADEIN");
      },
      paid);
  ClickInTurn({"Continue"}, Loads("Kitchen"));
  // The fifth scene of a run brings an advertisement; behind it, the kitchen hands out the experience.
  ClickInTurn({"CloseAd"}, Saves("PLAYER_EXPERIENCE", 2));
  CloseWindow();

  Launch();
  EXPECT_TRUE(Eventually([&] { return ShowsHundredCoins(); }, 120));
  EXPECT_TRUE(Loads("Entrance")() && !Loads("EntranceTutorial")());
  CloseWindow();
  // Asked once more after the second run has ended, so the coins must have outlasted that run too.
  EXPECT_TRUE(paid());
}

}  // namespace
}  // namespace pelora
