// The frame writes to SQLite's log, which costs no more than a write to any file. Whatever waits for the
// disk, checkpoints and backups, is left to a second connection on a thread of its own.
#include <atomic>
#include <condition_variable>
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

class SqliteStore final : public PreferenceStore {
 public:
  explicit SqliteStore(const std::filesystem::path& folder) : files(folder) {
    const bool opened = Attempt([&] {
      files.Repair();
      database.emplace(files.main, Access::Play);
      entries = database->ReadAll();
      upkeep.emplace(files.main, Access::Upkeep);
    });
    if (opened) {
      thread = std::jthread([this](std::stop_token stop) { KeepUp(stop); });
    } else {
      database.reset();
      entries = files.Salvage();
    }
  }

  ~SqliteStore() override {
    if (!database) return;
    thread = {};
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
    // What could not be saved goes with the next frame's changes, so the file never holds a frame without
    // those before it.
    if (!database || !Attempt([&] { database->Write(unsaved); })) return;
    unsaved.clear();
    const std::scoped_lock lock(mutex);
    ++commits;
    committed.notify_one();
  }

 private:
  bool Attempt(auto&& work) {
    try {
      work();
      return true;
    } catch (const std::runtime_error& error) {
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
  std::atomic<bool> hasComplained = false;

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
