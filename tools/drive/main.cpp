// pelora-drive: reads one command a line and answers each with one line of JSON.
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/flow.h"
#include "engine/preferences.h"
#include "engine/scene/scenes.h"

namespace pelora {
namespace {

using Json = nlohmann::json;

/// The words that follow a command's name.
class Arguments {
 public:
  // Each call below takes its words off the same stream, so the order of the calls is the order of
  // the words on the line.
  explicit Arguments(const std::string& line) : words(line) {}

  // Empty at the end of the line, which callers use to tell that an optional word was left out.
  std::string Word() {
    std::string word;
    words >> word;
    return word;
  }
  float Number() {
    float number = 0;
    if (!(words >> number) || std::abs(number) > 1e6f) throw std::runtime_error("expected a number");
    return number;
  }
  // Braces evaluate from left to right, so "10 20" gives x = 10 and y = 20. Arguments in
  // parentheses would have no such order.
  Vec2 Point() { return {Number(), Number()}; }
  // Optional: when only spaces remain, it is finger 0.
  int Finger() { return (words >> std::ws).eof() ? 0 : int(Number()); }
  /// Names and paths may hold spaces.
  std::string Rest() {
    // Spaces before the name are dropped, those within and after it are kept.
    std::string rest;
    if (!std::getline(words >> std::ws, rest)) throw std::runtime_error("expected a name");
    return rest;
  }

 private:
  std::istringstream words;
};

Json Step(Driver& driver, Arguments& arguments) {
  const float seconds = arguments.Number();
  const std::string mode = arguments.Word();
  // Checked before the game advances, so a mistyped command leaves the clock where it was.
  if (seconds < 0 || (!mode.empty() && mode != "draw"))
    throw std::runtime_error("expected step SECONDS [draw]");
  std::vector<double> times = driver.Step(seconds, !mode.empty());
  std::ranges::sort(times);
  // Taken by rank from the sorted times: of 200 frames, the median is at index 100, p99 at 198 and
  // the maximum at 199. Below 100 frames p99 is the maximum.
  return {{"frame_ms",
           {{"median", times[times.size() / 2]},
            {"p99", times[times.size() * 99 / 100]},
            {"max", times.back()}}}};
}

Json Look(const Driver& driver) {
  // A missing text becomes null, so that a reader can tell it from an empty one.
  const auto orNull = [](const std::optional<std::string>& text) { return text ? Json(*text) : Json(); };
  Json objects = Json::array();
  for (const Sighting& seen : driver.Look()) {
    const Int2 corner = glm::round(seen.rect.min), size = glm::round(seen.rect.Size());
    objects.push_back({{"name", seen.name},
                       {"tag", seen.tag},
                       {"components", seen.components},
                       {"rect", {corner.x, corner.y, size.x, size.y}},
                       {"text", orNull(seen.text)},
                       {"sprite", orNull(seen.sprite)},
                       {"button", seen.button}});
  }
  return {{"scene", Scenes::Active().name},
          {"transition", IsTransitionRunning()},
          {"input_allowed", IsInputAllowed()},
          {"objects", objects}};
}

Json Get(const std::string& key) {
  const auto value = Preferences::Get(key);
  // The visit keeps the stored type: a whole number stays a number and a string stays a string. A
  // key that is not stored gives null.
  return {{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}

// The first four commands answer with data and return at once. The others act on the driver and
// fall through to an empty object, which tells the caller that nothing was thrown.
Json Run(Driver& driver, const std::string& command, Arguments& arguments) {
  if (command == "step") return Step(driver, arguments);
  if (command == "look") return Look(driver);
  if (command == "get") return Get(arguments.Rest());
  if (command == "heard") return {{"sounds", driver.Heard()}};

  if (command == "down" || command == "move") {
    // Read in a statement of its own, so that the point is off the line before the finger is.
    const Vec2 point = arguments.Point();
    command == "down" ? driver.Down(point, arguments.Finger()) : driver.Move(point, arguments.Finger());
  } else if (command == "up") {
    driver.Up(arguments.Finger());
  } else if (command == "tap") {
    driver.Tap(arguments.Rest());
  } else if (command == "key") {
    driver.Key(arguments.Rest());
  } else if (command == "pause" || command == "resume") {
    driver.SetInBackground(command == "pause");
  } else if (command == "shot") {
    // "quit" does nothing here but is let through, so that it gets an answer before Serve ends its
    // loop.
    driver.Shot(arguments.Rest());
  } else if (command != "quit") {
    throw std::runtime_error("unknown command " + command);
  }
  return Json::object();
}

void Serve(Driver& driver) {
  std::string command;
  // `command` lives outside the loop so that the condition can see "quit" before it waits for
  // another line. The end of the input also ends the loop.
  for (std::string line; command != "quit" && std::getline(std::cin, line);) {
    Arguments arguments(line);
    command = arguments.Word();
    Json answer;
    // A command that throws costs only itself: the error becomes its answer and the next line is
    // read. An empty line ends up here too, as an unknown command.
    try {
      answer = Run(driver, command, arguments);
    } catch (const std::exception& error) {
      answer = {{"error", error.what()}};
    }
    // Invalid UTF-8 is replaced, because dump would otherwise throw outside the try and end the
    // program. The flush by endl lets a caller on a pipe read each answer before it sends the next
    // command.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
}

}  // namespace
}  // namespace pelora

// The try spans the whole function, so bad options or a data folder in use, which the Driver's
// constructor reports by throwing, end in Refuse.
int main(int argc, char** argv) try {
  CLI::App app("Plays Pelora without a window, by commands on standard input", "pelora-drive");
  pelora::DriverOptions options;
  AddLaunchOptions(app, options);
  app.add_option("--seed", options.seed, "Of the random numbers");
  app.add_option("--now", options.now, "The calendar at the start")->capture_default_str();
  app.add_option("--set", options.preferences, "A preference to store before the start")
      ->type_name("KEY=VALUE");
  app.add_option("--microphone", options.microphoneFile, "What the microphone hears")->type_name("FILE.wav");
  app.add_flag("--grant", options.grantPermissions, "Grant all permissions");
  // A status means that the program ends here, before any game is started.
  if (const auto status = pelora::ParseCommandLine(app, argc, argv)) return *status;

  pelora::Driver driver(options);
  pelora::Serve(driver);
  return 0;
} catch (const std::exception& error) {
  return pelora::Refuse(error.what());
}
