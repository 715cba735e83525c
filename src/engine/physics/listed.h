// Lets the physics find every component of a kind, woken or not, in the order they were made.
#pragma once

#include <ranges>
#include <vector>

namespace pelora {

template <class T>
class Listed {
 public:
  /// Those that are active and enabled. None may be made or deleted during the walk.
  static auto Active() {
    return all | std::views::transform([](Listed* listed) -> T& { return static_cast<T&>(*listed); }) |
           std::views::filter([](const T& component) { return component.IsActiveAndEnabled(); });
  }

 protected:
  Listed() { all.push_back(this); }
  ~Listed() { std::erase(all, this); }

 private:
  static inline std::vector<Listed*> all;
};

}  // namespace pelora
