/*
 * Covers what a child chooses in the booth: frames and stickers bought with coins or a video, the
 * tick on what is owned, and the sticker moved by fingers. Select leads from frames to stickers
 * and on to saving, Back leads the other way, and purchases and coins are read from the saved
 * values. The last two tests build a scene by hand for the background selector and the ring of
 * pictures, without the booth's own controller.
 */
#include "frame/ads_manager.h"
#include "minigames/activities/photo/image_processing.h"
#include "minigames/activities/photo/pelora_images.h"
#include "minigames/activities/photo/photo_background_selector.h"
#include "pet/player_status.h"
#include "play/photo/booth.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

CameraController& Booth() { return The<CameraController>(); }

TEST_F(PhotoBooth, FramesAndStickersAreBoughtOnceWithCoinsOrAVideo) {
  Enter({"PLAYER_COINS=50"});
  // Rainbow is the first frame and Prev stays on it, so the four steps forward below end on the
  // fifth, whose key is CAMERA_BACKGROUND_5_PURCHASED.
  Press({"TakePhoto", "Prev"});
  EXPECT_EQ(TextOf("Name"), "Rainbow");
  const std::string owned = Booth().objectPrice->text;
  Press({"Next", "Next", "Next", "Next"});
  EXPECT_EQ(Booth().objectPrice->text, "40<sprite=0>");
  const int experience = PlayerStatus::GetTotalExperienceValue();
  Press({"Select"});
  // 50 coins less the price of 40.
  EXPECT_EQ(Saved("PLAYER_COINS"), 10);
  EXPECT_EQ(Saved("CAMERA_BACKGROUND_5_PURCHASED"), 1);
  EXPECT_EQ(PlayerStatus::GetTotalExperienceValue(), experience + 1);

  // Buying the frame has led on to the stickers. The second one costs more than the 10 coins left,
  // so the choice is refused and the booth stays at this stage.
  Press({"Next", "Select"});
  EXPECT_TRUE(Heard("UI_CANT_PURCHASE_ITEM"));
  EXPECT_FALSE(Sees("SavePhoto"));
  EXPECT_EQ(TextOf("CoinsText"), "10");

  Press({"Next", "Next", "Next"});
  EXPECT_EQ(Booth().objectPrice->text, "AD <sprite=1>");
  Press({"Select"});
  EXPECT_EQ(*AdsManager::videoRewardMotive, "CAMERA_STICKER_5_PURCHASED");
  // Gives the video time to run before its close button is pressed.
  game->Step(6);
  Press({"CloseAd"});
  EXPECT_TRUE(Sees("SavePhoto"));
  EXPECT_EQ(Saved("CAMERA_STICKER_5_PURCHASED"), 1);

  Press({"Back"});
  EXPECT_EQ(TextOf("Name"), "Butterfly");
  EXPECT_EQ(Booth().objectPrice->text, owned);
  Press({"Back"});
  EXPECT_TRUE(Heard("UI_BACK"));
  EXPECT_FALSE(Sees("Sticker"));
  // The frame bought before is chosen again, and the coins must stay at 10.
  Press({"Select", "Back"});
  EXPECT_EQ(Saved("PLAYER_COINS"), 10);
  for (int i = 0; i < 7; ++i) Tap("Next");
  EXPECT_EQ(TextOf("Name"), "Fairy castle");
}

// A child who cannot read takes a tick for "yours", so it stands only beside what is.
TEST_F(PhotoBooth, OnlyWhatIsOwnedWearsTheTickAndAPriceHasThePillToItself) {
  Enter({"PLAYER_COINS=50"});
  Press({"TakePhoto"});
  const std::string owned = Booth().objectPrice->text;
  struct Step {
    std::initializer_list<std::string_view> taps;
    std::string price;
    bool tick;
  };
  // Each step goes on from the one before. The fourth goes back two frames to the one for 30
  // coins, buys it and returns from the stickers to find it ticked. The last only looks at a
  // sticker for 20, so 50 - 30 = 20 coins remain.
  const Step steps[] = {
      {{}, owned, true},
      {{"Next", "Next", "Next"}, "30<sprite=0>", false},
      {{"Next", "Next"}, "AD <sprite=1>", false},
      {{"Prev", "Prev", "Select", "Back"}, owned, true},
      {{"Select", "Next"}, "20<sprite=0>", false},
  };
  for (const Step& step : steps) {
    Press(step.taps);
    SCOPED_TRACE(TextOf("Name"));
    EXPECT_EQ(Booth().objectPrice->text, step.price);
    const Sighting pill = game->See("Select").value();
    std::map<std::string, Rect> parts;
    for (const Sighting& seen : game->Look()) {
      // Keeps just the visible parts that hang directly from the pill, so a hidden tick is absent
      // from the map.
      if (seen.object->Parent() == pill.object.Get()) parts[seen.name] = seen.rect;
    }
    ASSERT_TRUE(parts.contains("Label"));
    EXPECT_EQ(parts.contains("Icon"), step.tick);
    if (step.tick) {
      // The tick must end before the words begin. Without one, the price has to sit in the middle
      // of the pill.
      EXPECT_LE(parts["Icon"].max.x, parts["Label"].min.x);
    } else {
      EXPECT_NEAR(parts["Label"].Center().x, pill.rect.Center().x, 2);
    }
  }
  EXPECT_EQ(Saved("PLAYER_COINS"), 20);
}

