// pelora-bench: a row of frame times and memory for each scene, then the longest frame of a player's first
// run, the memory over many scene changes, and how soon `pelora` shows its first picture.
#include <ctime>
#include <fstream>
#include <numeric>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sched.h>
#include <unistd.h>

#include "app/scene_table.h"
#include "drive/driver.h"
#include "drive/flow.h"
#include "drive/machine.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/render/warm_up.h"
#include "engine/scene/scenes.h"
#include "first_picture.h"
#include "platform/platform.h"

namespace pelora {
namespace {

constexpr float kSettleSeconds = 1, kMeasureSeconds = 2;

/// `field` is a line of /proc/self/status, such as "VmRSS:", which counts in units of 1024 bytes.
double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024 / 1e6;
  }
  return 0;
}

double Median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

/// Of every thread of the process, the rasteriser's included.
double ProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

cpu_set_t AllowedCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  sched_getaffinity(0, sizeof set, &set);
  return set;
}

/// Such as "0-7,12".
std::string Listed(const cpu_set_t& set) {
  std::vector<std::string> spans;
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (!CPU_ISSET(core, &set)) continue;
    const int first = core;
    while (core + 1 < CPU_SETSIZE && CPU_ISSET(core + 1, &set)) ++core;
    spans.push_back(first == core ? fmt::format("{}", core) : fmt::format("{}-{}", first, core));
  }
  return fmt::format("{}", fmt::join(spans, ","));
}

/// The software rasteriser sizes its pool of threads from the cores that it sees.
int RasteriserThreads() {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    count += name.starts_with("llvmpipe");
  }
  return count;
}

struct Drawn {
  double median;     ///< Milliseconds of a frame, on the clock.
  double processor;  ///< Milliseconds of processor time of a frame, summed over all threads.
  double cores;      ///< How many were busy on average.
};

Drawn MeasureDrawn(Driver& game) {
  const double before = ProcessorMilliseconds();
  const std::vector<double> times = game.Step(kMeasureSeconds, true);
  const double processor = ProcessorMilliseconds() - before;
  return {Median(times), processor / double(times.size()),
          processor / std::accumulate(times.begin(), times.end(), 0.0)};
}

/// Changes scene as the game does, and answers the longest frame on the way.
double Enter(Driver& game, std::string_view scene, bool draw) {
  double longest = 0;
  SceneManager::LoadScene(std::string(scene));
  while (IsTransitionRunning()) {
    longest = std::max(longest, game.Step(0, draw)[0]);
    if (game.See("CloseAd")) game.Tap("CloseAd");
  }
  return longest;
}

void MeasureScene(Driver& game, std::string_view scene, bool firstRow) {
  game.Step(kSettleSeconds, true);
  const double longest =
      std::max(Enter(game, scene, true), std::ranges::max(game.Step(kSettleSeconds, true)));
  const Drawn smooth = MeasureDrawn(game);
  Application::SetQualityLevel(0);
  const Drawn plain = MeasureDrawn(game);
  fmt::print("{:<22}{:>9.1f}{:>9.1f}{:>9.2f}{:>9.0f}{:>9.0f}{:>9.1f}{:>9.1f}{:>9.1f}{:>9.1f}\n", scene,
             plain.median, smooth.median, Median(game.Step(kMeasureSeconds)), longest, Megabytes("VmHWM:"),
             plain.processor, smooth.processor, plain.cores, smooth.cores);
  if (firstRow) {
    fmt::print("{:<22}the rasteriser drew on {} threads\n", "", RasteriserThreads());
  }
}

void MeasureGrowth(Driver& game, const std::vector<std::string>& scenes, int changes) {
  const int round = int(scenes.size());
  for (int change = 1; change <= changes; ++change) {
    Enter(game, scenes[change % round], false);
    game.Step(0, true);
    if (change % (3 * round) == 0 || change == changes) {
      fmt::print("after {:>3} scene changes: {:.0f} MB, at most {:.0f} MB\n", change, Megabytes("VmRSS:"),
                 Megabytes("VmHWM:"));
    }
  }
}

/// A player's first run: the logos, the age gate, a year chosen and into the house, every frame drawn and
/// none sooner than the screen would show it, since what the game does behind a cover runs on the clock of
/// the wall. Answers the longest frame after the first picture, which start-up is timed by.
double FirstRun(Driver& game) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::microseconds(16'667);
  double longest = 0;
  const auto frame = [&] {
    const auto due = Clock::now() + kFrame;
    longest = std::max(longest, game.Step(0, true)[0]);
    std::this_thread::sleep_until(due);
  };
  const auto until = [&](const std::function<bool()>& done) {
    for (int frames = 0; frames < 60 * 20 && !done(); ++frames) frame();
  };
  game.Step(0, true);
  until([&] {
    const std::optional<Sighting> arrow = game.See("ForwYear");
    return arrow && arrow->button;
  });
  // A year seven back, an arrow a quarter of a second.
  for (int year = 0; year < 7; ++year) {
    game.Tap("ForwYear");
    for (int frames = 0; frames < 15; ++frames) frame();
  }
  game.Tap("CallLoadMainSceneButton");
  until([] { return Scenes::Active().name == "EntranceTutorial" && !IsTransitionRunning(); });
  for (int frames = 0; frames < 120; ++frames) frame();
  return longest;
}

