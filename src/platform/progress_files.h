// The files of the saved game in the data folder, which one running game holds for itself.
#pragma once

#include "platform/progress_database.h"

namespace pelora {

class ProgressFiles {
 public:
  /// Throws when another game holds the folder. A folder that cannot be made is noticed on saving.
  explicit ProgressFiles(const std::filesystem::path& folder);
  ProgressFiles(const ProgressFiles&) = delete;
  ~ProgressFiles();

  const std::filesystem::path main, backup;

  /// Leaves a sound main file, or throws: a damaged one is set aside, and what it still holds, or else the
  /// backup, or else an empty one takes its place. Waits that long for another program to let go of it.
  void Repair(std::chrono::milliseconds wait) const;
  /// What can be read without writing anything, and without what another program has not committed: the
  /// main file, unless it is held or a writer left it half done, or else the backup, or else nothing.
  ProgressDatabase::Rows Salvage(bool mainIsHeld) const;
  /// The old backup stays until the new one is whole and on the disk.
  void BackUp(ProgressDatabase& database) const;
  /// Keeps the main file as it is now under the next name for a damaged one.
  void KeepCopy(ProgressDatabase& database) const;

 private:
  int folderLock = -1;
};

}  // namespace pelora
