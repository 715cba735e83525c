// Web requests. They run off the main thread, and the game polls for the reply:
//
//   const WebCallPtr call = GetPlatform().web->Send({.url = url});
//   while (!call->IsDone()) co_await ...;
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace pelora {

struct WebRequest {
  /// Only http and https are followed, redirects included.
  std::string url;
  /// With a body the request is a POST, and otherwise a GET.
  std::optional<std::string> body;
  std::string contentType = "application/json";
  /// In real time, for the whole exchange.
  float timeoutSeconds = 15;
  size_t maxReplyBytes = 4 << 20;
};

struct WebReply {
  /// The HTTP status; 0 when no server answered.
  int status = 0;
  std::string body;
  /// Empty exactly when a whole reply came with a status from 200 to 299.
  std::string error;

  bool Succeeded() const { return error.empty(); }
};

/// A request under way. Letting go of it does not cancel it.
class WebCall {
 public:
  bool IsDone() const { return done; }
  /// Only once it is done.
  const WebReply& Reply() const { return reply; }

  /// For the Web that carries it: once, on any thread.
  void Finish(WebReply answer) {
    reply = std::move(answer);
    done = true;
  }

 private:
  WebReply reply;
  std::atomic<bool> done = false;
};
using WebCallPtr = std::shared_ptr<const WebCall>;

class Web {
 public:
  /// Calls still under way fail at once: nobody waits for a slow server.
  virtual ~Web() = default;
  virtual WebCallPtr Send(WebRequest request) = 0;
};

}  // namespace pelora
