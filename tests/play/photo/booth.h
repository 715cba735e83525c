// The photo booth, with test pictures for its cameras.
#pragma once

#include <fstream>
#include <sstream>

#include "engine/application.h"
#include "minigames/activities/photo/camera_controller.h"
#include "support/pixels.h"
#include "support/play.h"

namespace pelora {

// Each is a GStreamer source with its property, written as the settings file takes it, so no real
// camera is needed.
inline const std::string kGreenCamera = "videotestsrc pattern=green",
                         kBlueCamera = "videotestsrc pattern=blue";
inline constexpr Color kGreen = Color::Hex(0x00ff00), kBlue = Color::Hex(0x0000ff);

class PhotoBooth : public PlayTest {
 protected:
  PhotoBooth() {
    options.grantPermissions = true;
    UseCameras(kGreenCamera);
  }

  // Rewrites the whole file, so a back camera left out becomes empty even if an earlier call named
  // one. The names enter the JSON as they stand, and a quote within them must come already
  // escaped. Call it before Enter.
  void UseCameras(const std::string& front, const std::string& back = {}) {
    options.settingsFile = options.dataDir / "settings.json";
    std::ofstream(options.settingsFile)
        << fmt::format(R"({{"camera": "{}", "back_camera": "{}"}})", front, back);
  }

  void Enter(std::vector<std::string> preferences = {}) {
    Start("Photo", std::move(preferences));
    game->Step(0.5f);
  }

  void Press(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
      Tap(button);
      game->Step(0.4f);
    }
  }

  void Save() {
    Tap("SavePhoto");
    // A failed ASSERT leaves this method alone, and the test that called it carries on.
    ASSERT_TRUE(WaitUntil([&] { return Sees("TakePhoto"); }));
    ASSERT_TRUE(WaitForScene("Photo"));
  }

  Rect Square() { return game->See("CamImage").value().rect; }
  /// Whether the photo has that colour at a fraction of its sides from the top left.
  bool Shows(Color color, Vec2 where = Vec2(0.5f)) {
    const Vec2 point = Square().At(where);
    // The point grown by 2 gives 4 by 4 pixels, so more than half of the 16 must be near the
    // colour.
    return CountNear(Screen::Capture(), Rect{point, point}.Grown(2), color, 40) > 8;
  }

  std::filesystem::path AlbumFolder() const { return options.dataDir / "Pictures/MirritGallery"; }
  std::vector<std::string> Album() const {
    std::vector<std::string> names;
    std::error_code missing;
    // With an error code, a folder that does not exist gives an empty range instead of an
    // exception, so no album reads as no photos.
    for (const auto& file : std::filesystem::directory_iterator(AlbumFolder(), missing))
      names.push_back(file.path().filename());
    // Directories are listed in no particular order.
    std::ranges::sort(names);
    return names;
  }

  static std::string Contents(const std::filesystem::path& file) {
    // A missing file reads as an empty string, so HasBreadcrumb then answers false.
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
  }
  bool HasBreadcrumb(std::string_view words) const {
    return Contents(options.dataDir / "crash.log").find(words) != std::string::npos;
  }
};

}  // namespace pelora
