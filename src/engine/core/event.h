// Listeners. Each is tied to an owner and is never called after that owner's end.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace pelora {

using Action = std::function<void()>;

/// One listener. Calling it does nothing when it is empty or its owner is gone.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Tracked& owner, std::function<void(Args...)> function) : owner(owner) {
    if (function) target = std::make_shared<std::function<void(Args...)>>(std::move(function));
  }

  explicit operator bool() const { return target && owner; }
  bool IsOwnedBy(const Tracked& other) const { return owner.Get() == &other; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = target;  // The listener may replace itself.
    Guard("a listener", [&] { (*running)(args...); });
  }

 private:
  Ref<Tracked> owner;
  std::shared_ptr<std::function<void(Args...)>> target;
};

/// Any number of listeners, called in the order they were added. One added during a call waits for the next.
template <class... Args>
class Event {
 public:
  using ListenerId = int;

  ListenerId Add(Tracked& owner, std::function<void(Args...)> function) {
    if (calls == 0) std::erase_if(listeners, [](const Listener& listener) { return !listener.callback; });
    listeners.push_back({++lastId, {owner, std::move(function)}});
    return lastId;
  }
  void Remove(ListenerId id) {
    RemoveIf([&](const Listener& listener) { return listener.id == id; });
  }
  void RemoveAll(const Tracked& owner) {
    RemoveIf([&](const Listener& listener) { return listener.callback.IsOwnedBy(owner); });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  void operator()(Args... args) {
    ++calls;
    for (size_t i = 0, count = listeners.size(); i < count; ++i) listeners[i].callback(args...);
    --calls;
  }

 private:
  struct Listener {
    ListenerId id;
    Callback<Args...> callback;
  };

  void RemoveIf(auto matches) {
    for (Listener& listener : listeners) {
      if (matches(listener)) listener.callback = nullptr;
    }
  }

  std::vector<Listener> listeners;
  ListenerId lastId = 0;
  int calls = 0;
};

}  // namespace pelora
