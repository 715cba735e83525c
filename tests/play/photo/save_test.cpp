/*
 * Checks the way from a finished picture to a file in the album: what the saved square contains,
 * how files are named, and what happens when saving fails. Most tests go through the booth's
 * buttons and call Save, which waits until the booth is back, and then read the album folder. One
 * calls Gallery directly with a file too large for the process's limit. Permission, clock and file
 * limit are changed for a test, and the file limit is put back before that test ends.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "frame/custom_input_manager.h"
#include "play/photo/booth.h"
#include "services/gallery.h"

namespace pelora {
namespace {

using testing::ElementsAre;

TEST_F(PhotoBooth, TheSavedSquareHoldsPictureFrameAndStickerAndNothingElse) {
  constexpr Color kFur = Color::Hex(0xffb877);
  const struct {
    Int2 screen;
    int side;
    float bigFrame;
  } cases[] = {{{540, 960}, 486, 0.99f},
               {{540, 1170}, 486, 0.9f},
               {{768, 1024}, 538, 0.95f},
               {{540, 900}, 378, 0.95f}};
  for (const auto& [screen, side, bigFrame] : cases) {
    SCOPED_TRACE(screen.y);
    // Each screen starts with no album, so the single photo found later is its own.
    std::filesystem::remove_all(AlbumFolder());
    options.size = screen;
    Enter();
    EXPECT_FLOAT_EQ(The<CameraController>().bigFrame->localScale.x, bigFrame);
    Press({"TakePhoto", "Next", "Next", "Select"});
    const Rect square = Square();
    const Rect banner = game->See("Banner").value().rect;
    for (const Sighting& seen : game->Look()) {
      // Only objects that are buttons themselves are held to the layout, and those inside the
      // banner may of course cover it.
      if (!seen.button || !seen.object->Get<Button>() || seen.object->IsInside(*game->See("Banner")->object))
        continue;
      EXPECT_TRUE(seen.rect.Intersection(square).IsEmpty()) << seen.name;
      // The banner is taken one pixel smaller on each side, so a button may touch its edge.
      EXPECT_TRUE(seen.rect.Intersection(banner.Grown(-1)).IsEmpty()) << seen.name;
    }
    Press({"Select"});
    Save();

    ASSERT_EQ(Album().size(), 1u);
    const std::string bytes = Contents(AlbumFolder() / Album()[0]);
    EXPECT_TRUE(bytes.starts_with("\xff\xd8\xff"));
    const Bitmap photo = GetPlatform().images->Decode(bytes).value();
    ASSERT_EQ(Int2(photo.width, photo.height), Int2(side));
    EXPECT_GT(CountNear(photo, kGreen), side * side / 4);
    // The sticker's fur is looked for in the middle of the photo, where a new sticker stands.
    EXPECT_GT(CountNear(photo, {Vec2(0.3f * side), Vec2(0.8f * side)}, kFur), side * side / 40);
    // The frame's pink runs along all four edges, so the cut is in the right place.
    const float end = float(side);
    for (const Rect& edge : {Rect{{0, 0}, {end, 1}}, Rect{{0, 0}, {1, end}}, Rect{{end - 1, 0}, {end, end}},
                             Rect{{0, end - 1}, {end, end}}}) {
      // Each strip is one pixel thick, and more than half of its length must be pink. A cut off by
      // a few pixels would miss the frame on one side.
      EXPECT_GT(CountNear(photo, edge, Color::Hex(0xffa9c4), 36), side / 2);
    }
    EXPECT_TRUE(HasBreadcrumb("Success saving image"));
    EXPECT_TRUE(Shows(kGreen));
  }
}

TEST_F(PhotoBooth, SavesInOneSecondNeverOverwrite) {
  options.adjustPlatform = [](Platform& platform) {
    using namespace std::chrono;
    // The clock stands still, so all three saves want the same name. It is made of 2024, 3, 7, 9,
    // 5 and 2 without leading zeros, giving 202437952, and later files add _2 and _3.
    platform.calendar = [] { return DateTime(local_days(2024y / 3 / 7) + 9h + 5min + 2s); };
  };
  Enter();
  for (const std::string_view otherFrame : {"Next", "Next", "Prev"}) {
    Press({"TakePhoto", otherFrame, "Select", "Select"});
    Save();
  }
  ASSERT_THAT(Album(), ElementsAre("MirritPhoto_202437952.jpg", "MirritPhoto_202437952_2.jpg",
                                   "MirritPhoto_202437952_3.jpg"));
  // The frames differ, so equal contents would mean that one photo had been written over another.
  EXPECT_NE(Contents(AlbumFolder() / Album()[0]), Contents(AlbumFolder() / Album()[1]));
}

TEST_F(PhotoBooth, AFrameThatReachesPastTheScreenIsStillCutAsAWholeSquare) {
  Enter();
  Press({"TakePhoto", "Select", "Select"});
  CameraController& booth = The<CameraController>();
  // Half a canvas upwards puts part of the square off the screen, and the photo must still have
  // its full 486 pixels each way.
  booth.frame->localPosition.y += booth.canvas->object.Size().y / 2;
  Save();
  ASSERT_EQ(Album().size(), 1u);
  const Bitmap photo = GetPlatform().images->Decode(Contents(AlbumFolder() / Album()[0])).value();
  EXPECT_EQ(Int2(photo.width, photo.height), Int2(486));
}

TEST_F(PhotoBooth, AnAlbumThatCannotBeWrittenIsAFailureAndTheBoothGoesOn) {
  // No folder can be made below a path that is a plain file, so the save fails whatever the user's
  // rights.
  std::ofstream(options.dataDir / "Pictures") << "a file in the folder's place";
  Enter();
  Press({"TakePhoto", "Select", "Select"});
  Save();
  EXPECT_TRUE(TakeError("cannot be saved"));
  EXPECT_FALSE(HasBreadcrumb("Success saving image"));
  EXPECT_FALSE(Logged("Image Saved"));
  Tap("Exit");
  EXPECT_TRUE(WaitForScene("Entrance"));
}

TEST_F(PhotoBooth, AWriteThatIsCutShortLeavesNoFile) {
  StartWith([](Object&) {});
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered, to 1 MiB. The hard one stays, because an ordinary process
  // could not raise it again.
  const rlimit small{1 << 20, usual.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write past the limit fail with
  // an error that the gallery can report.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  EXPECT_FALSE(Gallery::SaveImage(std::string(2 << 20, 'x'), "MirritGallery", "large.jpg"));
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_TRUE(TakeError("large.jpg cannot be saved"));
  // The first part of the 2 MiB fitted under the limit, so this shows that the incomplete file was
  // removed.
  EXPECT_THAT(Album(), ElementsAre());
}

TEST_F(PhotoBooth, NeitherARefusedSaveNorAnExitUnderTheTransitionShutsTheChildIn) {
  Enter();
  Press({"TakePhoto", "Select", "Select"});
  Gallery::writePermission = GalleryPermission::Denied;
  Press({"SavePhoto"});
  EXPECT_THAT(Album(), ElementsAre());

  Gallery::writePermission = GalleryPermission::Granted;
  Tap("SavePhoto");
  EXPECT_FALSE(CustomInputManager::inputAllowed);
  // Input is shut while the photo is being saved. Waiting just until it opens again lets the next
  // call come before the return to the booth is complete.
  ASSERT_TRUE(WaitUntil([] { return *CustomInputManager::inputAllowed; }));
  // Called on the controller itself, not through the button. The return to Photo still has to
  // finish, and Exit must work once there.
  The<CameraController>().Exit();
  ASSERT_TRUE(WaitForScene("Photo"));
  Tap("Exit");
  EXPECT_TRUE(WaitForScene("Entrance"));
}

}  // namespace
}  // namespace pelora
