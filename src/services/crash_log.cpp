#include "services/crash_log.h"

#include "engine/application.h"
#include "engine/core/log.h"
#include "services/bounded_file.h"
#include "services/time_text.h"

namespace pelora {
namespace {

constexpr BoundedFile kFile{"crash.log", 128 << 10};

}  // namespace

void CrashLog::Log(std::string_view breadcrumb) {
  kFile.Append(fmt::format("{} {}", FormatTime(Application::Now()), breadcrumb));
}

void CrashLog::LogException(const std::exception& error) {
  Log(fmt::format("Exception {}: {}", TypeName(typeid(error)), error.what()));
}

void OnlineServicesStarter::Awake() { EngineLog::SetExceptionListener(&CrashLog::Log); }

}  // namespace pelora
