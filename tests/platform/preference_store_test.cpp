#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "machine_test.h"

namespace pelora {
namespace {

namespace fs = std::filesystem;
using Entries = PreferenceStore::Entries;

class PreferenceStoreTest : public MachineTest {
 protected:
  void Save(int coins) { OpenPreferenceStore(folder)->Write({{"coins", coins}}); }
  Entries Reopened() { return OpenPreferenceStore(folder)->Load(); }

  /// Runs `work` in a process of its own that never cleans up, and answers how that ended.
  static int InChild(const std::function<void()>& work) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      work();
      std::fflush(stdout);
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
      raise(SIGKILL);
    });
  }

  const fs::path file = folder / "progress.db";
};

TEST_F(PreferenceStoreTest, KeepsEachKindOfValueInAFolderOfAnyName) {
  const fs::path odd = folder / "new 100%?#" / "pelora";
  const Entries entries{
      {"big", int64_t(1) << 40}, {"real", 2.0}, {"text", "12"}, {"'); --", "Niña\n"}, {"empty", ""}};
  {
    const auto store = OpenPreferenceStore(odd);
    store->Write({entries.begin(), entries.end()});
    store->Write({{"gone", 1}});
    store->Write({{"gone", std::nullopt}});
    EXPECT_EQ(store->Load(), entries);
  }
  EXPECT_TRUE(fs::exists(odd / "progress.db"));
  EXPECT_EQ(OpenPreferenceStore(odd)->Load(), entries);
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
        store->Write(
            {{"coins", -frame}, {"padding", std::string(9000, char('a' + frame % 26))}, {"toys", frame}});
        if (write(frames[1], &frame, sizeof frame) < 0) _exit(1);
      }
    }
    close(frames[1]);
    int finished = 0;
    while (read(frames[0], &finished, sizeof finished) > 0) {
      if (finished == lastFrameSeen) kill(game, SIGKILL);
    }
    close(frames[0]);
    waitpid(game, nullptr, 0);

    const Entries saved = Reopened();
    const int64_t toys = std::get<int64_t>(saved.at("toys"));
    EXPECT_TRUE(toys == finished || toys == finished + 1) << toys << " after " << finished;
    EXPECT_EQ(std::get<int64_t>(saved.at("coins")), -toys);
  }
  EXPECT_EQ(LinesWith(""), 0);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndTheBackupUsed) {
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
    Save(number);
    std::string bytes = ReadFile(file);
    damage(bytes);
    WriteFile(file, bytes);

    EXPECT_EQ(Reopened(), (Entries{{"coins", number}}));
    const fs::path aside = folder / fmt::format("progress.db.damaged-{}", number);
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
  ASSERT_TRUE(Eventually([&] { return fs::exists(folder / "progress.backup.db"); }));
  fs::create_directory(folder / "copy");
  fs::copy(folder / "progress.backup.db", folder / "copy");
  EXPECT_EQ(OpenPreferenceStore(folder / "copy")->Load(), (Entries{{"coins", 5}}));
}

TEST_F(PreferenceStoreTest, AFullDiskIsLoggedOnceAndCaughtUpWithWhenThereIsRoom) {
  Save(100);
  const auto playOnFullDisk = [&] {
    const auto store = OpenPreferenceStore(folder);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit size{};
    getrlimit(RLIMIT_FSIZE, &size);
    const rlimit none{0, size.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    store->Write({{"coins", 80}, {"hat", 1}});
    store->Write({{"coins", 50}, {"bow", 1}});
    setrlimit(RLIMIT_FSIZE, &size);
    EXPECT_EQ(LinesWith("cannot be saved"), 1);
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
      ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
      const auto store = OpenPreferenceStore(folder);
      EXPECT_EQ(store->Load(), (Entries{{"coins", coins}}));
      store->Write({{"coins", 1}});
      store->Write({{"coins", 2}});
      EXPECT_EQ(store->Load(), (Entries{{"coins", 2}}));
      EXPECT_EQ(LinesWith(""), 1);
    });
    chmodAll(0755, 0644);
    EXPECT_EQ(status, 0);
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
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string_view(error.what()).find("already running"), std::string_view::npos);
  }
  first->Write({{"coins", 3}});
  first.reset();
  EXPECT_EQ(Reopened(), (Entries{{"coins", 3}}));
}

}  // namespace
}  // namespace pelora
