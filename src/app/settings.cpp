#include "app/settings.h"

#include <fstream>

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
constexpr std::streamsize kLongestFile = 1 << 20;

}  // namespace

decltype(Platform::settings) ReadSettings(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream || std::filesystem::is_directory(file)) {
    throw std::runtime_error(fmt::format("{}: the settings file cannot be read", file.string()));
  }
  // A device or a pipe may never end, so no more is read than could be a settings file.
  std::string text(kLongestFile + 1, '\0');
  text.resize(size_t(stream.read(text.data(), kLongestFile + 1).gcount()));
  if (std::streamsize(text.size()) > kLongestFile) {
    throw std::runtime_error(
        fmt::format("{}: the settings file is longer than {} MiB", file.string(), kLongestFile >> 20));
  }
  const Data data = Data::Parse(text, file.string());
  decltype(Platform::settings) settings;
  for (const std::string& key : data.Keys()) {
    if (std::ranges::count(kKeys, key) == 0)
      EngineLog::Warning("{}: there is no setting {}", file.string(), key);
    if (data.Has(key)) settings[key] = data[key].String();
  }
  return settings;
}

}  // namespace pelora
