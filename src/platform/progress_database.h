// One connection to an SQLite file with the preferences table. Every failure throws a DatabaseError.
#pragma once

#include <filesystem>
#include <stdexcept>

#include <sqlite3.h>

#include "engine/preferences.h"
#include "platform/owned.h"

namespace pelora {

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& message, bool isDamage) : runtime_error(message), isDamage(isDamage) {}
  /// The file's content is at fault, rather than the disk.
  bool isDamage;
};

class ProgressDatabase {
 public:
  enum class Access {
    /// Commits go to the write-ahead log without waiting for the disk: they outlive the process at once, and
    /// a power cut after the next checkpoint.
    Play,
    /// Waits for the disk.
    Upkeep,
    /// Needs no room and no right to write, and sees the log too.
    ReadWithLog,
    /// The main file alone, for when even that fails.
    ReadWithoutLog,
  };

  ProgressDatabase(const std::filesystem::path& file, Access access);

  void CreateTable();
  /// Checks the whole file on the way.
  PreferenceStore::Entries ReadAll();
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
  void Run(const char* sql);
  void Check(int result);

  Owned<sqlite3, sqlite3_close> connection;
};

}  // namespace pelora
