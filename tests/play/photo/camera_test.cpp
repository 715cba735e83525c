/*
 * Checks the live picture of the photo booth: its shape and mirroring, the switch between cameras,
 * when a feed is open, and what happens when a source fails or is refused. A test writes its
 * sources with UseCameras, enters the booth, and then counts coloured pixels on the screen or
 * looks at buttons and the log. Changes to the platform go through options.adjustPlatform and have
 * to be set before the game starts. Two tests swap in devices at the live pace, so they wait by
 * the real clock instead of the game's.
 */
#include "minigames/activities/photo/phototestss.h"
#include "platform/platform.h"
#include "play/photo/booth.h"

namespace pelora {
namespace {

/// Counts the feeds that are open.
struct WatchedCameras : CameraDevices {
  // Holds a copy of the shared token for as long as it lives, so destroying a feed lowers the
  // count with no further bookkeeping.
  struct Feed : CameraFeed {
    std::unique_ptr<CameraFeed> real;
    std::shared_ptr<int> token;
    bool Read(Bitmap& picture) override { return real->Read(picture); }
  };

  std::shared_ptr<CameraDevices> real;
  std::shared_ptr<int> token = std::make_shared<int>();

  // The watcher's own copy is taken off: one open feed makes a use count of 2 and an answer of 1.
  long Running() const { return token.use_count() - 1; }
  std::vector<CameraDevice> List() override { return real->List(); }
  std::unique_ptr<CameraFeed> Open(const std::string& name, Int2 size, int rate) override {
    auto feed = std::make_unique<Feed>();
    feed->real = real->Open(name, size, rate);
    feed->token = token;
    return feed;
  }
};

TEST_F(PhotoBooth, ThePictureIsUprightAndUnstretchedAndOnlyTheFrontOneIsAMirror) {
  // A wide picture, larger than the screen, with a square up and left of its middle.
  Bitmap view(1280, 720, Pixel::From(kGreen));
  // The booth shows the middle 720 columns, 280 to 999. Columns 496 to 639 therefore lie from (496
  // - 280) / 720 = 0.3 to 0.5 of the square's width, and the rows from 0.3 to 0.5 below its top.
  // In a mirror the width becomes 0.5 to 0.7.
  for (int y = 360; y < 504; ++y) std::fill_n(&view.At(496, y), 144, Pixel::From(kBlue));
  std::ofstream(options.dataDir / "a view.png") << MakeImageCodec()->EncodePng(view);
  // As it stands in the settings file: quotes keep the space in.
  const std::string source = R"(filesrc location=\")" + (options.dataDir / "a view.png").string() + R"(\")";
  const auto expectSquareAt = [&](float left) {
    const Rect expected{Square().At({left, 0.3f}), Square().At({left + 0.2f, 0.5f})};
    const float area = expected.Size().x * expected.Size().y;
    EXPECT_NEAR(CountNear(Screen::Capture(), expected, kBlue), area, area * 0.06f);
    // The first count shows that the expected place is filled, this one over the whole screen that
    // there is no more blue elsewhere. The 6 percent leave room for blurred edges.
    EXPECT_NEAR(CountNear(Screen::Capture(), kBlue), area, area * 0.06f);
  };

  // Both cameras give the same file, so a difference between them can come from the mirroring
  // alone.
  UseCameras(source, source);
  Enter();
  expectSquareAt(0.5f);
  Press({"SwitchCam"});
  expectSquareAt(0.3f);

  // With no front camera the booth opens on the back one, and its still must be as unmirrored as
  // its live picture.
  UseCameras("", source);
  Enter();
  Press({"TakePhoto"});
  game->Step(1);
  expectSquareAt(0.3f);
}

TEST_F(PhotoBooth, ASwitchLocksSwitchAndShutterForHalfASecondAndNeedsTwoCameras) {
  Enter();
  // Only the front camera is set here, so the switch has nothing to change to.
  Press({"SwitchCam"});
  EXPECT_TRUE(Shows(kGreen));

  UseCameras(kGreenCamera, kBlueCamera);
  Enter();
  Tap("SwitchCam");
  game->Step(0.35f);
  // Both taps fall within the lock. A switch that counted would bring green back, and a shutter
  // that counted would be heard.
  Tap("SwitchCam");
  Tap("TakePhoto");
  EXPECT_TRUE(Shows(kBlue));
  EXPECT_FALSE(Heard("TAKE_PHOTO"));
  game->Step(0.1f);
  Press({"TakePhoto", "Back"});
  EXPECT_TRUE(Heard("TAKE_PHOTO"));
  game->Step(0.5f);
  // Leaving the still returns to the camera chosen before it, not to the front one.
  EXPECT_TRUE(Shows(kBlue));
  Press({"SwitchCam"});
  EXPECT_TRUE(Shows(kGreen));
}

TEST_F(PhotoBooth, ThePictureMovesWithTheGameClockAndTheStillStands) {
  // The lambda returns the pixels by value, so a picture kept from earlier does not change with
  // the texture.
  const auto picture = [] { return The<CameraController>().camImagen->sprite->texture->Pixels().pixels; };
  UseCameras("videotestsrc pattern=ball");
  Enter();
  const auto first = picture();
  Enter();
  // Entering twice takes the same game time, so a source that follows the game clock has its ball
  // in the same place again. One that followed real time would not.
  EXPECT_TRUE(picture() == first);
  // With a single camera the switch changes nothing, but its 0.4 seconds let the ball move on
  // before the shutter.
  Press({"SwitchCam", "TakePhoto"});
  const auto still = picture();
  EXPECT_FALSE(still == first);
  game->Step(1);
  EXPECT_TRUE(picture() == still);
}

TEST_F(PhotoBooth, TheCameraRunsOnlyWhileItsPictureShows) {
  const auto cameras = std::make_shared<WatchedCameras>();
  options.adjustPlatform = [&](Platform& platform) {
    // The exchange puts the watcher in the platform's place for cameras and hands it the real
    // ones, to which it passes each call.
    cameras->real = std::exchange(platform.cameras, cameras);
  };
  Enter();
  EXPECT_EQ(cameras->Running(), 1);
  game->SetInBackground(true);
  EXPECT_EQ(cameras->Running(), 0);
  game->SetInBackground(false);
  // Going to the background closes the feed at once, while opening it again is checked after a
  // frame.
  game->Frame();
  EXPECT_EQ(cameras->Running(), 1);
  Press({"TakePhoto"});
  EXPECT_EQ(cameras->Running(), 0);
  Press({"Back"});
  EXPECT_EQ(cameras->Running(), 1);
  Tap("Exit");
  ASSERT_TRUE(WaitForScene("Entrance"));
  EXPECT_EQ(cameras->Running(), 0);
}

TEST_F(PhotoBooth, WithoutAPictureItSaysSoAndTheWayBackWorks) {
  // Said to be JPEG, these fail only once the camera runs.
  std::ofstream(options.dataDir / "frame0.png") << MakeImageCodec()->EncodePng(Bitmap(64, 64));
  // An empty error means that no log line is asked for in that case. The last two sources open and
  // then stop, so their failure comes while the booth is already running.
  const struct {
    bool permitted;
    std::string camera, error;
  } cases[] = {{false, kGreenCamera, ""},
               {true, "", "Device has not cameras"},
               {true, "filesrc location=/nowhere", ""},
               {true,
                "multifilesrc location=" + (options.dataDir / "frame%d.png").string() +
                    " caps=image/jpeg,framerate=10/1",
                "The camera has stopped"},
               {true, "videotestsrc num-buffers=10", "The camera has stopped"}};
  for (const auto& [permitted, camera, error] : cases) {
    SCOPED_TRACE(camera);
    options.grantPermissions = permitted;
    UseCameras(camera);
    Enter();
    EXPECT_TRUE(error.empty() || TakeError(error));
    EXPECT_EQ(game->See("TakePhoto")->sprite, "ui/round/dusk");
    // The shutter can still be pressed without a picture, but it must lead to the notice and not
    // on to the choice of frames.
    Press({"TakePhoto"});
    EXPECT_TRUE(Sees("NoCamera"));
    EXPECT_FALSE(Sees("Select"));
    Tap("Exit");
    EXPECT_TRUE(WaitForScene("Entrance"));
  }
}

TEST_F(PhotoBooth, ACameraIsOneSourceAndAnythingMoreIsRefusedWithALineAndWritesNothing) {
  const std::string written = options.dataDir / "written";
  // Each setting stands with the reason that the log must give. Those with a filesink would leave
  // a file behind if they were ever run, which is checked after all rounds.
  const std::pair<std::string, std::string> refused[] = {
      {"videotestsrc num-buffers=30 ! tee name=t ! queue ! filesink location=" + written + " t. ! queue",
       "'!' would join elements"},
      {"filesrc location=/etc/hostname ! filesink location=" + written + " videotestsrc",
       "'!' would join elements"},
      {"filesink location=" + written, "filesink is not a source"},
      {"videotestsrc filesink location=" + written, "filesink is not a property=value"},
      {"videotestsrc name=t t. ! queue", "'!' would join elements"},
      {"videotestsrc t.", "t. is not a property=value"},
      {"( videotestsrc )", "'(' would join elements"},
      {"tee", "tee is not a source"},
      {"file:///etc/hostname", "file:///etc/hostname is not the name of an element"},
      {"  ", "the camera setting is blank"},
      {"nosuchsource", "there is no GStreamer element nosuchsource"},
      {"videotestsrc colour=red", "videotestsrc has no property colour"},
      {"videotestsrc pattern=plaid", "plaid cannot be the pattern of videotestsrc"},
      {"videotestsrc num-buffers=-2", "-2 cannot be the num-buffers of videotestsrc"},
      {R"(filesrc location=\"/tmp)", "a quote is left open"},
  };
  for (const bool front : {true, false}) {
    for (const auto& [setting, reason] : refused) {
      SCOPED_TRACE(setting);
      // An empty front camera makes the booth use the back one, so the same settings pass through
      // both entries of the file.
      front ? UseCameras(setting) : UseCameras("", setting);
      const std::string line = "The camera cannot be opened: " + reason;
      // Several settings share a reason and each is tried twice, so the line may have been logged
      // before. What counts is that this round adds exactly one.
      const int before = TimesLogged(line);
      Enter();
      EXPECT_EQ(game->See("TakePhoto")->sprite, "ui/round/dusk");
      Press({"TakePhoto"});
      EXPECT_TRUE(Sees("NoCamera"));
      EXPECT_EQ(TimesLogged(line), before + 1);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(written));
}

TEST_F(PhotoBooth, AtItsLivePaceTooACameraWhosePicturesEndHasStopped) {
  options.adjustPlatform = [](Platform& platform) {
    platform.cameras = MakeCameraDevices(platform.settings, CameraPace::Live);
  };
  UseCameras("videotestsrc num-buffers=10");
  Enter();
  // At the live pace pictures arrive by real time, so a number of game seconds would not do as a
  // limit. The deadline keeps a camera that never stops from hanging the test.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (The<CameraController>().HasCamera() && std::chrono::steady_clock::now() < giveUp) game->Frame();
  EXPECT_TRUE(TakeError("The camera has stopped"));
  // The notice is looked for one frame after the camera is gone.
  game->Frame();
  EXPECT_TRUE(Sees("NoCamera"));
}

TEST_F(PhotoBooth, TheTryOutComponentShowsTheDefaultCameraAtItsLivePace) {
  options.adjustPlatform = [](Platform& platform) {
    platform.cameras = MakeCameraDevices(platform.settings, CameraPace::Live);
  };
  StartWith([](Object& scene) {
    Object& canvas = scene.AddChild("Canvas").Add<Canvas>().object;
    // The image is named CamImage because Square, and through it Shows, finds the picture by that
    // name.
    canvas.Add<Phototestss>().image = AddImage(canvas, "CamImage", "", Vec2(300));
  });
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (The<LiveTexture>().Pixels().IsEmpty() && std::chrono::steady_clock::now() < giveUp) game->Frame();
  EXPECT_TRUE(Shows(kGreen));
}

}  // namespace
}  // namespace pelora
