/*
 * Runs the game in an invisible window, one frame at a time, with its input, clock and sounds in
 * the caller's hands. The input methods queue an event and then run a frame, so the game has had a
 * frame to answer it when they return. The calendar and the play listener reach the shared Run
 * through `this`, so a driver must stay where it was made. Points are flipped vertically before
 * they are queued.
 */
#include "drive/driver.h"

#include <charconv>
#include <fstream>

#include "data/save_keys.h"
#include "drive/sight.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "frame/audio_manager.h"
#include "platform/platform.h"
#include "services/time_text.h"

namespace pelora {
namespace {

constexpr int kFramesPerSecond = 60;

DateTime ParseDateTime(const std::string& text) {
  if (const std::optional<DateTime> time = ParseTime(text)) return *time;
  throw std::runtime_error("--now: expected a time like \"2026-03-07 09:05:02\"");
}

// The text must be a number to its very end: "12" gives 12, while "12a" and an empty text give
// nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

/// A value is stored as the kind that it looks like, unless its key holds a text or it is in quotes.
PreferenceStore::Changes ParsePreferences(const std::vector<std::string>& assignments) {
  PreferenceStore::Changes changes;
  for (const std::string& assignment : assignments) {
    // The first sign divides, so "a=b=c" stores "b=c" under a. An empty value is accepted, an
    // empty key is not.
    const size_t equals = assignment.find('=');
    if (equals == 0 || equals == assignment.npos) throw std::runtime_error("--set: expected KEY=VALUE");
    const std::string key = assignment.substr(0, equals), text = assignment.substr(equals + 1);
    auto& value = changes[key] = text;
    if (!MemberNamed<STRING_Data>(key)) {
      // The whole number is tried second and so wins: "5" parses as both and is stored as an
      // integer, "5.5" only as a double.
      if (const auto number = ParseNumber<double>(text)) value = *number;
      if (const auto whole = ParseNumber<int64_t>(text)) value = *whole;
    }
    // A quoted "5" is no number to the parser, so it stays the text 5. The size check keeps a lone
    // quotation mark, which both starts and ends with one, as it is.
    if (text.size() > 1 && text.starts_with('"') && text.ends_with('"'))
      value = text.substr(1, text.size() - 2);
  }
  return changes;
}

}  // namespace

struct Driver::Run {
  DateTime start;
  int64_t frames = 0;
  // Where each finger was last, already flipped, so that lifting it needs no point.
  std::map<int, Vec2> fingers;
  std::vector<std::string> heard;
  // Optional, so that it can be made after the platform is complete and torn down before the other
  // members.
  std::optional<Game> game;
};

Driver::Driver(const DriverOptions& options) : run(std::make_unique<Run>()) {
  // Both texts are parsed before the platform and the window are made, so a malformed option
  // throws first.
  run->start = ParseDateTime(options.now);
  const PreferenceStore::Changes preferences = ParsePreferences(options.preferences);
  Platform platform = MakePlatform(options);
  platform.host = MakeWindow(
      {.size = options.size.value_or(Int2(540, 960)), .visible = false, .language = options.language});
  platform.audio = MakeSilentAudioOutput();
  platform.microphone = MakeFileMicrophone(options.microphoneFile);
  platform.cameras = MakeCameraDevices(platform.settings, CameraPace::GameClock);
  // The time follows the frames run, not the wall clock: after 90 frames it is 90 * 1000 / 60 =
  // 1500 milliseconds past the start.
  platform.calendar = [this] {
    return run->start + std::chrono::milliseconds(run->frames * 1000 / kFramesPerSecond);
  };
  platform.seed = options.seed;
  platform.permissionsGranted = options.grantPermissions;
  // Written before the game is made, so that it finds them already stored.
  if (!preferences.empty()) platform.preferences->Write(preferences);
  // Comes last, so that it can replace whatever was set above.
  if (options.adjustPlatform) options.adjustPlatform(platform);

  run->game.emplace(std::move(platform));
  Audio::SetPlayListener([this](std::string_view label) { run->heard.emplace_back(label); });
  if (!options.start) return;
  AudioManager::onSoundLeftOut = [](SoundID id) {
    EngineLog::Error("{} asks for the sound {}, which is not in its set", Scenes::Active().name, NameOf(id));
  };
  StartGame();
}

// Here, and not with the other members: the calendar is still asked while the game is torn down.
Driver::~Driver() { run->game.reset(); }

bool Driver::Frame(float seconds) {
  // Counted first, so that the calendar already shows the new time while the game runs this frame.
  ++run->frames;
  return run->game->Frame(seconds, false);
}

std::vector<double> Driver::Step(float seconds, bool draw) {
  // Rounded to whole frames, but at least one: 0 seconds is 1 frame, 0.25 seconds are 15.
  std::vector<double> milliseconds(size_t(std::max(std::lround(seconds * kFramesPerSecond), 1L)));
  for (double& taken : milliseconds) {
    const auto before = std::chrono::steady_clock::now();
    Frame();
    if (draw) run->game->DrawAndFinish();
    taken = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
  }
  return milliseconds;
}

void Driver::Down(Vec2 point, int finger) {
  Input::Queue({InputEvent::Kind::Down, finger, run->fingers[finger] = Flipped(point)});
  Frame();
}

void Driver::Move(Vec2 point, int finger) {
  Input::Queue({InputEvent::Kind::Move, finger, run->fingers[finger] = Flipped(point)});
  Frame();
}

// The finger should have been put down before, since its last point is where it is lifted.
void Driver::Up(int finger) {
  Input::Queue({InputEvent::Kind::Up, finger, run->fingers[finger]});
  Frame();
}

void Driver::Key(const std::string& name) {
  Input::Queue({.kind = InputEvent::Kind::Key, .text = name});
  // A single character such as 7 also arrives as typed text; a longer name such as Escape is a key
  // alone.
  if (name.size() == 1) Input::Queue({.kind = InputEvent::Kind::Text, .text = name});
  Frame();
}

void Driver::Type(const std::string& text) {
  Input::Queue({.kind = InputEvent::Kind::Text, .text = text});
  Frame();
}

void Driver::TapAt(Vec2 point) {
  Down(point);
  Up();
}

void Driver::Tap(std::string_view name) {
  // Looks once and does not wait, so the thing must already be in sight.
  const std::optional<Sighting> sighting = See(name);
  if (!sighting) throw std::runtime_error(fmt::format("nothing named {} is in sight", name));
  TapAt(VisibleCenter(sighting->rect));
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Down(from);
  // A quarter of a second makes 15 moves of a frame each. The last has step equal to steps and so
  // ends on `to`, where the finger is lifted.
  const int steps = std::max(int(seconds * kFramesPerSecond), 1);
  for (int step = 1; step <= steps; ++step) Move(Lerp(from, to, float(step) / float(steps)));
  Up();
}

void Driver::SetInBackground(bool background) { run->game->SetInBackground(background); }

std::vector<Sighting> Driver::Look() const { return LookFor({}); }

std::optional<Sighting> Driver::See(std::string_view name) const {
  const std::vector<Sighting> all = LookFor(name);
  if (all.empty()) return std::nullopt;
  // Several things may share a name; a button among them is preferred, so that a tap goes to what
  // can be clicked.
  const auto button = std::ranges::find_if(all, &Sighting::button);
  return button != all.end() ? *button : all.front();
}

// Empties the list as it hands it over, so a sound is reported once.
std::vector<std::string> Driver::Heard() { return std::exchange(run->heard, {}); }

void Driver::Shot(const std::filesystem::path& file) {
  const std::string png = GetPlatform().images->EncodePng(Screen::Capture());
  // The flush is part of the condition, so that an error that shows only when the buffer is
  // written out also throws.
  if (png.empty() || !(std::ofstream(file, std::ios::binary) << png << std::flush)) {
    throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
  }
}

Vec2 Driver::Flipped(Vec2 point) { return {point.x, Screen::Height() - point.y}; }

}  // namespace pelora
