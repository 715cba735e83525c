// The frame writes to SQLite's log, which costs no more than a write to any file. Whatever waits for the
// disk, checkpoints and backups, is left to a second connection on a thread of its own.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "platform/platform.h"
#include "platform/progress_files.h"

namespace pelora {
namespace {

using namespace std::chrono_literals;
using Access = ProgressDatabase::Access;

constexpr auto kCheckpointEvery = 2s, kBackUpEvery = 30s;
/// How long another program may hold the file: long enough for it to commit, short enough not to hold up the
/// first picture much.
constexpr auto kWaitAtStart = 1500ms, kWaitAtEnd = 1000ms;
/// The one value that is the sum of what was earned and spent, so that two runs' changes to it add up.
constexpr std::string_view kCoins = "PLAYER_COINS";

using Entries = PreferenceStore::Entries;
using Changes = PreferenceStore::Changes;

const Preferences::Value* Find(const Entries& entries, std::string_view key) {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

/// As `==` would say of two values that may be missing, without the throw that one without a kind would meet.
bool Same(const Preferences::Value* one, const Preferences::Value* other) {
  if (!one || !other || one->index() != other->index()) return !one && !other;
  const auto equal = [&]<class Kind>(const Kind* held) { return held && *held == *std::get_if<Kind>(other); };
  return equal(std::get_if<int64_t>(one)) || equal(std::get_if<double>(one)) ||
         equal(std::get_if<std::string>(one));
}

/// Missing coins read as none.
std::optional<int64_t> CoinsIn(const Preferences::Value* value) {
  if (!value) return 0;
  const int64_t* number = std::get_if<int64_t>(value);
  return number ? std::optional(*number) : std::nullopt;
}

/// What the changes of a run that began from `start` come to on a file that has since come to hold `found`,
/// or nothing when they cannot be told apart from what the file holds. A key that the file still holds as
/// it was at the start takes the run's value; the coins take what the run earned and spent; a key that both
/// changed cannot be made one, since a purchase made twice would then be paid twice and owned once.
std::optional<Changes> Rebased(const Changes& changes, const Entries& start, const Entries& found) {
  Changes rebased;
  for (const auto& [key, value] : changes) {
    const Preferences::Value *mine = value ? &*value : nullptr, *before = Find(start, key),
                             *now = Find(found, key);
    if (Same(now, before)) {
      rebased[key] = value;
      continue;
    }
    if (Same(mine, before)) continue;  // Changed and changed back: the file's stays.
    const auto earned = CoinsIn(mine), had = CoinsIn(before), has = CoinsIn(now);
    if (key != kCoins || !mine || !earned || !had || !has) return std::nullopt;
    const int64_t sum = *has + (*earned - *had);
    if (sum < 0 || sum > INT32_MAX) return std::nullopt;
    rebased[key].emplace(sum);
  }
  return rebased;
}

class SqliteStore final : public PreferenceStore {
 public:
  explicit SqliteStore(const std::filesystem::path& folder) : files(folder) {
    std::optional<ProgressDatabase::Rows> rows;
    if (!Open(kWaitAtStart, &rows)) {
      rows = files.Salvage(isHeld);
      start = rows->entries;
    }
    entries = std::move(rows->entries);
    for (const std::string& key : rows->bytes) {
      EngineLog::Warning("{} holds bytes under {}, which the game never writes; they read as nothing",
                         files.main.string(), key);
      copyIsDue = true;
    }
  }

  ~SqliteStore() override {
    if (!database && isHeld && !unsaved.empty()) Open(kWaitAtEnd);
    if (!database) return;
    thread = {};
    database->WaitForLocks(kWaitAtEnd);
    if (!unsaved.empty()) Write({});
    // The connection that closes last folds the log into the file, and that must be the one that syncs.
    database.reset();
    if (backedUp != commits) Attempt([&] { files.BackUp(*upkeep); });
  }

  Entries Load() override { return entries; }

  void Write(const Changes& changes) override {
    for (const auto& [key, value] : changes) {
      value ? void(entries[key] = *value) : void(entries.erase(key));
      unsaved[key] = value;
    }
    // Another program that held the file at the start may have let it go since.
    if (!database && !(isHeld && Open(0ms))) return;
    // What could not be saved goes with the next frame's changes, so the file never holds a frame without
    // those before it.
    if (!Attempt([&] {
          if (copyIsDue) files.KeepCopy(*database);
          copyIsDue = false;
          if (!start) return database->Write(unsaved);
          if (const std::optional<Changes> rebased = Rebased(unsaved, *start, found)) {
            return database->Write(*rebased);
          }
          ReplaceWithWhole();
        }))
      return;
    unsaved.clear();
    const std::scoped_lock lock(mutex);
    ++commits;
    committed.notify_one();
  }

  void KeepCopyBeforeWriting() override { copyIsDue = true; }

 private:
  /// True when progress can be saved from now on. Only the first time reads what is saved.
  bool Open(std::chrono::milliseconds wait, std::optional<ProgressDatabase::Rows>* rows = nullptr) {
    const bool opened = Attempt([&] {
      files.Repair(wait);
      database.emplace(files.main, Access::Play);
      if (rows) *rows = database->ReadAll();
      if (start) found = database->ReadAll().entries;
      upkeep.emplace(files.main, Access::Upkeep);
    });
    if (!opened) {
      database.reset();
      upkeep.reset();
      return false;
    }
    if (std::exchange(isHeld, false)) EngineLog::Info("Progress is saved to {} again", files.main.string());
    thread = std::jthread([this](std::stop_token stop) { KeepUp(stop); });
    return true;
  }

  /// The file has moved on since what this run began from, in a way that the run's changes cannot be
  /// added to: it is kept as it is, and the run's own progress, all of it, takes its place.
  void ReplaceWithWhole() {
    EngineLog::Error(
        "{} holds progress newer than the backup that this game began from, which cannot be "
        "joined with what was played since",
        files.main.string());
    files.KeepCopy(*database);
    Changes whole(entries.begin(), entries.end());
    for (const auto& [key, value] : found) whole.try_emplace(key);
    database->Write(whole);
    start.reset();
  }

  bool Attempt(auto&& work) {
    try {
      work();
      return true;
    } catch (const std::runtime_error& error) {
      if (std::this_thread::get_id() == mainThread) {
        const auto* trouble = dynamic_cast<const DatabaseError*>(&error);
        isHeld = trouble && trouble->cause == DatabaseError::Cause::Lock;
      }
      if (!hasComplained.exchange(true)) {
        EngineLog::Error("Progress cannot be saved to {} ({}); play goes on", files.main.string(),
                         error.what());
      }
      return false;
    }
  }

  void KeepUp(const std::stop_token& stop) {
    std::chrono::steady_clock::time_point backUpDue;
    std::unique_lock lock(mutex);
    for (int64_t seen = 0; committed.wait(lock, stop, [&] { return commits != seen; });) {
      committed.wait_for(lock, stop, kCheckpointEvery, [] { return false; });
      if (stop.stop_requested()) return;
      seen = commits;
      lock.unlock();
      Attempt([&] {
        upkeep->Checkpoint();
        if (std::chrono::steady_clock::now() < backUpDue) return;
        files.BackUp(*upkeep);
        backedUp = seen;
        backUpDue = std::chrono::steady_clock::now() + kBackUpEvery;
      });
      lock.lock();
    }
  }

  ProgressFiles files;
  std::optional<ProgressDatabase> upkeep, database;
  Entries entries;
  Changes unsaved;
  /// What this run began from when the main file could not be read at the start, and what that file held
  /// once it could: each later write is made onto the latter.
  std::optional<Entries> start;
  Entries found;
  std::atomic<bool> hasComplained = false;
  const std::thread::id mainThread = std::this_thread::get_id();
  /// By another program, when saving last failed on the main thread.
  bool isHeld = false;
  /// Something has been found that the game cannot read, and the file is to be kept as it was found.
  bool copyIsDue = false;

  std::mutex mutex;
  std::condition_variable_any committed;
  int64_t commits = 0, backedUp = -1;
  std::jthread thread;
};

}  // namespace

std::shared_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataFolder) {
  return std::make_shared<SqliteStore>(dataFolder);
}

}  // namespace pelora
