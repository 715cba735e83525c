#include "engine/core/log.h"

#include <cstdlib>
#include <mutex>

#include <cxxabi.h>

#include "engine/core/run_static.h"

namespace pelora {
namespace {

std::mutex mutex;
EngineLog::Sink currentSink;
RunStatic<std::function<void(std::string_view)>> exceptionListener;

}  // namespace

void EngineLog::Write(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(mutex);
  if (currentSink) return currentSink(level, line);
  std::fprintf(stderr, "[%c] %.*s\n", "IWE"[int(level)], int(line.size()), line.data());
}

void EngineLog::SetSink(Sink sink) {
  const std::scoped_lock lock(mutex);
  currentSink = std::move(sink);
}

void EngineLog::SetExceptionListener(std::function<void(std::string_view)> listener) {
  exceptionListener = std::move(listener);
}

void EngineLog::ReportException(std::string_view where, const char* message) {
  const std::string report = fmt::format("Exception in {}: {}", where, message);
  Write(LogLevel::Error, report);
  if (*exceptionListener) (*exceptionListener)(report);
}

std::string TypeName(const std::type_info& type) {
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = readable ? readable : type.name();
  std::free(readable);
  for (const std::string_view prefix : {"pelora::", "(anonymous namespace)::"}) {
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
  }
  return name;
}

}  // namespace pelora
