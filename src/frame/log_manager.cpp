/*
 * Writes each line to the engine log at its own level and with a matching prefix; `allowLogs`
 * silences all three levels alike.
 */
#include "frame/log_manager.h"

namespace pelora {
namespace {

void Write(std::string_view text, LogType logType) {
  switch (logType) {
    case LogType::DEBUG: return EngineLog::Info("Debug: {}", text);
    case LogType::WARNING: return EngineLog::Warning("Warning: {}", text);
    case LogType::ERROR: return EngineLog::Error("Error: {}", text);
  }
}

}  // namespace

void LogManager::Log(std::string_view text, LogType logType) {
  // Until `TakeOffice` has finished, lines bypass the switch.
  if (IsInitialized()) return instance->CustomLog(text, logType);
  Write(text, logType);
}

void LogManager::CustomLog(std::string_view text, LogType logType) const {
  if (allowLogs) Write(text, logType);
}

}  // namespace pelora
