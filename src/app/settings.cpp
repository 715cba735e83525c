#include "app/settings.h"

#include <fstream>
#include <sstream>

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

}  // namespace

decltype(Platform::settings) ReadSettings(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream || std::filesystem::is_directory(file)) {
    throw std::runtime_error(fmt::format("{}: the settings file cannot be read", file.string()));
  }
  const Data data = Data::Parse((std::ostringstream() << stream.rdbuf()).str(), file.string());
  decltype(Platform::settings) settings;
  for (const std::string& key : data.Keys()) {
    if (std::ranges::count(kKeys, key) == 0)
      EngineLog::Warning("{}: there is no setting {}", file.string(), key);
    if (data.Has(key)) settings[key] = data[key].String();
  }
  return settings;
}

}  // namespace pelora
