// The engine log, and the guard that turns a failure in game code into a line of it.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <fmt/format.h>

namespace pelora {

enum class LogLevel { Info, Warning, Error };

namespace EngineLog {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Safe on any thread.
void Write(LogLevel level, std::string_view line);
/// Replaces standard error as the place where lines go; an empty sink restores it.
void SetSink(Sink sink);
/// Also tells `listener` of each exception that a Guard catches, until the game ends. Main thread only.
void SetExceptionListener(std::function<void(std::string_view report)> listener);
void ReportException(std::string_view where, const char* message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace EngineLog

/// Text from elsewhere, as an address that a server sent, for a line of the log: at most `most` bytes of it,
/// cut between letters, and how many more there were.
std::string Excerpt(std::string_view text, size_t most = 200);

/// A class's name as written in the source, without its namespaces.
std::string TypeName(const std::type_info& type);

/// Runs `work`; if it throws, logs "Exception in WHERE: MESSAGE" and answers false.
template <class Work>
bool Guard(std::string_view where, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    EngineLog::ReportException(where, error.what());
    return false;
  }
}

}  // namespace pelora
