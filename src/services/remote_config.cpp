#include "services/remote_config.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/web.h"

namespace pelora {
namespace {

constexpr float kTimeoutSeconds = 10;
constexpr size_t kMaxBytes = 256 << 10;
/// Writing a value back as text recurses, so endless nesting would overflow the stack.
constexpr int kMaxDepth = 16;
constexpr int kTooManyRequests = 429;

}  // namespace

Routine RemoteConfig::Fetch() {
  const std::string url = Application::Setting("remote_config_url");
  if (url.empty()) co_return Parse(Assets::Read("data/remote_config.json"));

  const WebCallPtr call =
      GetPlatform().web->Send({.url = url, .timeoutSeconds = kTimeoutSeconds, .maxReplyBytes = kMaxBytes});
  co_await Until([&] { return call->IsDone(); });
  const WebReply& reply = call->Reply();
  if (reply.Succeeded()) co_return Parse(reply.body);
  status = reply.status == kTooManyRequests ? Status::Throttled : Status::Failure;
  problem = reply.error;
}

void RemoteConfig::Parse(std::string_view json) {
  using Json = nlohmann::json;
  const auto shallow = [](int depth, Json::parse_event_t, Json&) {
    return depth <= kMaxDepth ? true : throw std::runtime_error("it is nested too deeply");
  };
  try {
    const Json root = Json::parse(json, shallow);
    if (!root.is_object()) throw std::runtime_error("it is not a JSON object");
    for (const auto& [key, value] : root.items()) {
      if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    status = Status::Success;
  } catch (const std::exception& error) {
    problem = error.what();
  }
}

std::string RemoteConfig::Text(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? "" : found->second;
}

int RemoteConfig::Integer(std::string_view key) const {
  const std::string text = Text(key);
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace pelora
