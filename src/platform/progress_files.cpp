#include "platform/progress_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace pelora {
namespace {

namespace fs = std::filesystem;
using Access = ProgressDatabase::Access;

fs::path Suffixed(fs::path file, std::string_view suffix) { return file += suffix; }

PreferenceStore::Entries ReadOnly(const fs::path& file) {
  const bool hasLog = fs::exists(Suffixed(file, "-wal"));
  return ProgressDatabase(file, hasLog ? Access::ReadWithLog : Access::ReadWithoutLog).ReadAll();
}

/// True when the file is there and sound. A damaged one gets a name that is still free, and so does its log.
bool KeepIfSound(const fs::path& file) {
  if (!fs::exists(file)) return false;
  try {
    ReadOnly(file);
    return true;
  } catch (const DatabaseError& error) {
    if (!error.isDamage) throw;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
      aside = Suffixed(file, fmt::format(".damaged-{}", number));
    }
    fs::rename(file, aside);
    if (fs::exists(Suffixed(file, "-wal"))) fs::rename(Suffixed(file, "-wal"), Suffixed(aside, "-wal"));
    EngineLog::Error("{} is damaged ({}) and was set aside as {}", file.string(), error.what(),
                     aside.filename().string());
    return false;
  }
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

void ProgressFiles::Repair() const {
  if (KeepIfSound(main)) return;
  fs::remove(Suffixed(main, "-wal"));  // A log without its file would be played into the new one.
  if (KeepIfSound(backup)) {
    Replace(main, [&](const fs::path& draft) { fs::copy_file(backup, draft); });
    EngineLog::Warning("The saved game was restored from {}", backup.string());
  } else {
    Replace(main, [](const fs::path& draft) { ProgressDatabase(draft, Access::Play).CreateTable(); });
  }
}

PreferenceStore::Entries ProgressFiles::Salvage() const {
  for (const fs::path& file : {main, backup}) {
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

}  // namespace pelora
