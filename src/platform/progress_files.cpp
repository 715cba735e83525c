#include "platform/progress_files.h"

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace pelora {
namespace {

namespace fs = std::filesystem;
using Access = ProgressDatabase::Access;

fs::path Suffixed(fs::path file, std::string_view suffix) { return file += suffix; }

using Rows = ProgressDatabase::Rows;

/// Why the game cannot use what is under that name, if anything is there: a file, or a link to one, that it
/// may read. Nothing is opened, so that a pipe cannot hold the game up.
std::optional<std::string> Unfit(const fs::path& file) {
  struct stat found {};
  if (lstat(file.c_str(), &found) != 0) return std::nullopt;
  if (stat(file.c_str(), &found) != 0)
    return fmt::format("it cannot be looked into: {}", std::strerror(errno));
  if (S_ISDIR(found.st_mode)) return "it is a folder";
  if (!S_ISREG(found.st_mode)) return "it is not a plain file";
  if (access(file.c_str(), R_OK) != 0) return "the game may not read it";
  return std::nullopt;
}

Rows ReadOnly(const fs::path& file) {
  if (const auto unfit = Unfit(file)) throw DatabaseError(*unfit, DatabaseError::Cause::Damage);
  const bool hasLog = fs::exists(Suffixed(file, "-wal"));
  ProgressDatabase database(file, hasLog ? Access::ReadWithLog : Access::ReadWithoutLog);
  return database.ForeignShape().empty() ? database.ReadAll() : database.ReadForeign();
}

fs::path FreeDamagedName(const fs::path& file) {
  fs::path name;
  // A link that leads nowhere is something set aside too.
  for (int number = 1; name.empty() || fs::exists(fs::symlink_status(name)); ++number) {
    name = Suffixed(file, fmt::format(".damaged-{}", number));
  }
  return name;
}

/// Gives the file a name that is still free, and its log too.
fs::path SetAside(const fs::path& file, std::string_view fault) {
  fs::path aside = FreeDamagedName(file);
  fs::rename(file, aside);
  if (fs::exists(Suffixed(file, "-wal"))) fs::rename(Suffixed(file, "-wal"), Suffixed(aside, "-wal"));
  EngineLog::Error("{} is damaged ({}) and was set aside as {}", file.string(), fault,
                   aside.filename().string());
  return aside;
}

/// The rows of a file that is there and sound. A damaged one is set aside.
std::optional<Rows> ReadIfSound(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  try {
    return ReadOnly(file);
  } catch (const DatabaseError& error) {
    if (!error.IsDamage()) throw;
    SetAside(file, error.what());
    return std::nullopt;
  }
}

int KeysMissing(const Rows& rows, const Rows& from) {
  const auto missing = [&](const std::string& key) {
    return !rows.entries.contains(key) && !rows.bytes.contains(key);
  };
  return int(std::ranges::count_if(from.entries, [&](const auto& entry) { return missing(entry.first); }) +
             std::ranges::count_if(from.bytes, missing));
}

/// Has `write` make a draft that then takes the file's name, so that the file is never seen half made.
void Replace(const fs::path& file, auto&& write) {
  const fs::path draft = Suffixed(file, ".new");
  fs::remove(draft);
  write(draft);
  fs::rename(draft, file);
}

void SyncToDisk(const fs::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  const int error = fsync(descriptor) == 0 ? 0 : errno;
  close(descriptor);
  if (error != 0) throw std::system_error(error, std::generic_category(), file.string());
}

/// Throws damage when the game's writes cannot be made to the file. Another program that holds it now says
/// nothing about that, and is not waited for.
void TryWriting(const fs::path& file) {
  try {
    ProgressDatabase trial(file, Access::Upkeep);
    trial.WaitForLocks(std::chrono::milliseconds(0));
    trial.TryWriting();
  } catch (const DatabaseError& error) {
    if (error.cause != DatabaseError::Cause::Lock) throw;
  }
}

/// A file of the game's own shape that holds those entries.
void WriteAfresh(const fs::path& file, const PreferenceStore::Entries& entries) {
  Replace(file, [&](const fs::path& draft) {
    {
      ProgressDatabase rebuilt(draft, Access::Play);
      rebuilt.CreateTable();
      rebuilt.Write({entries.begin(), entries.end()});
    }
    SyncToDisk(draft);
  });
}

}  // namespace

ProgressFiles::ProgressFiles(const fs::path& folder)
    : main(folder / "progress.db"), backup(folder / "progress.backup.db") {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  // A lock on the folder itself needs no right to write, and ends with the process however that ends.
  folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderLock >= 0 && flock(folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(folderLock);
    throw std::runtime_error(fmt::format(
        "Pelora is already running with the data folder {}; close that copy first", folder.string()));
  }
}

ProgressFiles::~ProgressFiles() {
  if (folderLock >= 0) close(folderLock);
}

void ProgressFiles::Repair(std::chrono::milliseconds wait) const {
  // In a folder that the game may not write, nothing can be set aside or written: what is there is read.
  const bool mayWrite = access(main.parent_path().c_str(), W_OK) == 0;
  std::string fault;
  std::optional<Rows> yielded;
  if (const std::optional<std::string> unfit = Unfit(main)) {
    if (!mayWrite) throw std::runtime_error(fmt::format("{}: {}", main.string(), *unfit));
    fault = *unfit;
  } else if (fs::exists(main)) {
    // Whether the game can write it its way is found out now, before anything is played that would be lost.
    try {
      ProgressDatabase inspector(main, Access::Inspect);
      inspector.WaitForLocks(wait);
      fault = inspector.ForeignShape();
      if (!fault.empty()) {
        yielded = inspector.ReadForeign();
      } else {
        yielded = inspector.ReadAll(&fault);
        if (fault.empty() && mayWrite) TryWriting(main);
        if (fault.empty()) return;
      }
    } catch (const DatabaseError& error) {
      if (!error.IsDamage()) throw;
      fault = error.what();
    }
  }
  const fs::path aside = fault.empty() ? fs::path() : SetAside(main, fault);
  // A log without its file would be played into the new one, and the index of the log, which another user may
  // own, would keep the new one from being written.
  fs::remove(Suffixed(main, "-wal"));
  fs::remove(Suffixed(main, "-shm"));

  // The game never deletes a key, so a damaged file that lacks one that the backup has has lost rows.
  // Otherwise it is at least as new as the backup, which can be half a minute behind.
  const std::optional<Rows> saved = ReadIfSound(backup);
  if (yielded) {
    const int missing = saved ? KeysMissing(*yielded, *saved) : 0;
    if (missing == 0) {
      WriteAfresh(main, yielded->entries);
      EngineLog::Warning("The saved game was rebuilt from the {} entries that {} still yields",
                         yielded->entries.size(), aside.filename().string());
      return;
    }
    EngineLog::Warning("{} still yields its rows, but lacks {} of the keys that the backup holds",
                       aside.filename().string(), missing);
  }
  if (saved) {
    saved->isForeign ? WriteAfresh(main, saved->entries)
                     : Replace(main, [&](const fs::path& draft) { fs::copy_file(backup, draft); });
    EngineLog::Warning("The saved game was restored from {}", backup.string());
  } else {
    Replace(main, [](const fs::path& draft) { ProgressDatabase(draft, Access::Play).CreateTable(); });
  }
}

Rows ProgressFiles::Salvage(bool mainIsHeld) const {
  std::error_code noJournal;
  const bool isHalfDone = fs::file_size(Suffixed(main, "-journal"), noJournal) > 0 && !noJournal;
  for (const fs::path& file : {main, backup}) {
    if (file == main && (mainIsHeld || isHalfDone)) continue;
    try {
      return ReadOnly(file);
    } catch (const std::runtime_error&) {
      // The caller has already logged what is wrong with the folder.
    }
  }
  return {};
}

void ProgressFiles::BackUp(ProgressDatabase& database) const {
  Replace(backup, [&](const fs::path& draft) {
    database.CopyTo(draft);
    SyncToDisk(draft);
  });
}

void ProgressFiles::KeepCopy(ProgressDatabase& database) const {
  const fs::path copy = FreeDamagedName(main);
  database.CopyTo(copy);
  EngineLog::Warning("{} was copied as it was found to {}", main.string(), copy.filename().string());
}

}  // namespace pelora
