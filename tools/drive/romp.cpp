/*
 * Lets a toddler loose on one scene and gathers what goes wrong. Run derives the save, the screen,
 * the language and the permissions from the seed, then starts a game whose store is an Auditor.
 * LetPlay alternates between the toddler and a guide who fetches it back. Auditor and LetPlay
 * report into the same Outcome, and its first fault ends the play. Logged errors are gathered
 * apart and join the faults only at the end.
 */
#include "drive/romp.h"

#include <climits>
#include <numeric>

#include "app/scene_table.h"
#include "drive/flow.h"
#include "drive/guide.h"
#include "drive/nonsense.h"
#include "drive/temporary_folder.h"
#include "drive/toddler.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "frame/pet_hooks.h"
#include "frame/save_manager.h"

namespace pelora {
namespace {

constexpr Int2 kScreens[] = {{270, 480}, {240, 540}, {384, 512}};
constexpr const char* kLanguages[] = {"en", "es", "de", "fr", "it", "pt", "ja"};
// How many events the toddler may spend outside the scene before the guide steps in.
constexpr int kEventsAstray = 150;
/// In seconds; more than any animation and the toddler's longest wait together.
constexpr double kLongestDeafness = 60;

/// What the photo booth is meant to say when it may not use the camera.
constexpr std::string_view kExpectedErrors[] = {"Error: User has no permission",
                                                "Error: CameraNames is null"};

/// Coins there also buy a meal, which is not saved.
constexpr std::string_view kSellsMeals = "Kitchen";

/// Stands in for the store, and judges each transaction as if the process were killed right after it.
class Auditor final : public PreferenceStore {
 public:
  Auditor(Entries entries, Romp::Outcome& outcome) : saved(std::move(entries)), outcome(outcome) {
    if (const auto* stored = std::get_if<int64_t>(&saved["PLAYER_COINS"])) {
      // Brings the opening balance into the range of an int: a stored -7 counts as 0 and INT64_MAX
      // as 2147483647. A value of another type leaves it at 0.
      coins = std::clamp<int64_t>(*stored, 0, INT_MAX);
    }
  }

  Entries Load() override { return saved; }

  void Write(const Changes& changes) override {
    // Only this transaction is searched. An item saved in a later one does not count, since a kill
    // in between would lose it.
    bool unlocks = false;
    for (const auto& [key, value] : changes) {
      unlocks |= key.ends_with("_PURCHASED") && value == Preferences::Value(int64_t(1));
      unlocks |= key.starts_with("SLOT_");  // A seed is paid for at each planting.
    }
    const auto written = changes.find("PLAYER_COINS");
    if (written == changes.end()) return;
    const int64_t balance = std::get<int64_t>(written->second.value());
    // With 60 coins before and 45 now, the change is -15: 15 is added to `spent`, and 45 is what
    // the next write is compared with.
    const int64_t change = balance - std::exchange(coins, balance);
    (change > 0 ? outcome.earned : outcome.spent) += std::abs(change);
    if (change < 0 && !unlocks && Scenes::Active().name != kSellsMeals) {
      outcome.faults.insert("Coins were taken without an item in " + Scenes::Active().name);
    }
  }

