#include "app/settings.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/data.h"
#include "engine/core/log.h"

namespace pelora {
namespace {

constexpr std::string_view kKeys[] = {"remote_config_url",
                                      "analytics_url",
                                      "privacy_url",
                                      "terms_url",
                                      "camera",
                                      "back_camera",
                                      "ads_key",
                                      "ads_banner_unit_id",
                                      "ads_interstitial_unit_id",
                                      "ads_rewarded_unit_id"};

/// Far more than any real settings file, and little enough to read in full.
constexpr size_t kLongestFile = 1 << 20;

/// What stands at the path is not a file that can be read; `missing` when there is nothing there.
struct Unreadable : std::runtime_error {
  Unreadable(const std::filesystem::path& file, std::string_view why, bool missing)
      : std::runtime_error(fmt::format("{}: the settings file cannot be read: {}", file.string(), why)),
        missing(missing) {}
  bool missing;
};

class FileHandle {
 public:
  explicit FileHandle(int descriptor) : descriptor(descriptor) {}
  FileHandle(const FileHandle&) = delete;
  ~FileHandle() { close(descriptor); }
  int Get() const { return descriptor; }

 private:
  int descriptor;
};

/// A pipe or a device may never answer, and opening a pipe waits for a writer, so only a file is read, and
/// nothing waits to find out what the path names. A link to a file counts as the file.
std::string ReadWhole(const std::filesystem::path& file) {
  const FileHandle handle(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (handle.Get() < 0) {
    const int error = errno;
    std::error_code unused;
    throw Unreadable(file, std::strerror(error),
                     error == ENOENT && !std::filesystem::is_symlink(file, unused));
  }
  struct stat status {};
  if (fstat(handle.Get(), &status) != 0) throw Unreadable(file, std::strerror(errno), false);
  if (!S_ISREG(status.st_mode)) throw Unreadable(file, "it is not a file", false);
  std::string text(kLongestFile + 1, '\0');
  size_t length = 0;
  while (length < text.size()) {
    const ssize_t got = read(handle.Get(), text.data() + length, text.size() - length);
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw Unreadable(file, std::strerror(errno), false);
    length += size_t(got);
  }
  if (length > kLongestFile) {
    throw std::runtime_error(
        fmt::format("{}: the settings file is longer than {} MiB", file.string(), kLongestFile >> 20));
  }
  text.resize(length);
  return text;
}

decltype(Platform::settings) Parse(const std::string& text, const std::filesystem::path& file) {
  const Data data = Data::Parse(text, file.string());
  decltype(Platform::settings) settings;
  for (const std::string& key : data.Keys()) {
    if (std::ranges::count(kKeys, key) == 0)
      EngineLog::Warning("{}: there is no setting {}", file.string(), key);
    if (data.Has(key)) settings[key] = data[key].String();
  }
  return settings;
}

}  // namespace

decltype(Platform::settings) ReadSettings(const std::filesystem::path& file) {
  return Parse(ReadWhole(file), file);
}

decltype(Platform::settings) ReadUsualSettings(const std::filesystem::path& file) {
  std::string text;
  try {
    text = ReadWhole(file);
  } catch (const Unreadable& problem) {
    if (!problem.missing) EngineLog::Warning("{}; the defaults stand", problem.what());
    return {};
  }
  return Parse(text, file);
}

}  // namespace pelora
