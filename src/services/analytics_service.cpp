#include "services/analytics_service.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/web.h"
#include "services/bounded_file.h"

namespace pelora {
namespace {

constexpr BoundedFile kRecord{"analytics.jsonl", 512 << 10};
constexpr BoundedFile kOutbox{"analytics-outbox.jsonl", 128 << 10};
constexpr BoundedFile kBatch{"analytics-batch.jsonl", kOutbox.maxBytes};
constexpr float kIntervalSeconds = 5, kLongestIntervalSeconds = 160;

std::string UploadAddress() { return Application::Setting("analytics_url"); }

/// The batch that is still owed, or else all that is in the outbox; empty when there is nothing to send.
std::string NextBatch() {
  std::error_code ignored;
  if (!std::filesystem::exists(kBatch.Path(), ignored))
    std::filesystem::rename(kOutbox.Path(), kBatch.Path(), ignored);
  std::string events;
  std::istringstream lines(kBatch.Read());
  for (std::string line; std::getline(lines, line);) {
    // A line cut short by a full disk would have the whole batch refused for ever.
    if (nlohmann::json::accept(line)) events.append(events.empty() ? "[" : ",").append(line);
  }
  return events.empty() ? events : events + "]";
}

}  // namespace

void AnalyticsService::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  using Json = nlohmann::ordered_json;
  Json event{{"event", name}, {"params", Json::object()}};
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { event["params"][parameter.name] = value; }, parameter.value);
  }
  const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace);
  kRecord.Append(line);
  if (!UploadAddress().empty()) kOutbox.Append(line);
}

void AnalyticsUploader::Start() {
  if (!UploadAddress().empty()) StartRoutine(Upload(UploadAddress()));
}

Routine AnalyticsUploader::Upload(std::string url) {
  for (float interval = kIntervalSeconds;;) {
    co_await RealSeconds(interval);
    if (std::string batch = NextBatch(); !batch.empty()) {
      const WebCallPtr call = GetPlatform().web->Send({.url = url, .body = std::move(batch)});
      co_await Until([&] { return call->IsDone(); });
      if (!call->Reply().Succeeded()) {
        EngineLog::Warning("Analytics events are kept for a retry: {}", call->Reply().error);
        interval = std::min(interval * 2, kLongestIntervalSeconds);
        continue;
      }
    }
    interval = kIntervalSeconds;
    std::error_code ignored;
    std::filesystem::remove(kBatch.Path(), ignored);
  }
}

}  // namespace pelora