 private:
  // What the game loads at its start; writes are judged but not stored here.
  Entries saved;
  int64_t coins = 0;
  Romp::Outcome& outcome;
};

// Even seeds are rich and odd ones hold 0 to 59 coins. The next bit decides about progress: seeds
// 0 and 1 have coins alone, 2 and 3 have levels, records and flags as well.
PreferenceStore::Entries SoundSave(uint64_t seed, RandomStream& random) {
  const auto below = [&](uint64_t end) { return int64_t(random.Next() % end); };
  PreferenceStore::Entries saved{{"PLAYER_COINS", seed % 2 == 0 ? 20000 : below(60)}};
  if (seed % 4 < 2) return saved;
  saved.insert({{"PLAYER_EXPERIENCE", below(300)},
                {"CUPCAKES_LEVEL", below(40)},
                {"SHEEP_RECORD_METERS", below(300)},
                {"TidyUpTutorialShown", 1},
                {"TimesWon", below(20)},
                {"CurrentLevelMilestoneIndex", below(5)}});
  for (const std::string_view flag : NamesOf<BOOL_Data>()) {
    if (flag.starts_with("HAND_")) saved.emplace(flag, 1);
  }
  return saved;
}

/// Two seconds of a buzz, as a WAV file of 8 bits at 8000 Hz.
std::string Babble() {
  using namespace std::string_literals;
  // The suffix keeps the zero bytes, at the first of which a plain literal would end. The header
  // states the length of the data, so it must change along with the number of samples.
  std::string file =
      "RIFF\xa4\x3e\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x80\x3e\0\0"s;
  // The cast wraps round at 256, which makes a sawtooth of about 28 samples, or some 281 Hz.
  for (int sample = 0; sample < 16000; ++sample) file += char(sample * 9);
  return file;
}

void LetPlay(const Romp& romp, Driver& driver, Toddler& toddler, Romp::Outcome& outcome) {
  Guide guide(driver);
  double lastAnswered = 0;
  for (int64_t lastAtHome = 0; outcome.events < romp.events && outcome.faults.empty();) {
    toddler.Play();
    if (Scenes::Active().name == romp.scene) {
      // Credits the whole turn to the scene in which it ended. `outcome.events` still holds the
      // count from before the turn, so it must be updated only after this.
      outcome.eventsInScene += toddler.Events() - outcome.events;
      lastAtHome = toddler.Events();
    } else if (toddler.Events() - lastAtHome > kEventsAstray && Guide::KnowsTheWayTo(romp.scene)) {
      guide.Visit(romp.scene);
      // Starts the count afresh, or the guide would be called again on the next stray turn.
      lastAtHome = toddler.Events();
    }
    outcome.events = toddler.Events();
    // A shut gate is excused while an overlay shows, the clock is paused or the start-up runs.
    // Only deafness without such a reason adds up.
    if (IsInputAllowed() || petHooks->OverlayIsShowing() || Time::IsPaused() ||
        Scenes::Active().name == "Splash")
      lastAnswered = Time::Now();
    if (Time::Now() > lastAnswered + kLongestDeafness)
      outcome.faults.insert("The input gate stays shut in " + Scenes::Active().name);
    if (SaveManager::instance && SaveManager::CurrentCoins() < 0) outcome.faults.insert("A negative balance");
  }
  // Also done after a fault, and itself a test: it throws when there is no way back to the
  // entrance.
  guide.GoHome();
  if (Time::Scale() != 1) outcome.faults.insert("The entrance has inherited a stopped clock");
}

}  // namespace

Romp::Outcome Romp::Run(const std::filesystem::path& shot) const {
  Outcome outcome;
  // The seed sits above the sum of the name's characters, so that scenes with the same seed can
  // differ: "ab" with seed 1 starts from 65536 + 97 + 98 = 65731. The order of the draws below is
  // part of what a seed means, so a new draw in between changes the later ones.
  RandomStream random(std::accumulate(scene.begin(), scene.end(), seed << 16));
  const TemporaryFolder folder;
  const auto auditor =
      std::make_shared<Auditor>(nonsense ? NonsenseSave(seed) : SoundSave(seed, random), outcome);

  // The calendar below refers to this, so it must outlive the driver.
  std::chrono::seconds timeAway{0};
  DriverOptions options;
  options.scene = scene;
  options.dataDir = folder.path;
  options.settingsFile = folder.Write("settings.json", R"({"camera": "videotestsrc"})");
  options.size = kScreens[random.Next() % std::size(kScreens)];
  options.language = kLanguages[random.Next() % std::size(kLanguages)];
  options.microphoneFile = folder.Write("babble.wav", Babble());
  // Refused in about three of ten runs, which is when the expected errors can come up.
  options.grantPermissions = random.Value() < 0.7f;
  options.seed = seed;
  options.adjustPlatform = [&](Platform& platform) {
    platform.preferences = auditor;
    // The capture copies the old calendar before the assignment replaces it; without the copy the
    // new one would call itself.
    platform.calendar = [&timeAway, now = platform.calendar] { return now() + timeAway; };
  };

  std::set<std::string> errors;
  // Set before the driver exists, so that errors during the start count too.
  EngineLog::SetSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error && std::ranges::count(kExpectedErrors, line) == 0) errors.emplace(line);
  });
  {
    // The inner block destroys the game before the sink is removed, so errors from its shutdown
    // are still gathered.
    Driver driver(options);
    Toddler toddler(driver, random.Next());
    toddler.onTimeAway = [&](std::chrono::seconds time) { timeAway += time; };
    Guard("the romp", [&] { LetPlay(*this, driver, toddler, outcome); });
    // Removed before the next line, so that this message alone does not cause a picture.
    if (nonsense) errors.erase("Error: Error parsing dateTime in SetSlotState");
    if (!shot.empty() && !(errors.empty() && outcome.faults.empty())) driver.Shot(shot);
  }
  EngineLog::SetSink({});
  outcome.faults.merge(errors);
  return outcome;
}

// Names everything that Run reads from the romp, so that a failure can be played again.
std::string Romp::Command() const {
  return fmt::format("pelora-toddler --scene {} --seed {} --events {}{}", scene, seed, events,
                     nonsense ? " --nonsense" : "");
}

std::vector<std::string> PlayableScenes() {
  std::vector<std::string> scenes;
  for (const SceneEntry& entry : SceneTable()) {
    if (entry.name != "Core") scenes.emplace_back(entry.name);
  }
  return scenes;
}

}  // namespace pelora
