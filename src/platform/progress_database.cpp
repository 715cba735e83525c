/*
 * Keeps preferences as rows of key and value in an SQLite file, and turns SQLite's failures into
 * DatabaseError with a cause that callers can act on. The constructor opens the file in the way
 * that its Access asks for. Nearly all later work goes through Prepare, Step and Run, whose
 * results pass through Check, which throws. ReadAll and Write each run in one transaction and roll
 * it back on a DatabaseError, while ReadForeign and ForeignShape deal with tables of another
 * making.
 */
#include "platform/progress_database.h"

#include <fmt/format.h>

namespace pelora {
namespace {

std::string UriOf(const std::filesystem::path& file, std::string_view query) {
  std::string uri = "file://";
  for (const char letter : std::filesystem::absolute(file).string()) {
    uri += letter == '%' || letter == '?' || letter == '#' ? fmt::format("%{:02x}", int(letter))
                                                           : std::string{letter};
  }
  return fmt::format("{}?{}", uri, query);
}

std::string TextOf(sqlite3_stmt* row, int column) {
  // The text is fetched before its size, since fetching may convert the value and change its
  // length. Taking the size from SQLite keeps text with zero bytes whole.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

void Bind(sqlite3_stmt* statement, int index, int64_t value) { sqlite3_bind_int64(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, double value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  // SQLITE_STATIC makes no copy, so the string must outlive the steps that use it. Write binds
  // from `changes`, and CopyTo declares its string before the statement.
  sqlite3_bind_text(statement, index, value.data(), int(value.size()), SQLITE_STATIC);
}

/// The row's value under `key`, in its kind.
void Put(ProgressDatabase::Rows& rows, std::string key, sqlite3_stmt* row) {
  // The column has no declared type, so SQLite stores a value in the kind it was bound as, and a
  // whole double comes back as a double. A blob has no kind here, and just its key is noted.
  switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER: rows.entries[key] = int64_t(sqlite3_column_int64(row, 1)); break;
    case SQLITE_FLOAT: rows.entries[key] = sqlite3_column_double(row, 1); break;
    case SQLITE_TEXT: rows.entries[key] = TextOf(row, 1); break;
    default: rows.bytes.insert(std::move(key));
  }
}

DatabaseError::Cause CauseOf(int result) {
  using enum DatabaseError::Cause;
  // Our statements are sound, so a plain error means that the table is not there as we made it.
  const int kind = result & 0xff;
  return kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB || kind == SQLITE_ERROR ? Damage
         : kind == SQLITE_BUSY || kind == SQLITE_LOCKED                          ? Lock
                                                                                 : Disk;
}

}  // namespace

ProgressDatabase::ProgressDatabase(const std::filesystem::path& file, Access access) {
  struct Way {
    const char *query, *setUp;
  };
  // In the order of Access. Reading takes no locks, which the lock on the data folder makes safe.
  constexpr Way kWays[] = {
      {"mode=rwc", "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0"},
      {"mode=rw", "PRAGMA synchronous=FULL; PRAGMA busy_timeout=1000; PRAGMA schema_version"},
      {"mode=rw", "PRAGMA query_only=1"},
      {"mode=ro&vfs=unix-none", "PRAGMA locking_mode=EXCLUSIVE"},
      {"mode=ro&immutable=1", ""},
  };
  const Way& way = kWays[int(access)];
  sqlite3* opened = nullptr;
  // The flags are the widest that any way needs; `mode` in the query narrows them.
  const int result = sqlite3_open_v2(UriOf(file, way.query).c_str(), &opened,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  // Owned before the check, because SQLite gives a handle even when opening fails: Check reads the
  // message from it, and it must still be closed.
  connection.reset(opened);
  Check(result);
  // A damaged file is set aside as it was found, log and all.
  if (access == Access::Inspect) sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Run(way.setUp);
}

void ProgressDatabase::WaitForLocks(std::chrono::milliseconds longest) {
  sqlite3_busy_timeout(connection.get(), int(longest.count()));
}

void ProgressDatabase::CreateTable() {
  // ForeignShape compares this text letter for letter, without IF NOT EXISTS, which SQLite drops
  // when it stores it. Change both together.
  Run("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
}

std::string ProgressDatabase::ForeignShape() {
  // SQLite keeps the statement that made each table, index, view and trigger, as it was given.
  const Statement shape = Prepare(
      "SELECT group_concat(type, ', ') FROM sqlite_schema"
      " WHERE (name = 'preferences' COLLATE NOCASE OR tbl_name = 'preferences' COLLATE NOCASE)"
      "   AND NOT (type = 'table' AND sql = 'CREATE TABLE preferences(key TEXT PRIMARY KEY, value)')"
      "   AND name NOT GLOB 'sqlite_autoindex_preferences_*'");
  // An aggregate gives one row even when nothing matches; its NULL then reads as empty text,
  // meaning that the shape is ours.
  Step(shape);
  const std::string others = TextOf(shape.get(), 0);
  return others.empty() ? ""
                        : fmt::format("its preferences are not kept as the game keeps them ({})", others);
}

ProgressDatabase::Rows ProgressDatabase::ReadForeign() {
  Rows found{.isForeign = true};
  Statement rows;
  try {
    rows = Prepare("SELECT key, value FROM preferences WHERE value IS NOT NULL ORDER BY rowid");
  } catch (const DatabaseError&) {
    rows = Prepare("SELECT key, value FROM preferences WHERE value IS NOT NULL");  // A view has no rowid.
  }
  while (Step(rows)) {
    std::string key = TextOf(rows.get(), 0);
    // The last row of a key wins, whatever its kind: a number followed by a blob leaves the key in
    // `bytes` alone.
    found.entries.erase(key);
    found.bytes.erase(key);
    Put(found, std::move(key), rows.get());
  }
  return found;
}

void ProgressDatabase::TryWriting() {
  // A real insert meets whatever constraints and triggers the table has, and is then undone.
  // ROLLBACK TO leaves the savepoint open, so RELEASE has to end it.
  const int result = sqlite3_exec(connection.get(),
                                  "SAVEPOINT try; INSERT INTO preferences VALUES('', 0)"
                                  " ON CONFLICT DO UPDATE SET value = value; ROLLBACK TO try",
                                  nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) return Run("RELEASE try");
  // Taken before the ROLLBACK, which would replace the message.
  const std::string message = sqlite3_errmsg(connection.get());
  sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  const int kind = result & 0xff;
  // CauseOf would call these Disk. Here they count as Damage, since the file itself refuses the
  // write.
  if (kind == SQLITE_READONLY || kind == SQLITE_CONSTRAINT || kind == SQLITE_PERM || kind == SQLITE_AUTH) {
    throw DatabaseError(fmt::format("it cannot be written: {}", message), DatabaseError::Cause::Damage);
  }
  throw DatabaseError(message, CauseOf(result));
}

ProgressDatabase::Rows ProgressDatabase::ReadRows() {
  Rows found;
  const Statement rows = Prepare("SELECT key, value FROM preferences WHERE value IS NOT NULL");
  while (Step(rows)) {
    std::string key = TextOf(rows.get(), 0);
    if (found.entries.contains(key) || found.bytes.contains(key)) {
      // ReadForeign settles such keys by order; here they mean that the table cannot be relied on.
      throw DatabaseError("a key is there twice", DatabaseError::Cause::Damage);
    }
    Put(found, std::move(key), rows.get());
  }
  return found;
}

ProgressDatabase::Rows ProgressDatabase::ReadAll(std::string* fault) {
  // One transaction, so that the check and the rows see the same state even if another connection
  // commits in between.
  Run("BEGIN");
  try {
    if (const Statement check = Prepare("PRAGMA integrity_check(1)");
        Step(check) && TextOf(check.get(), 0) != "ok") {
      constexpr const char* kFault = "its pages do not agree";
      // With `fault` given, the finding is noted and the rows are still read, as far as they can
      // be.
      if (!fault) throw DatabaseError(kFault, DatabaseError::Cause::Damage);
      *fault = kFault;
    }
    Rows rows = ReadRows();
    Run("COMMIT");
    return rows;
  } catch (const DatabaseError&) {
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void ProgressDatabase::Write(const PreferenceStore::Changes& changes) {
  // IMMEDIATE takes the write lock at the start, so a busy file fails here, before any change and
  // with nothing to roll back.
  Run("BEGIN IMMEDIATE");
  try {
    const Statement put =
        Prepare("INSERT INTO preferences VALUES(?1, ?2) ON CONFLICT DO UPDATE SET value = ?2");
    const Statement remove = Prepare("DELETE FROM preferences WHERE key = ?1");
    for (const auto& [key, value] : changes) {
      const Statement& statement = value ? put : remove;
      Bind(statement.get(), 1, key);
      if (value) std::visit([&](const auto& held) { Bind(statement.get(), 2, held); }, *value);
      Step(statement);
      // A statement that has been stepped takes no new bindings until it is reset, and both are
      // used again for later keys.
      sqlite3_reset(statement.get());
    }
    Run("COMMIT");
  } catch (const DatabaseError&) {
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// PASSIVE waits for no reader or writer; pages it cannot move yet stay in the log for a later
// call.
void ProgressDatabase::Checkpoint() { Run("PRAGMA wal_checkpoint(PASSIVE)"); }

void ProgressDatabase::CopyTo(const std::filesystem::path& file) {
  const std::string uri = UriOf(file, "mode=rwc");
  // It fails if the target already holds anything, or inside a transaction.
  const Statement copy = Prepare("VACUUM INTO ?1");
  Bind(copy.get(), 1, uri);
  Step(copy);
}

ProgressDatabase::Statement ProgressDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  // On failure SQLite leaves the statement null, so a throw here leaks nothing. Just the first
  // statement in `sql` is compiled; several at once go through Run.
  Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool ProgressDatabase::Step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  Check(result);
  return result == SQLITE_ROW;
}

void ProgressDatabase::Run(const char* sql) {
  Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

void ProgressDatabase::Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // The message belongs to the connection's latest call, so a result must be checked before
  // another call is made.
  throw DatabaseError(sqlite3_errmsg(connection.get()), CauseOf(result));
}

}  // namespace pelora
