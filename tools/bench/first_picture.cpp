#include "first_picture.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/temporary_folder.h"

extern char** environ;

namespace pelora {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 540, kHeight = 960;

/// Its output goes to `stem`.out and `stem`.err. Answers -1 when it cannot be started.
pid_t Spawn(const std::vector<std::string>& command, const std::filesystem::path& stem) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, (stem.string() + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&files, 2, (stem.string() + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  pid_t id = -1;
  const int failed = posix_spawnp(&id, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return failed ? -1 : id;
}

bool PollUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
  for (const auto end = Clock::now() + limit; Clock::now() < end;) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

/// Asks, and insists if it has not ended after a while.
void End(pid_t id) {
  kill(id, SIGTERM);
  if (!PollUntil([id] { return waitpid(id, nullptr, WNOHANG) == id; }, std::chrono::seconds(5))) {
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
  }
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(input), {}};
}

/// Xvfb keeps its screen in a file that ends with the pixels; its root window is black.
bool ShowsAnything(const std::filesystem::path& screen) {
  const size_t size = size_t(4) * kWidth * kHeight;
  const std::string file = Read(screen);
  if (file.size() < size) return false;
  for (size_t i = file.size() - size; i < file.size(); i += 4) {
    if (file[i] || file[i + 1] || file[i + 2]) return true;
  }
  return false;
}

}  // namespace

void MeasureFirstPicture(const std::filesystem::path& program, int launches) {
  const TemporaryFolder folder;
  const pid_t server =
      Spawn({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", kWidth, kHeight), "-nolisten",
             "tcp", "-br", "-fbdir", folder.path},
            folder.path / "display");
  const auto number = [&] { return Read(folder.path / "display.out"); };
  if (server < 0 || !PollUntil([&] { return number().ends_with('\n'); }, std::chrono::seconds(10))) {
    if (server >= 0) End(server);
    fmt::print("first picture: no X server, for Xvfb is missing or does not start\n");
    return;
  }
  for (const char* name : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
  setenv("DISPLAY", fmt::format(":{}", std::stoi(number())).c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("XDG_CONFIG_HOME", folder.path.c_str(), 1);  // Away from the developer's own settings.

  const std::filesystem::path screen = folder.path / "Xvfb_screen0";
  std::vector<double> times;
  for (int launch = 0; launch < launches; ++launch) {
    std::filesystem::remove_all(folder.path / "data");
    const auto start = Clock::now();
    const pid_t game =
        Spawn({program, "--data-dir", folder.path / "data", "--size", fmt::format("{}x{}", kWidth, kHeight)},
              folder.path / "game");
    if (game < 0) break;
    const bool shown = PollUntil([&] { return ShowsAnything(screen); }, std::chrono::seconds(20));
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    End(game);
    if (!shown) break;
    times.push_back(milliseconds);
    PollUntil([&] { return !ShowsAnything(screen); }, std::chrono::seconds(5));
  }
  End(server);
  if (times.size() < size_t(launches)) {
    fmt::print("first picture: none from {}\n{}", program.string(), Read(folder.path / "game.err"));
    return;
  }
  std::ranges::sort(times);
  fmt::print("first picture after the start, {} starts: median {:.0f} ms, slowest {:.0f} ms\n", launches,
             times[times.size() / 2], times.back());
}

}  // namespace pelora