/// Visits every scene at both levels and writes each way that they draw to `file`, for the warm-up.
void RecordWays(Driver& game, const std::vector<std::string>& scenes, const std::filesystem::path& file) {
  WarmUp::Record();
  for (const std::string& scene : scenes) {
    Enter(game, scene, true);
    game.Step(kSettleSeconds * 2, true);
    Application::SetQualityLevel(0);
    game.Step(kSettleSeconds, true);
    Application::SetQualityLevel(1);
  }
  std::ofstream out(file);
  out << "# What each scene draws, for the warm-up; pelora-bench --record-ways writes it. A line: the "
         "scene,\n"
         "# the quality level, the vertex and fragment programs, their features, the samples, blend, depth\n"
         "# (test, writing, function), stencil (test, function, on passing), then each texture as "
         "name=unit,\n"
         "# and for a bound one: its format, a power of two across, up, mipmapped, its filter for "
         "shrinking,\n"
         "# its wraps.\n";
  for (const std::string& line : WarmUp::Recorded()) out << line << '\n';
  fmt::print("{} ways written to {}\n", WarmUp::Recorded().size(), file.string());
}

/// In a process of its own, so that its memory is its own. A `cold` one starts with an empty shader cache,
/// as on a machine where the game has never run.
void Apart(DriverOptions options, const std::function<void(Driver&)>& measure, bool cold = false,
           bool settle = true) {
  options.dataDir = std::filesystem::temp_directory_path() / fmt::format("pelora-bench-{}", getpid());
  const std::filesystem::path shaders = options.dataDir.string() + "-shaders";
  std::fflush(stdout);
  Process([&] {
    if (cold) setenv("MESA_SHADER_CACHE_DIR", shaders.c_str(), 1);
    {
      Driver game(options);
      if (settle) game.Step(kSettleSeconds);
      measure(game);
    }
    std::fflush(stdout);
  }).Wait();
  std::filesystem::remove_all(options.dataDir);
  std::filesystem::remove_all(shaders);
}

}  // namespace
}  // namespace pelora

int main(int argc, char** argv) {
  using namespace pelora;
  CLI::App app("Measures each scene's frame times and memory at 540 x 960", "pelora-bench");
  std::vector<std::string> scenes;
  int changes = 200, starts = 5;
  bool cold = false;
  std::filesystem::path ways;
  app.add_option("scenes", scenes, "All of them if none is named");
  app.add_flag("--cold", cold, "Start each scene's process with an empty shader cache");
  app.add_option("--record-ways", ways, "Write what the scenes draw to this file, for the warm-up, and stop");
  app.add_option("--changes", changes, "How many scene changes to watch the memory over");
  app.add_option("--starts", starts, "How many starts of the game to time to its first picture");
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;
  if (scenes.empty()) {
    for (const SceneEntry& entry : SceneTable()) {
      if (entry.name != "Splash" && entry.name != "Core") scenes.emplace_back(entry.name);
    }
  }

  EngineLog::SetSink([](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) fmt::print(stderr, "{}\n", line);
  });
  DriverOptions options;
  options.scene = "Garden";
  options.grantPermissions = true;
  options.adjustPlatform = [](Platform& platform) {
    platform.cameras = MakeCameraDevices({{"camera", "videotestsrc"}}, CameraPace::GameClock);
  };
  const cpu_set_t cores = AllowedCores();
  fmt::print(
      "on {} cores ({}); cpu: milliseconds of processor time of a drawn frame, summed over all threads;\n"
      "cores: how many of them that kept busy\n",
      CPU_COUNT(&cores), Listed(cores));
  fmt::print("{:<22}{:>9}{:>9}{:>9}{:>9}{:>9}{:>9}{:>9}{:>9}{:>9}\n", "median ms", "level 0", "level 1",
             "undrawn", "longest", "peak MB", "cpu 0", "cpu 1", "cores 0", "cores 1");
  if (!ways.empty()) {
    Apart(options, [&](Driver& game) { RecordWays(game, scenes, ways); });
    return 0;
  }
  for (const std::string& scene : scenes) {
    Apart(
        options, [&](Driver& game) { MeasureScene(game, scene, &scene == &scenes.front()); }, cold);
  }
  DriverOptions fromTheStart = options;
  fromTheStart.scene.clear();
  Apart(
      fromTheStart,
      [](Driver& game) {
        fmt::print("a first run, from the logos over the age gate into the house: longest frame {:.0f} ms\n",
                   FirstRun(game));
      },
      cold, false);
  if (changes > 0) Apart(options, [&](Driver& game) { MeasureGrowth(game, scenes, changes); });
  if (starts > 0) MeasureFirstPicture(BuiltProgram("pelora"), starts);
}
