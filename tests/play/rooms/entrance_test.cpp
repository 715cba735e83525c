/*
 * Plays the entrance room: the greeting at launch, the games menu, the options, the list of other
 * games and the tutorial. Each test starts the game, taps objects by name and then checks the
 * scene reached, what is on screen and the static state of the save manager. Changes to the
 * options count from the next start, which is why they are made before Enter.
 */
#include "engine/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/web.h"
#include "frame/save_manager.h"
#include "house_test.h"
#include "pet/shop.h"

namespace pelora {
namespace {

using EntranceTest = HouseTest;

TEST_F(EntranceTest, SheGreetsOnceInEachLaunch) {
  // The second launch has to greet again, so the greeting is remembered for the running game and
  // not for good.
  for (int launch = 0; launch < 2; ++launch) {
    Start("Entrance");
    game->Step(2);
    // Both must be false: while she greets, input is blocked and the room's buttons are hidden.
    EXPECT_FALSE(CustomInputManager::inputAllowed || Sees("LoadGarden"));
    Settle();
    EXPECT_TRUE(Heard("KNOCK") && Heard("ACTION_HELLO"));

    Tap("LoadGarden");
    ASSERT_TRUE(WaitForScene("Garden"));
    Tap("LoadEntrance");
    ASSERT_TRUE(WaitForScene("Entrance"));
    game->Step(1);
    EXPECT_TRUE(Sees("LoadGarden") && Sees("Player"));
    EXPECT_EQ(HandTarget(), "HandCupcakesTable");
    EXPECT_FALSE(Heard("KNOCK"));
  }
}

TEST_F(EntranceTest, EachPictureOfTheGamesMenuLeadsToItsScene) {
  options.grantPermissions = true;
  const std::pair<std::string, std::string> entries[] = {{"OpenCamera", "Photo"},
                                                         {"OpenCakeFactory", "Minigame_CakeFactory"},
                                                         {"OpenGardening", "Minigame_Watering"},
                                                         {"OpenDishWashing", "Minigame_Dishwashing"},
                                                         {"OpenDressing", "Minigame_Dressing"},
                                                         {"OpenSheep", "Minigame_Sheep"},
                                                         {"OpenPomplu", "Minigame_Pomplu"},
                                                         {"OpenCupCakes", "CupcakesShop"},
                                                         {"OpenEating", "Kitchen"},
                                                         {"OpenSleeping", "BedRoom"},
                                                         {"OpenTidyUp", "Minigame_TidyUp"}};
  for (const auto& [button, scene] : entries) {
    Enter("Entrance");
    TapAndSettle("OpenActivityPanel");
    Tap(button);
    // Touches a second picture right after the first, whose scene must still be the one that
    // opens.
    game->Tap("OpenEating");  // Too late to count.
    EXPECT_TRUE(WaitForScene(scene)) << button;
    game->Step(2);
    // Comparing with the scene's name checks both directions: the booth must report the absent
    // camera, and the other scenes must not. The next two lines work in the same way.
    EXPECT_EQ(TakeError("Device has not cameras"), scene == "Photo");
    EXPECT_EQ(Sees("FOOD_1"), scene == "Kitchen");
    EXPECT_EQ(SaveManager::playerIsSleeping, scene == "BedRoom");
    // These marks must be off two seconds after arrival, even in the kitchen and the bedroom.
    EXPECT_FALSE(SaveManager::playerTouchedEatingActivity || SaveManager::playerTouchedSleepingActivity);
  }
}

TEST_F(EntranceTest, TheBannerStaysOffTheGamesMenu) {
  Enter("Entrance");
  ASSERT_TRUE(Sees("Banner"));
  TapAndSettle("OpenActivityPanel");
  // This wait is meant to run out. It is long so that a banner returning after some time would be
  // noticed.
  EXPECT_FALSE(WaitUntil([&] { return Sees("Banner"); }, 70));
  TapAndSettle("CloseGames");
  EXPECT_TRUE(Sees("Banner"));
}

TEST_F(EntranceTest, ThePhotoBoothOpensAsSoonAsTheCameraIsAllowed) {
  Enter("Entrance");
  TapAndSettle("OpenActivityPanel");
  TapAndSettle("OpenCamera");
  TapAndSettle("DenyPermission");
  EXPECT_EQ(SceneManager::GetCurrentSceneName(), "Entrance");
  // A refusal is not final: the next tap asks again, and the consent opens the booth without a
  // third tap.
  TapAndSettle("OpenCamera");
  Tap("AllowPermission");
  EXPECT_TRUE(WaitForScene("Photo"));
  game->Step(2);
  EXPECT_TRUE(TakeError("Device has not cameras"));
}

TEST_F(EntranceTest, TheOptionsCoverTheRoomSwitchTheQualityAndLeadToTheShop) {
  Enter("Entrance");
  const Vec2 box = game->See("MisteryBoxZone")->rect.Center();
  TapAndSettle("OpenOptions");
  game->TapAt({20, box.y});
  // Still 0, so the tap at the height of the box was stopped by the options and did not reach the
  // room.
  EXPECT_EQ(Saved("HAND_MISTERY_BOX"), 0);
  Tap("ChangeQualitySettings");
  EXPECT_EQ(Application::QualityLevel(), 0);
  EXPECT_FALSE(Sees("GraphicsTick"));

  Tap("OpenShop");
  ASSERT_TRUE(Shop::IsOpen());
  // The coins arrive while the shop covers the room, whose label has to be up to date once it
  // closes.
  SaveManager::AddCoins(20, "TEST");
  Shop::CloseShop();
  Settle();
  EXPECT_FALSE(Sees("CloseOptions"));
  EXPECT_EQ(TextOf("CoinsText"), "20");
}

/// Serves a list that names one game twice, and pictures whose width is the last digit of their address.
struct GameListServer : Web {
  WebCallPtr Send(WebRequest request) override {
    const auto call = std::make_shared<WebCall>();
    // The call is finished before it is returned, so the answer is there at once. An address
    // ending in 3 gets a picture 3 pixels wide, which lets a test tell which address a picture
    // came from.
    call->Finish({.status = 200,
                  .body = request.url.ends_with("config") ? kConfig : Picture(request.url.back() - '0')});
    return call;
  }
  static std::string Picture(int width) {
    return GetPlatform().images->EncodePng(Bitmap(width, 4, {255, 0, 0, 255}));
  }

