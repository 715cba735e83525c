#include "services/gallery.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/platform.h"

namespace pelora {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(int error) { throw std::system_error(error, std::generic_category()); }

void WriteToDisk(const fs::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wbx");
  if (!file) Fail(errno);
  const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                     std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  const int error = errno;
  std::fclose(file);
  if (!whole) Fail(error);
}

/// False when the name is taken.
bool Publish(const fs::path& draft, const fs::path& path) {
  if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Network folders cannot rename that way, but they can link.
  if (errno == EINVAL && link(draft.c_str(), path.c_str()) == 0) return true;
  if (errno != EEXIST) Fail(errno);
  return false;
}

}  // namespace

std::optional<fs::path> Gallery::SaveImage(std::string_view bytes, std::string_view album,
                                           const fs::path& fileName) {
  const fs::path folder = GetPlatform().picturesFolder / album;
  const fs::path draft = folder / fmt::format(".{}.{}.part", fileName.string(), getpid());
  std::optional<fs::path> path = folder / fileName;
  try {
    if (bytes.empty()) throw std::runtime_error("the picture is empty");
    fs::create_directories(folder);
    WriteToDisk(draft, bytes);
    for (int copy = 2; !Publish(draft, *path); ++copy) {
      path = folder / fmt::format("{}_{}{}", fileName.stem().string(), copy, fileName.extension().string());
    }
  } catch (const std::runtime_error& error) {
    EngineLog::Error("{} cannot be saved: {}", path->string(), error.what());
    path.reset();
  }
  std::error_code ignored;
  fs::remove(draft, ignored);
  return path;
}

}  // namespace pelora
