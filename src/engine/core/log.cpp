/*
 * Sends log lines to a sink, or to stderr when none is set, passes exceptions to a listener as
 * well, and shortens texts and type names for messages.
 */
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
  // The sink runs under the lock, so lines from several threads come one by one, and a sink must
  // not write to the log itself, as the mutex is not recursive.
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
  // `Write` has released the lock by now, so the listener may log.
  if (*exceptionListener) (*exceptionListener)(report);
}

std::string Excerpt(std::string_view text, size_t most) {
  if (text.size() <= most) return std::string(text);
  // Steps back off UTF-8 continuation bytes: "aé" with `most` at 2 is cut at 1, giving "a… (2
  // bytes more)".
  size_t cut = most;
  while (cut > 0 && (uint8_t(text[cut]) & 0xc0) == 0x80) --cut;
  return fmt::format("{}… ({} bytes more)", text.substr(0, cut), text.size() - cut);
}

// `pelora::AudioSource` becomes `AudioSource`.
std::string TypeName(const std::type_info& type) {
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = readable ? readable : type.name();
  // The demangled text comes from malloc and is null on failure, which `free` accepts.
  std::free(readable);
  // Namespaces are lower case and classes are not.
  for (size_t end = 0; !std::isupper(name[0]) && (end = name.find("::")) != name.npos;)
    name.erase(0, end + 2);
  return name;
}

}  // namespace pelora
