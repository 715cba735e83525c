// One connection to an SQLite file with the preferences table. Every failure throws a DatabaseError.
#pragma once

#include <chrono>
#include <filesystem>
#include <set>
#include <stdexcept>

#include <sqlite3.h>

#include "engine/preferences.h"
#include "platform/owned.h"

namespace pelora {

struct DatabaseError : std::runtime_error {
  enum class Cause {
    Disk,
    /// The file's content is at fault.
    Damage,
    /// Another program holds the file.
    Lock,
  };
  DatabaseError(const std::string& message, Cause cause) : runtime_error(message), cause(cause) {}
  bool IsDamage() const { return cause == Cause::Damage; }
  Cause cause;
};

class ProgressDatabase {
 public:
  enum class Access {
    /// Commits go to the write-ahead log without waiting for the disk: they outlive the process at once, and
    /// a power cut after the next checkpoint.
    Play,
    /// Waits for the disk.
    Upkeep,
    /// Reads only what has been committed, and first rolls back what a writer that crashed left half done.
    /// Leaves the log as it is.
    Inspect,
    /// Needs no room and no right to write, and sees the log too.
    ReadWithLog,
    /// The main file alone, for when even that fails.
    ReadWithoutLog,
  };

  ProgressDatabase(const std::filesystem::path& file, Access access);

  struct Rows {
    PreferenceStore::Entries entries;
    /// Keys whose values are bytes, which the game never writes: they are left out of `entries`.
    std::set<std::string, std::less<>> bytes;
    /// Read from a table of another shape than the game's.
    bool isForeign = false;
  };

  /// How long a statement waits for another program's lock before it gives up.
  void WaitForLocks(std::chrono::milliseconds longest);
  void CreateTable();
  /// Empty when the table is as `CreateTable` makes it, with nothing that acts on it, or when there is none;
  /// otherwise what differs.
  std::string ForeignShape();
  /// What a table of another shape yields: every row with a value, and of two under one key the later.
  Rows ReadForeign();
  /// Writes and takes it back, to learn whether the game's writes can be made. Throws a DatabaseError for
  /// damage when they cannot, for a reason that lies in the file itself.
  void TryWriting();
  /// Every row, in one snapshot. Throws when the pages do not agree, unless `fault` is there to take the
  /// complaint: then what the table still yields comes back, if it yields every row.
  Rows ReadAll(std::string* fault = nullptr);
  void Write(const PreferenceStore::Changes& changes);
  /// Moves the log into the main file, without holding up a writer.
  void Checkpoint();
  /// The file must not exist.
  void CopyTo(const std::filesystem::path& file);

 private:
  using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

  Statement Prepare(const char* sql);
  /// True when it gave a row.
  bool Step(const Statement& statement);
  /// A key that comes twice is damage too.
  Rows ReadRows();
  void Run(const char* sql);
  void Check(int result);

  Owned<sqlite3, sqlite3_close> connection;
};

}  // namespace pelora
