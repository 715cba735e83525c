/*
 * Tests the store that keeps the player's progress in an SQLite file, progress.db, with a backup
 * beside it, through crashes, damage, a full disk, missing rights and other programs. The usual
 * course is to save, harm or lock the file, open the store anew, and compare what Load() gives,
 * which files were set aside and what was logged. One store at a time may have a folder, so each
 * must be closed before the next opens. Whatever changes the user, caps file sizes or gets killed
 * happens in a child process, which leaves the test's own process as it was.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "machine_test.h"
#include "platform/progress_database.h"
#include "support/other_program.h"

namespace pelora {
namespace {

namespace fs = std::filesystem;
using Entries = PreferenceStore::Entries;

class PreferenceStoreTest : public MachineTest {
 protected:
  // The store is a temporary, closed at the end of the statement, so the folder is free again on
  // return. By then the backup holds the value too, which the tests of damage build on.
  void Save(int coins) { OpenPreferenceStore(folder)->Write({{"coins", coins}}); }
  Entries Reopened() { return OpenPreferenceStore(folder)->Load(); }

  /// Runs `work` in a process of its own that never cleans up, and answers how that ended.
  static int InChild(const std::function<void()>& work) {
    // Text still in the buffer would be copied by fork and printed by both processes.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      work();
      std::fflush(stdout);
      // Ends without destructors or exit handlers. A failed expectation stays in the child's
      // memory, so it reaches the parent only as exit status 1, and callers have to compare the
      // status with 0.
      _exit(HasFailure());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

  void SaveAndGetKilled(int coins) {
    InChild([&] {
      const auto store = OpenPreferenceStore(folder);
      store->Write({{"coins", coins}});
      // The store is still open and cannot tidy up, so the value stays in SQLite's write-ahead
      // log.
      raise(SIGKILL);
    });
  }

  const fs::path file = folder / "progress.db";
};

TEST_F(PreferenceStoreTest, KeepsEachKindOfValueInAFolderOfAnyName) {
  // The signs %, ? and # have a meaning in an SQLite URI, so an unescaped path would open another
  // file. Neither folder exists yet: the store makes them.
  const fs::path odd = folder / "new 100%?#" / "pelora";
  // Values that would change if their kind were lost: a number beyond 32 bits, 2.0 that must not
  // become a whole 2, and "12" that must stay text. The key with a quote would break SQL put
  // together from strings.
  const Entries entries{
      {"big", int64_t(1) << 40}, {"real", 2.0}, {"text", "12"}, {"'); --", "Niña\n"}, {"empty", ""}};
  {
    const auto store = OpenPreferenceStore(odd);
    store->Write({entries.begin(), entries.end()});
    store->Write({{"gone", 1}});
    // An empty optional deletes the key, so `gone` is missing from what is loaded.
    store->Write({{"gone", std::nullopt}});
    EXPECT_EQ(store->Load(), entries);
  }
  EXPECT_TRUE(fs::exists(odd / "progress.db"));
  EXPECT_EQ(OpenPreferenceStore(odd)->Load(), entries);
  // Not one line: a plain save and load has nothing to report.
  EXPECT_EQ(LinesWith(""), 0);
}

TEST_F(PreferenceStoreTest, AKilledGameKeepsEveryFinishedFrameAndNoHalfOne) {
  for (const int lastFrameSeen : {1, 40, 300}) {
    int frames[2];
    ASSERT_EQ(pipe(frames), 0);
    const pid_t game = fork();
    if (game == 0) {
      const auto store = OpenPreferenceStore(folder);
      for (int frame = 1;; ++frame) {
        // One frame writes `coins` and `toys` as opposites, with 9000 bytes between them, more
        // than two pages of 4096. If half a frame were kept, the two would no longer match.
        store->Write(
            {{"coins", -frame}, {"padding", std::string(9000, char('a' + frame % 26))}, {"toys", frame}});
        if (write(frames[1], &frame, sizeof frame) < 0) _exit(1);
      }
    }
    // While this process holds the writing end too, read would never see the end of the pipe and
    // the loop below would hang.
    close(frames[1]);
    int finished = 0;
    while (read(frames[0], &finished, sizeof finished) > 0) {
      // The game may have written more frames before the signal arrives. Reading goes on until the
      // pipe is empty, so `finished` ends as the last frame reported.
      if (finished == lastFrameSeen) kill(game, SIGKILL);
    }
    close(frames[0]);
    waitpid(game, nullptr, 0);

    const Entries saved = Reopened();
    const int64_t toys = std::get<int64_t>(saved.at("toys"));
    // One more is right too: the game can die after the frame is saved and before its number goes
    // into the pipe.
    EXPECT_TRUE(toys == finished || toys == finished + 1) << toys << " after " << finished;
    EXPECT_EQ(std::get<int64_t>(saved.at("coins")), -toys);
  }
  EXPECT_EQ(LinesWith(""), 0);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndTheBackupUsed) {
  // No database at all, an empty file, one cut in half, one whose second page is overwritten, and
  // one with a single letter of a key changed, so that table and index disagree.
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes = "This is no database, though it is long enough to be read as one."; },
      [](std::string& bytes) { bytes.clear(); },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes.replace(4096, 4096, 4096, '\xff'); },
      [](std::string& bytes) { bytes[bytes.find("coins")] = 'k'; },
  };
  int number = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(++number);
    // Closing brings the backup up to `number` before the file is damaged, so nothing is lost.
    // Folder and log are kept between rounds, which is why the files set aside and the lines
    // logged count up together.
    Save(number);
    std::string bytes = ReadFile(file);
    damage(bytes);
    WriteFile(file, bytes);

    EXPECT_EQ(Reopened(), (Entries{{"coins", number}}));
    const fs::path aside = folder / fmt::format("progress.db.damaged-{}", number);
    // The damaged file is kept byte for byte.
    EXPECT_TRUE(fs::exists(aside) && ReadFile(aside) == bytes);
    EXPECT_EQ(LinesWith("set aside"), number);
  }
}

TEST_F(PreferenceStoreTest, WithTheBackupDamagedTooTheGameStartsAfreshAndSaves) {
  WriteFile(file, std::string(500, 'x'));
  WriteFile(folder / "progress.backup.db", std::string(500, 'y'));
  EXPECT_EQ(Reopened(), Entries());
  Save(7);
  EXPECT_EQ(Reopened(), (Entries{{"coins", 7}}));
  EXPECT_EQ(ReadFile(folder / "progress.backup.db.damaged-1"), std::string(500, 'y'));
}

TEST_F(PreferenceStoreTest, TheBackupIsMadeDuringPlay) {
  const auto store = OpenPreferenceStore(folder);
  store->Write({{"coins", 5}});
  // The store is still open, so this backup does not come from closing it.
  ASSERT_TRUE(Eventually([&] { return fs::exists(folder / "progress.backup.db"); }));
  // The open store still has the first folder. In the new one there is no progress.db, so the
  // store there has to start from the backup.
  fs::create_directory(folder / "copy");
  fs::copy(folder / "progress.backup.db", folder / "copy");
  EXPECT_EQ(OpenPreferenceStore(folder / "copy")->Load(), (Entries{{"coins", 5}}));
}

TEST_F(PreferenceStoreTest, AFullDiskIsLoggedOnceAndCaughtUpWithWhenThereIsRoom) {
  Save(100);
  const auto playOnFullDisk = [&] {
    const auto store = OpenPreferenceStore(folder);
    // Writing past the limit raises this signal, which would end the process. Ignored, it lets the
    // write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit size{};
    getrlimit(RLIMIT_FSIZE, &size);
    // Only the soft limit drops to 0. The hard one stays, or the limit could not be raised again
    // below.
    const rlimit none{0, size.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    store->Write({{"coins", 80}, {"hat", 1}});
    store->Write({{"coins", 50}, {"bow", 1}});
    setrlimit(RLIMIT_FSIZE, &size);
    // Two saves have failed by now, but only the first is logged.
    EXPECT_EQ(LinesWith("cannot be saved"), 1);
    // This write names only `level`, but must bring along what failed before: coins 50, hat and
    // bow.
    store->Write({{"level", 2}});
    std::fflush(stdout);
    _exit(HasFailure());  // Before the store can close and save again.
  };
  EXPECT_EQ(InChild(playOnFullDisk), 0);
  EXPECT_EQ(Reopened(), (Entries{{"coins", 50}, {"hat", 1}, {"bow", 1}, {"level", 2}}));
}

TEST_F(PreferenceStoreTest, AReadOnlyFolderIsStillReadAndPlayGoesOn) {
  const auto playReadOnly = [&](int coins) {
    const auto chmodAll = [&](int folderMode, int fileMode) {
      fs::permissions(folder, fs::perms(folderMode));
      for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry, fs::perms(fileMode));
    };
    chmodAll(0555, 0444);
    const int status = InChild([&] {
      constexpr uid_t kNobody = 65534;  // Root may write anywhere.
      // A process that has given up root cannot take it back, so this is done in the child.
      ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
      const auto store = OpenPreferenceStore(folder);
      EXPECT_EQ(store->Load(), (Entries{{"coins", coins}}));
      store->Write({{"coins", 1}});
      store->Write({{"coins", 2}});
      // Nothing reaches the disk, yet the store answers with the newest value, so play goes on as
      // if it were saved.
      EXPECT_EQ(store->Load(), (Entries{{"coins", 2}}));
      EXPECT_EQ(LinesWith(""), 1);
    });
    chmodAll(0755, 0644);
    EXPECT_EQ(status, 0);
    // Once the rights are back, the file still has the value from before, and neither 1 nor 2.
    EXPECT_EQ(Reopened(), (Entries{{"coins", coins}}));
  };
  Save(100);
  playReadOnly(100);
  SaveAndGetKilled(200);  // Leaves the newest value in the log alone.
  playReadOnly(200);
}

TEST_F(PreferenceStoreTest, ASecondCopyIsRefusedUntilTheFirstHasGone) {
  auto first = OpenPreferenceStore(folder);
  try {
    OpenPreferenceStore(folder);
    // Reached only if the second store opens, and that fails the test.
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string_view(error.what()).find("already running"), std::string_view::npos);
  }
  first->Write({{"coins", 3}});
  first.reset();
  EXPECT_EQ(Reopened(), (Entries{{"coins", 3}}));
}

TEST_F(PreferenceStoreTest, AnotherProgramsLockIsWaitedOutAndWhatIsBoughtMeanwhileSavedOnceItLetsGo) {
  // In the first mode it keeps readers out too, and writes what it has not committed into the file itself:
  // play then begins from the backup, and its spending is added to the other program's.
  for (const auto& [mode, coins] : {std::pair("DELETE", 70), std::pair("WAL", 90)}) {
    SCOPED_TRACE(mode);
    fs::remove_all(folder);
    OpenPreferenceStore(folder)->Write({{"PLAYER_COINS", 100}});
    OtherProgram other(file);
    // A cache of one page makes SQLite write changes out before they are committed. The 555 is
    // such a change, replaced before the commit, so it must never show up in play.
    ASSERT_EQ(other.Run(fmt::format("PRAGMA journal_mode={}; PRAGMA cache_size=1; BEGIN EXCLUSIVE;"
                                    "INSERT INTO preferences VALUES('theirs', printf('%.*c', 100000, 'x'));"
                                    "UPDATE preferences SET value = 555 WHERE key = 'PLAYER_COINS'",
                                    mode)),
              SQLITE_OK);
    {
      const auto store = OpenPreferenceStore(folder);
      EXPECT_EQ(store->Load(), (Entries{{"PLAYER_COINS", 100}}));
      store->Write({{"PLAYER_COINS", 90}, {"hat", 1}});
      // The commit ends the lock. The next write must then save what was held back as well as
      // `bow`.
      ASSERT_EQ(other.Run("UPDATE preferences SET value = 80 WHERE key = 'PLAYER_COINS'; COMMIT"), SQLITE_OK);
      store->Write({{"bow", 1}});
    }
    const Entries saved = Reopened();
    EXPECT_EQ(saved.at("PLAYER_COINS"), Preferences::Value(coins));
    EXPECT_TRUE(saved.contains("hat") && saved.contains("bow") && saved.contains("theirs"));
    EXPECT_EQ(LinesWith("is locked"), 1);
    EXPECT_EQ(LinesWith("damaged"), 0);
    // The log is counted per mode, so the second round starts with an empty one.
    ForgetLog();
  }
}

TEST_F(PreferenceStoreTest, AJournalLeftByAProgramThatCrashedIsRolledBackAndNotCalledDamage) {
  Save(100);
  OtherProgram other(file);
  ASSERT_EQ(other.Run("PRAGMA journal_mode=DELETE; PRAGMA cache_size=1; BEGIN;"
                      "UPDATE preferences SET value = 555 WHERE key = 'coins';"
                      "INSERT INTO preferences VALUES('theirs', printf('%.*c', 100000, 'x'))"),
            SQLITE_OK);
  other.Crash();
  // It died while it wrote the table's page: the journal holds that page as it was.
  ASSERT_TRUE(fs::file_size(folder / "progress.db-journal") > 0);
  // The second page is overwritten in the file only. SQLite must play the journal back before the
  // page is judged, which restores both it and the 100.
  std::string bytes = ReadFile(file);
  bytes.replace(4096, 4096, 4096, '\xff');
  WriteFile(file, bytes);

  EXPECT_EQ(Reopened(), (Entries{{"coins", 100}}));
  EXPECT_EQ(LinesWith(""), 0);
  EXPECT_FALSE(fs::exists(folder / "progress.db.damaged-1"));
}

TEST_F(PreferenceStoreTest, WhatADamagedFileStillYieldsIsKeptWhenItHoldsAllThatTheBackupDoes) {
  struct Case {
    const char* damage;
    bool hasBackup;
    Entries expected;
    const char* logged;
  };
  const Entries newer{{"coins", 150}, {"hat", 1}}, older{{"coins", 100}};
  // With only the index harmed, the table still gives both entries, and they are newer than the
  // backup. With the table harmed, `coins` reads as `koins`: a key of the backup is missing, so
  // the backup wins, unless there is none and the misspelt entry is all that is left.
  const Case cases[] = {
      {"index", true, newer, "rebuilt from the 2 entries that progress.db.damaged-1 still yields"},
      {"index", false, newer, "rebuilt from the 2 entries"},
      {"table", true, older, "lacks 1 of the keys that the backup holds"},
      {"table", false, {{"koins", 150}, {"hat", 1}}, "rebuilt from the 2 entries"},
  };
  for (const auto& [damage, hasBackup, expected, logged] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", damage, hasBackup));
    ForgetLog();
    fs::remove_all(folder);
    Save(100);
    // Saving the newer entries renews the backup as well, so its older bytes are kept here and put
    // back afterwards. Otherwise both sources would hold the same.
    const std::string backup = ReadFile(folder / "progress.backup.db");
    OpenPreferenceStore(folder)->Write({newer.begin(), newer.end()});
    hasBackup ? WriteFile(folder / "progress.backup.db", backup)
              : void(fs::remove(folder / "progress.backup.db"));

    // The table is the second page and its index the third: a key changed in one of them alone.
    std::string bytes = ReadFile(file);
    // The search starts at the page's offset, 4096 for the table and 8192 for the index, so a
    // match in an earlier page is passed over.
    const size_t page = damage == std::string_view("table") ? 1 : 2;
    bytes[bytes.find("coins", page * 4096)] = 'k';
    WriteFile(file, bytes);

    EXPECT_EQ(Reopened(), expected);
    EXPECT_EQ(ReadFile(folder / "progress.db.damaged-1"), bytes);
    EXPECT_EQ(LinesWith(logged), 1);
    // Opened a second time, the store must find a sound file and not repair again.
    EXPECT_EQ(Reopened(), expected) << "what it started from is saved";
  }
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeWrittenTheGamesWayIsSetAsideAtTheStartAndWhatItHoldsPlayedOn) {
  struct Case {
    const char* name;
    std::function<void()> make;
    Entries found;
  };
  const auto made = [&](std::string_view sql) { ASSERT_EQ(OtherProgram(file).Run(sql), SQLITE_OK); };
  const Entries kept{{"coins", 100}, {"hat", 1}}, backedUp{{"coins", 60}};
  // The first four can still be read, so their entries are played on. The last three hold nothing
  // to read, so the backup has to serve. Where `coins` is there twice, with 20 and then 100, the
  // later row counts.
  const Case cases[] = {
      {"a table without a primary key, a key twice",
       [&] {
         made(
             "CREATE TABLE preferences(key TEXT, value);"
             "INSERT INTO preferences VALUES('coins', 20), ('hat', 1), ('coins', 100)");
       },
       kept},
      {"a column more",
       [&] {
         made(
             "CREATE TABLE preferences(key TEXT PRIMARY KEY, value, note);"
             "INSERT INTO preferences VALUES('coins', 100, 'x'), ('hat', 1, NULL)");
       },
       kept},
      {"a trigger that refuses changes",
       [&] {
         Save(100);
         made(
             "INSERT INTO preferences VALUES('hat', 1);"
             "CREATE TRIGGER kept BEFORE UPDATE ON preferences BEGIN SELECT RAISE(ABORT, 'kept'); END");
       },
       kept},
      {"a view",
       [&] {
         made(
             "CREATE TABLE rows(k, v); INSERT INTO rows VALUES('coins', 100), ('hat', 1);"
             "CREATE VIEW preferences AS SELECT k AS key, v AS value FROM rows");
       },
       kept},
      {"a folder", [&] { fs::create_directories(file / "inside"); }, backedUp},
      {"a link to itself", [&] { fs::create_symlink(file.filename(), file); }, backedUp},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, backedUp},
  };
  for (const auto& [name, make, found] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Saving and then removing the file leaves the backup alone in the folder, and makes room for
    // what `make` puts in its place.
    if (found == backedUp) {
      Save(60);
      fs::remove(file);
    }
    make();
    ForgetLog();
    {
      const auto store = OpenPreferenceStore(folder);
      EXPECT_EQ(store->Load(), found);
      EXPECT_EQ(LinesWith("set aside as progress.db.damaged-1"), 1);
      store->Write({{"coins", 40}, {"bow", 1}});
    }
    Entries played = found;
    played["coins"] = 40;
    played["bow"] = 1;
    EXPECT_EQ(Reopened(), played);
    // Opened twice, since the new file must be an ordinary one: a second repair would leave a
    // damaged-2.
    EXPECT_EQ(Reopened(), played);
    // Asks about the entry itself. A link to itself cannot be followed, so a plain exists would
    // fail with an error.
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder / "progress.db.damaged-1")));
    EXPECT_FALSE(fs::exists(folder / "progress.db.damaged-2"));
    EXPECT_EQ(LinesWith("cannot be saved"), 0);
  }
}

TEST_F(PreferenceStoreTest, ALinkToTheFileIsFollowed) {
  const fs::path elsewhere = folder / "elsewhere";
  OpenPreferenceStore(elsewhere)->Write({{"coins", 100}});
  fs::create_symlink(elsewhere / "progress.db", file);
  OpenPreferenceStore(folder)->Write({{"coins", 90}});
  // The store writes through the link and does not put a file in its place.
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(OpenPreferenceStore(elsewhere)->Load(), (Entries{{"coins", 90}}));
  EXPECT_EQ(LinesWith(""), 0);
}

TEST_F(PreferenceStoreTest, AFileThatTheGameMayNotReadOrWriteIsSetAsideInAFolderThatItMayWrite) {
  // With mode 0 the file cannot be read, so play starts from the backup's 100. With 0444 it can be
  // read but not written, so its own 150 is kept.
  for (const auto& [mode, found] :
       {std::pair(0, Entries{{"coins", 100}}), std::pair(0444, Entries{{"coins", 150}})}) {
    SCOPED_TRACE(mode);
    fs::remove_all(folder);
    Save(100);
    const std::string older = ReadFile(folder / "progress.backup.db");
    Save(150);
    // The second save renewed the backup to 150. The older bytes go back, so the value found tells
    // which file was read.
    WriteFile(folder / "progress.backup.db", older);
    // Renaming needs rights to the folder and not to the file, so the child can still set the file
    // aside.
    fs::permissions(folder, fs::perms::all);
    fs::permissions(file, fs::perms(mode));
    const int status = InChild([&] {
      constexpr uid_t kNobody = 65534;  // Root may read and write anything.
      ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
      const auto store = OpenPreferenceStore(folder);
      EXPECT_EQ(store->Load(), found);
      store->Write({{"coins", 40}});
      EXPECT_EQ(LinesWith("set aside as progress.db.damaged-1"), 1);
      EXPECT_EQ(LinesWith("cannot be saved"), 0);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Reopened().at("coins"), Preferences::Value(40));
    EXPECT_TRUE(fs::exists(folder / "progress.db.damaged-1"));
  }
}

TEST_F(PreferenceStoreTest, BytesThatTheGameNeverWritesAreLoggedAndTheFileIsCopiedBeforeItIsNextWritten) {
  Save(100);
  // A blob is a kind of value that the game does not have, so the entry is left out when loading,
  // but is no reason to set the file aside.
  OtherProgram(file).Run("INSERT INTO preferences VALUES('hat', x'0102')");
  const auto store = OpenPreferenceStore(folder);
  EXPECT_EQ(store->Load(), (Entries{{"coins", 100}}));
  EXPECT_EQ(LinesWith("bytes under hat"), 1);
  // Loading alone copies nothing. The copy is due only when a write is about to change the file.
  EXPECT_FALSE(fs::exists(folder / "progress.db.damaged-1"));

  store->Write({{"coins", 90}});
  const fs::path copy = folder / "progress.db.damaged-1";
  ASSERT_TRUE(fs::exists(copy));
  ProgressDatabase found(copy, ProgressDatabase::Access::ReadWithoutLog);
  const ProgressDatabase::Rows rows = found.ReadAll();
  // The copy has 100 and not 90, so it was made before the write, with the bytes still in it.
  EXPECT_EQ(rows.entries, (Entries{{"coins", 100}}));
  EXPECT_THAT(rows.bytes, testing::ElementsAre("hat"));

  // Asks for a copy again, so the next write makes a second one under the next free number.
  store->KeepCopyBeforeWriting();
  store->Write({{"coins", 80}});
  EXPECT_TRUE(fs::exists(folder / "progress.db.damaged-2"));
}

}  // namespace
}  // namespace pelora