  static constexpr char kConfig[] = R"({"Collections_Android": [
      {"gameName": "Pond", "imageUrl": "https://a.test/1", "gameUrl": "https://a.test/pond"},
      {"gameName": "Pond", "imageUrl": "https://a.test/2", "gameUrl": "https://a.test/pond-again"},
      {"gameName": "Farm", "imageUrl": "https://a.test/3", "gameUrl": "https://a.test/farm"}]})";
};

TEST_F(EntranceTest, MoreGamesShowsOnlyWithAListAndPairsEachPictureWithItsOwnLink) {
  Enter("Entrance");
  EXPECT_FALSE(Sees("OpenCollections"));

  options.adjustPlatform = [](Platform& platform) {
    platform.web = std::make_shared<GameListServer>();
    platform.settings["remote_config_url"] = "https://a.test/config";
  };
  // The new web and its setting reach the game only through this second start.
  Enter("Entrance");
  TapAndSettle("OpenCollections");
  const Object& list = *Scenes::Find("CollectionPanel")->Parent();
  // Three entries were served, but the second "Pond" repeats a name and is dropped.
  ASSERT_EQ(list.ChildCount(), 2);
  const Object& second = list.Child(1);
  // A width of 3 means the picture listed with "Farm". Pairing by position after the repeated
  // entry was dropped would have given 2.
  EXPECT_EQ(second.Child(0).Require<Image>().sprite->size.x, 3);
  EXPECT_EQ(second.Child(1).Require<Text>().text, "Farm");
  game->TapAt(Driver::Flipped(ScreenRect(second.Child(2)).Center()));
  EXPECT_TRUE(Logged("https://a.test/farm"));

  TapAndSettle("CloseCollections");
  EXPECT_TRUE(game->See("LoadGarden")->button);
}

TEST_F(EntranceTest, TheTutorialGoesFromTheKnockToTheHungerIcon) {
  Enter("EntranceTutorial");
  game->TapAt({500, 900});
  game->Tap("LoadKitchen");
  // Neither the stray taps nor half a minute of waiting may move the tutorial on: it stays at the
  // door until the door is touched.
  game->Step(30);
  EXPECT_TRUE(Sees("DoorHand"));
  EXPECT_EQ(game->Heard(), std::vector<std::string>());

  Tap("DoorZone");
  Tap("DoorZone");
  game->Step(1);
  // The complete list is compared, so each tap knocks once and nothing else sounds yet.
  EXPECT_EQ(game->Heard(), std::vector<std::string>(2, "KNOCK"));
  ASSERT_TRUE(WaitUntil([&] { return Sees("BadgeHand"); }, 12));
  // The hand appears first; her call and the thought of food follow within the next 19 seconds.
  EXPECT_FALSE(Heard("ACTION_CALL_HUNGRY"));
  game->Step(19);
  EXPECT_TRUE(Heard("ACTION_CALL_HUNGRY") && Sees("HungryThought"));

  Tap("LoadKitchen");
  // A second tap during the change of scene must not report the icon twice.
  game->Tap("LoadKitchen");
  EXPECT_TRUE(SaveManager::playerTouchedEatingActivity);
  ASSERT_TRUE(WaitForScene("KitchenTutorial"));
  EXPECT_EQ(Reported({"HUNGER_ICON_TOUCHED"}), 1);
}

}  // namespace
}  // namespace pelora
