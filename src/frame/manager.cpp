/*
 * Puts a class's first manager in office and disables later copies, as `Awake` decides by whether
 * `instance` is set.
 */
#include "frame/manager.h"

#include "frame/log_manager.h"

namespace pelora {

void ManagerBase::TakeOffice() {
  EngineLog::Info("{} {}", manners.opening, ToString());
  object.MakePersistent();
  SetUp();
  // Comes last, so `Manager::IsInitialized` stays false while `SetUp` runs.
  initialized = true;
  EngineLog::Info("{} {}", manners.closing, ToString());
}

void ManagerBase::StandDown() {
  SetEnabled(false);
  if (manners.toleratesCopies) return;
  EngineLog::Error("Error: {} duplicated", object.name);
  object.Destroy();
}

void ManagerBase::ReportMissing(const std::type_info& type, LogType level) {
  LogManager::Log(TypeName(type) + " is null", level);
}

}  // namespace pelora
