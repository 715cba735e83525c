/*
 * Plays through the bedroom by tapping named objects and stepping the game's clock, then checks
 * what is seen, heard, saved and reported. Most tests start with Enter, or with PutToSleep, which
 * enters, goes to bed and taps the lamp. Sleep outlasts a change of scene, so several tests leave
 * the room and come back to see what has been kept.
 */
#include "data/scriptable_furniture.h"
#include "engine/render/mesh_renderer.h"
#include "frame/save_manager.h"
#include "pet/player_status.h"
#include "play/rooms/house_test.h"
#include "rooms/bedroom/bedroom_pets.h"

namespace pelora {
namespace {

class BedroomTest : public HouseTest {
 protected:
  /// For whatever draws the curtain.
  void Go(std::string_view tapped, std::string_view scene = "BedRoom") {
    Tap(tapped);
    // Going to bed leads from BedRoom to BedRoom, so the scene's name alone would not show that
    // the tap did anything. A failed assertion leaves only this helper, and the calling test runs
    // on.
    ASSERT_TRUE(SceneManager::IsTransitionRunning()) << tapped;
    ASSERT_TRUE(WaitForScene(scene));
    Settle();
  }
  // Returns right after the tap on the lamp. The snoring starts later, so tests step the game
  // before they look for it.
  void PutToSleep() {
    Enter("BedRoom");
    Go("Bed");
    Tap("Lamp");
  }

