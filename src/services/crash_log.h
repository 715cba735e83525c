// crash.log in the data folder: breadcrumbs and exception reports. It never leaves the machine.
#pragma once

#include <exception>
#include <string_view>

#include "engine/scene/component.h"

namespace pelora {

namespace CrashLog {

/// Leaves a breadcrumb.
void Log(std::string_view breadcrumb);
/// For an exception that the caller has caught itself.
void LogException(const std::exception& error);

}  // namespace CrashLog

/// From its waking to the end of the run, every exception that the engine catches goes to the crash log.
class OnlineServicesStarter : public Component {
 protected:
  void Awake() override;
};

}  // namespace pelora
