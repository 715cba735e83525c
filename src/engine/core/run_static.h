// Statics that last for one run of the game. Tearing a game down gives each its first value back, so that
// the next game in the same process starts afresh.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace pelora {

void AtRunEnd(std::function<void()> reset);
void ResetRunStatics();

/// `static inline RunStatic<bool> isShowing;` reads and assigns like a bool; a struct is reached by `->`.
/// A static Ref needs no wrapping: it reads as none by itself once the game is gone.
template <class T>
class RunStatic {
 public:
  RunStatic() {
    AtRunEnd([this] {
      std::destroy_at(&value);
      std::construct_at(&value);
    });
  }
  explicit RunStatic(T first) : value(first) {
    AtRunEnd([this, first] { value = first; });
  }
  RunStatic(const RunStatic&) = delete;

  RunStatic& operator=(T other) {
    value = std::move(other);
    return *this;
  }
  operator const T&() const { return value; }
  T& operator*() { return value; }
  T* operator->() { return &value; }

 private:
  T value = T();
};

}  // namespace pelora
