/*
 * Launches a program several times on one virtual display and times each launch until some pixel
 * there is no longer black. The launches share the display and a temporary folder, so the data of
 * the last one is removed before each start. Only if every launch showed something are the median
 * and the slowest time printed.
 */
#include "first_picture.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include <fmt/format.h>

#include "drive/machine.h"
#include "drive/temporary_folder.h"

namespace pelora {
namespace {

using Clock = std::chrono::steady_clock;
constexpr Int2 kSize{540, 960};

/// The server's screen is black until a window shows something.
bool ShowsAnything(const VirtualDisplay& display) {
  return std::ranges::any_of(display.Picture().pixels, [](Pixel p) { return p.r || p.g || p.b; });
}

}  // namespace

void MeasureFirstPicture(const std::filesystem::path& program, int launches) {
  const TemporaryFolder folder;
  std::optional<VirtualDisplay> display;
  try {
    display.emplace(kSize, folder.path);
  } catch (const std::runtime_error&) {
    fmt::print("first picture: no X server, for Xvfb is missing or does not start\n");
    return;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("XDG_CONFIG_HOME", folder.path.c_str(), 1);  // Away from the developer's own settings.

  std::vector<double> times;
  for (int launch = 0; launch < launches; ++launch) {
    std::filesystem::remove_all(folder.path / "data");
    const auto start = Clock::now();
    {
      // Its end asks the game to stop, and insists if it does not.
      const Process game(
          {program, "--data-dir", folder.path / "data", "--size", fmt::format("{}x{}", kSize.x, kSize.y)},
          folder.path / "game");
      // Giving up after 20 seconds leaves fewer times than launches, by which the check after the
      // loop knows of the failure.
      if (!Eventually([&] { return ShowsAnything(*display); }, 20)) break;
      times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // A picture left on the screen would be taken for the first one of the next launch.
    Eventually([&] { return !ShowsAnything(*display); }, 5);
  }
  if (times.size() < size_t(launches)) {
    fmt::print("first picture: none from {}\n{}", program.string(), ReadFile(folder.path / "game.err"));
    return;
  }
  // The median is read by index: of 5 times the third, of 4 the upper of the middle two. This
  // needs at least one launch.
  std::ranges::sort(times);
  fmt::print("first picture after the start, {} starts: median {:.0f} ms, slowest {:.0f} ms\n", launches,
             times[times.size() / 2], times.back());
}

}  // namespace pelora