TEST_F(PhotoBooth, TheStickerFollowsDragPinchAndTwistAndNeverJumps) {
  Enter();
  Press({"TakePhoto", "Select"});
  Object& sticker = Booth().stickerImage->object;
  const auto isAt = [&](Vec2 point) { return glm::distance(game->See("Sticker")->rect.Center(), point) < 1; };
  game->Drag({200, 400}, {240, 330}, 0.2f);
  // The sticker moves by the finger's path and not to the finger: from (270, 480) by (40, -70) to
  // (310, 410).
  EXPECT_TRUE(isAt({310, 410}));
  Press({"Next", "Prev"});
  EXPECT_TRUE(isAt({310, 410}));

  // Spread by a fifth of its 210 pixels, then a quarter turn anticlockwise.
  game->Down({220, 400}, 0);
  game->Down({320, 400}, 1);
  game->Move({362, 400}, 1);
  // The fingers go from 100 to 142 pixels apart. 42 / 210 = 0.2 is added to the starting scale of
  // 0.5.
  EXPECT_NEAR(sticker.localScale.x, 0.7f, 0.01f);
  game->Move({220, 258}, 1);
  EXPECT_NEAR(EulerAngles(sticker.localRotation).z, 90, 0.1f);
  // The place follows the midpoint between the fingers, which has gone from (270, 400) to (220,
  // 329). The same (-50, -71) takes the sticker from (310, 410) to (260, 339).
  EXPECT_TRUE(isAt({260, 339}));

  // With a third finger down, lifting the first two changes which fingers lead. The sticker must
  // stay as it is through both changes.
  game->Down({400, 600}, 2);
  for (const int finger : {0, 1}) {
    game->Up(finger);
    game->Step(0.1f);
    EXPECT_TRUE(isAt({260, 339}));
    EXPECT_NEAR(sticker.localScale.x, 0.7f, 0.01f);
  }
  game->Move({10, 600}, 2);
  // The finger moves 390 to the left, which would put the centre at -130, so it is held at the
  // edge of the screen.
  EXPECT_TRUE(isAt({0, 339}));

  game->Down({20, 600}, 0);
  game->Move({530, 300}, 0);
  // The fingers are now about 600 pixels apart instead of 10, far more than the scale may follow.
  // It stops at 1, and at 0.1 on the way back.
  EXPECT_EQ(sticker.localScale.x, 1);
  game->Move({20, 600}, 0);
  EXPECT_EQ(sticker.localScale.x, 0.1f);
  game->Up(0);
  game->Up(2);
  Press({"Restart"});
  EXPECT_TRUE(isAt({270, 480}));
  EXPECT_EQ(sticker.localScale.x, 0.5f);
}

TEST_F(PhotoBooth, TheBackgroundSelectorKeepsOnlyWhatIsSelected) {
  Enter({"PLAYER_COINS=35", "PHOTO_BACKGROUND=2"});
  Object& screen = Scenes::Active().AddChild("Selector");
  auto& selector = screen.Add<PhotoBackgroundSelector>();
  selector.backgrounds = ScriptablePhotoBackgrounds::Load();
  selector.title = AddLabel(screen, "Title", "");
  selector.price = AddLabel(screen, "Price", "");
  selector.starImage = screen.AddChild("Star");
  selector.background = screen.Add<SpriteRenderer>();
  // Hidden at first, so that its being active later shows that Close has brought it back.
  selector.generalCanvas = Scenes::Active().AddChild("General").Hidden();
  game->Step(0.1f);
  EXPECT_EQ(selector.price->text, "SELECT");

  selector.NextBackground();
  selector.NextBackground();
  // This background costs 40 and there are 35 coins, so nothing is bought and the price stays on
  // show.
  selector.Select();
  EXPECT_EQ(selector.price->text, "40");
  EXPECT_TRUE(selector.starImage->IsActive());
  selector.Close();
  EXPECT_EQ(selector.background->sprite->name, "photo/items/hearts");
  EXPECT_TRUE(selector.generalCanvas->IsActive());

  screen.SetActive(true);
  // One step from the saved index 2 reaches 3, which shows that the refused choice was forgotten.
  // The purchase key counts from 1, hence 4, and the price of 30 leaves 5 coins.
  selector.NextBackground();
  selector.Select();
  EXPECT_FALSE(screen.IsActive());
  EXPECT_EQ(Saved("PHOTO_BACKGROUND"), 3);
  EXPECT_EQ(Saved("CAMERA_BACKGROUND_4_PURCHASED"), 1);
  EXPECT_EQ(Saved("PLAYER_COINS"), 5);
}

TEST_F(PhotoBooth, ARingOfPicturesWrapsAndItsCameraViewTurns) {
  StartWith([](Object& scene) {
    Camera& camera = AddMainCamera(scene);
    camera.orthographic = true;
    camera.object.At({0, 0, -10});
    auto& ring = scene.AddChild("Ring").Add<SpriteRenderer>().object.Add<PeloraImages>();
    for (const Color color : {kGreen, kBlue})
      ring.images.push_back(MakeSprite({200, 200, Pixel::From(color)}, ""));
  });
  game->Frame();
  // Going back from the first of two pictures wraps to the last, the blue one.
  The<PeloraImages>().Prev();
  The<PeloraImages>().Position({9, 9, 0}, {2, 4});

  // Where the picture, which stands up and to the right, ends up.
  const std::pair<int, Vec2> turns[] = {{0, {462, 96}}, {180, {78, 864}}, {90, {864, 462}}, {-90, {96, 78}}};
  for (const auto& [degrees, place] : turns) {
    std::shared_ptr<RenderTarget> target;
    const Bitmap image = ImageProcessing::ImagePhoto(target, The<Camera>(), degrees);
    EXPECT_EQ(CountNear(image, Rect{place, place}.Grown(40), kBlue), 80 * 80) << degrees;
    // The camera must be given back without a target, or it would go on drawing into the picture
    // instead of onto the screen.
    EXPECT_FALSE(The<Camera>().target);
  }
}

}  // namespace
}  // namespace pelora