  // Any tint but white counts, so a room that is only partly dimmed is dark too.
  static bool IsDark() { return Camera::Main()->lightTint != kWhite; }
  static bool LiesInBed() { return The<PeloraInBed>().object.IsActive(); }
  static bool Snores() { return Scenes::Find("Snores"); }
};

TEST_F(BedroomTest, TheHandAndTheHighlightLeadFromTheWardrobeOverTheBearToTheBed) {
  // The rows build on each other: the tap in one moves the hand on for the next, so they cannot be
  // reordered. In the last row no hand is left and all four things flash.
  const struct {
    const char *hand, *flashing, *tapped, *leadsTo;
  } steps[] = {{"HandComoda", "Comoda Osito PencilCase", "Comoda", "Minigame_Dressing"},
               {"HandOsito", "Quilt", "Osito", "Minigame_Sheep"},
               {"HandBed", "Quilt", "Bed", "BedRoom"},
               {"", "Comoda Osito PencilCase Quilt", "Osito", "Minigame_Sheep"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.hand);
    Enter("BedRoom");
    EXPECT_EQ(HandTarget(), step.hand);
    EXPECT_EQ(Flashing({"Comoda", "Osito", "PencilCase", "Quilt"}), step.flashing);
    Tap(step.tapped);
    EXPECT_TRUE(SceneManager::IsTransitionRunning());
    // The name is already that of the scene ahead while the transition still runs, so there is no
    // need to wait for it.
    EXPECT_EQ(SceneManager::GetCurrentSceneName(), step.leadsTo);
  }
}

TEST_F(BedroomTest, TheLampPutsHerToSleepAndAHandAsksForItOnceSheHasRested) {
  PutToSleep();
  EXPECT_TRUE(Heard("TURN_LIGHT_OFF"));
  EXPECT_FALSE(Snores());
  game->Step(3.5f);
  EXPECT_TRUE(IsDark() && Snores() && Sees("LoadSheepPopUp"));
  EXPECT_TRUE(Heard("SLEEPING_SOUND"));
  EXPECT_TRUE(Heard("SLEEPING"));

  ASSERT_TRUE(WaitUntil(PlayerStatus::IsSleepValueFull, 20));
  // Brackets the delay of the hand: none at 1.8 seconds after the value is full, but there at 1.8
  // + 0.4 = 2.2.
  game->Step(1.8f);
  EXPECT_EQ(HandTarget(), "");
  game->Step(0.4f);
  EXPECT_EQ(HandTarget(), "HandLamp");

  Tap("Lamp");
  EXPECT_TRUE(Heard("AWAKE"));
  game->Step(3);
  EXPECT_FALSE(IsDark() || Snores() || Sees("LoadSheepPopUp") || Sees("Hand"));
  EXPECT_EQ(Reported({"ENTER_ACTIVITY", "ENTER_IN_SLEEP"}), 1);
  EXPECT_EQ(Reported({"ENTER_ACTIVITY", "OUT_OF_SLEEP"}), 1);

  Go("BackToGeneralMode");
  EXPECT_TRUE(Sees("Player") && Sees("LoadKitchen"));
  EXPECT_FALSE(LiesInBed());
}

TEST_F(BedroomTest, SheSleepsOnAcrossTheRoomsUntilTheLampIsLit) {
  PutToSleep();
  Go("BackToGeneralMode");
  // Plain taps, because Go would fail where no transition starts. While she sleeps these two must
  // do nothing.
  for (const char* ignored : {"Comoda", "Osito"}) Tap(ignored);
  EXPECT_FALSE(SceneManager::IsTransitionRunning());
  TapAndSettle("GoToDecorationMode");
  // Decorating lights the room without waking her, and the dark returns with the general mode.
  EXPECT_FALSE(IsDark());
  TapAndSettle("GoToGeneralMode");
  EXPECT_TRUE(IsDark() && LiesInBed() && Snores());
  EXPECT_FALSE(Sees("Player") || Sees("Hand"));

  Go("LoadKitchen", "Kitchen");
  Tap("Table");
  EXPECT_TRUE(Sees("LightsOff"));
  EXPECT_FALSE(Sees("Player") || Sees("FOOD_1"));

  Go("LoadBedroom");
  EXPECT_TRUE(IsDark() && Snores() && Sees("LoadSheepPopUp"));
  Tap("Lamp");
  Go("BackToGeneralMode");
  Go("LoadKitchen", "Kitchen");
  EXPECT_TRUE(Sees("Player"));
  EXPECT_FALSE(Sees("LightsOff"));
}

TEST_F(BedroomTest, TheSavedFurnitureShowsInBothViewsEvenFromADamagedIndex) {
  // 77 is the damaged index and has to show as variant 4, while the wall keeps its saved 2.
  Enter("BedRoom", {"BEDROOM_QUILT=77", "BEDROOM_WALL=2"});
  const auto shows = [](const char* node, INT_Data category, int variant) {
    return Scenes::Active().Require(node).Require<MeshRenderer>().materials[0]->texture ==
           ScriptableFurniture::Load(category).furnitureInfoList[variant].mat->texture;
  };
  Go("Bed");
  EXPECT_TRUE(shows("InBedWall", INT_Data::BEDROOM_WALL, 2));
  EXPECT_TRUE(shows("Quilt", INT_Data::BEDROOM_QUILT, 4));
  Go("BackToGeneralMode");
  for (const char* button : {"GoToDecorationMode", "QUILT", "PreviousOption"}) TapAndSettle(button);
  // One step back from 4 is 3. Nothing confirms that choice, so leaving the decoration mode brings
  // 4 back.
  EXPECT_TRUE(shows("Quilt", INT_Data::BEDROOM_QUILT, 3));
  TapAndSettle("GoToGeneralMode");
  EXPECT_TRUE(shows("Quilt", INT_Data::BEDROOM_QUILT, 4));
}

TEST_F(BedroomTest, ALampThatIsPlayedWithEndsUpAsItWasLeft) {
  PutToSleep();
  // With the tap in PutToSleep that makes seven, an odd number, so the lamp ends up off. The
  // pauses grow from 0 to 0.25 seconds, 0.75 in all, so the taps come in quick succession.
  for (int tap = 0; tap < 6; ++tap) {
    game->Step(0.05f * float(tap));
    Tap("Lamp");
  }
  game->Step(4);
  EXPECT_TRUE(IsDark() && Snores() && Sees("LoadSheepPopUp"));
}

TEST_F(BedroomTest, TheSleepActivityPutsHerStraightToBedWithoutTheBubble) {
  Enter("Garden");
  // Stands in for choosing the activity elsewhere. The lamp is never tapped on the way in, which
  // is why its sound must not be heard.
  SaveManager::playerTouchedSleepingActivity = true;
  Go("LoadBedroom");
  game->Step(3);
  EXPECT_TRUE(IsDark() && Snores());
  EXPECT_FALSE(Sees("LoadSheepPopUp") || Heard("TURN_LIGHT_OFF"));
  Tap("Lamp");
  EXPECT_FALSE(SaveManager::playerIsSleeping);
}

TEST_F(BedroomTest, CountingSheepDoesNotSendHerToBedAgainOnALaterVisit) {
  PutToSleep();
  game->Step(1);
  Tap("LoadSheepPopUp");
  ASSERT_TRUE(WaitForScene("Minigame_Sheep"));
  SceneManager::LoadScene("BedRoom");
  ASSERT_TRUE(WaitForScene("BedRoom"));
  EXPECT_TRUE(Snores());
  // This flag is what sends her straight to bed in the test above, so left set it would do so
  // again on a later visit.
  EXPECT_FALSE(SaveManager::playerTouchedSleepingActivity);
}

TEST_F(BedroomTest, TheButtonsComeBackIfTheBedIsTappedWhileSheWalksOff) {
  Enter("BedRoom");
  // The bed has to be tapped while she is in the middle of GO_OUT, so the test waits for that
  // state first.
  ASSERT_TRUE(
      WaitUntil([] { return The<Player_Bedroom_standup>().GetState() == Player::State::GO_OUT; }, 400));
  Go("Bed");
  Go("BackToGeneralMode");
  EXPECT_TRUE(WaitUntil([] { return The<Player_Bedroom_standup>().GetState() == Player::State::IDLE; }));
  EXPECT_TRUE(Sees("LoadKitchen"));
}

TEST_F(BedroomTest, TheTutorialSleepsForEightSecondsAndPaysOnce) {
  Enter("BedroomTutorial");
  EXPECT_TRUE(Sees("LampHand"));
  EXPECT_FALSE(Sees("OpenShop"));
  // The second tap must be ignored, or it would light the lamp again and end the sleep.
  for (int tap = 0; tap < 2; ++tap) Tap("Lamp");
  // No transition yet at 7.7 seconds, but one at 7.7 + 0.6 = 8.3, so the eight seconds end in
  // between.
  game->Step(7.7f);
  EXPECT_TRUE(IsDark() && Snores() && Heard("SLEEPING_MELODY"));
  EXPECT_FALSE(Sees("LampHand") || SceneManager::IsTransitionRunning());
  game->Step(0.6f);
  EXPECT_TRUE(SceneManager::IsTransitionRunning());

  ASSERT_TRUE(WaitForScene("BedroomTutorial"));
  Settle();
  EXPECT_TRUE(Sees("Player") && Sees("EntranceHand") && !IsDark());
  // Two taps must still pay only once: the coins, the experience and each reported step are
  // checked for a single payment. Nothing is paid at the tap itself, only once the entrance has
  // loaded.
  for (int tap = 0; tap < 2; ++tap) game->Tap("LoadEntrance");
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 0);
  ASSERT_TRUE(WaitForScene("Entrance"));
  game->Step(0.2f);
  EXPECT_EQ(Saved("PLAYER_COINS"), 250);
  EXPECT_EQ(Saved("PLAYER_EXPERIENCE"), 10);
  EXPECT_EQ(Saved("TUTORIAL_COMPLETED"), 1);
  EXPECT_TRUE(PlayerStatus::IsHungerValueFull() && PlayerStatus::IsSleepValueFull());
  for (const char* step : {"LAMP_TOUCHED", "FINISH_SLEEP", "GO_TO_ENTRANCE_FINISH_TUTORIAL"}) {
    EXPECT_EQ(Reported({"FTUE_STEP", step}), 1) << step;
  }
}

TEST_F(BedroomTest, TheTutorialsCameraGlidesBackToTheRoom) {
  Enter("BedroomTutorial");
  Tap("Lamp");
  // The tutorial loads again under the same name, so the hand at the entrance tells the second
  // visit from the first.
  ASSERT_TRUE(WaitUntil([&] { return Sees("EntranceHand"); }, 12));
  ASSERT_TRUE(WaitForScene("BedroomTutorial"));
  const Object& camera = Camera::Main()->object;
  const Vec3 home = camera.Position();
  The<RoomCanvasController>().GoToGeneralMode();
  EXPECT_FALSE(CustomInputManager::inputAllowed);
  // Right after the call the camera is away from home and input is blocked. Once settled, it must
  // be back within 0.001.
  EXPECT_NE(camera.Position(), home);
  Settle();
  EXPECT_NEAR(glm::distance(camera.Position(), home), 0, 0.001f);
  EXPECT_TRUE(game->See("LoadEntrance")->button);
}

}  // namespace
}  // namespace pelora
