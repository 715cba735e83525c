// The game's diagnostic output: three levels and a switch.
#pragma once

#include "frame/manager.h"

namespace pelora {

class LogManager : public Manager<LogManager> {
 public:
  using LogType = pelora::LogType;

  bool allowLogs = true;

  /// Before the manager exists there is no switch, and every line is written.
  static void Log(std::string_view text, LogType logType = LogType::DEBUG);
  void CustomLog(std::string_view text, LogType logType) const;
};

}  // namespace pelora
