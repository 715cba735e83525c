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

  /// Leaves a sound main file, or throws: a damaged one is set aside, and the backup or else an empty one
  /// takes its place.
  void Repair() const;
  /// What can be read without writing anything: the main file, or else the backup, or else nothing.
  PreferenceStore::Entries Salvage() const;
  /// The old backup stays until the new one is whole and on the disk.
  void BackUp(ProgressDatabase& database) const;

 private:
  int folderLock = -1;
};

}  // namespace pelora
