// Weak references. Whatever is kept beyond a call is a Ref, which reads as none once its target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace pelora {

/// Base of everything that a Ref can point to. Main thread only.
class Tracked {
 public:
  struct Id {
    uint32_t index = 0, generation = 0;
    bool operator==(const Id&) const = default;
  };

  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  Id TrackingId() const { return id; }
  /// Unique in the process and far from small hand-picked numbers, so that it can serve as a tween id.
  int64_t InstanceId() const { return int64_t(id.generation) << 32 | id.index; }
  static Tracked* Resolve(Id id);

 private:
  Id id;
};

[[noreturn]] void ThrowMissingReference(const std::type_info& type);

/// Following a Ref that reads as none throws; the engine logs that and the frame goes on.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : id(target.TrackingId()) {}
  Ref(T* target) : id(target ? target->TrackingId() : Tracked::Id{}) {}
  template <class U>
  Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::derived_from<U, T>) : Ref(other.Get()) {}

  T* Get() const { return static_cast<T*>(Tracked::Resolve(id)); }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowMissingReference(typeid(T));
    return *target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Tracked::Resolve(id) != nullptr; }
  /// It pointed to something once, and that is gone.
  bool Expired() const { return id.generation != 0 && !*this; }
  bool operator==(const Ref& other) const { return Tracked::Resolve(id) == Tracked::Resolve(other.id); }

 private:
  Tracked::Id id;
};

}  // namespace pelora
