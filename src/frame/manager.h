// What the managers of "Core" share: the first of a class takes office and outlives every scene.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace pelora {

enum class LogType { DEBUG, WARNING, ERROR };

class ManagerBase : public Component {
 protected:
  struct Manners {
    /// The engine log gets these words before and after the set-up.
    const char* opening = "Initializing";
    const char* closing = "Initialize Finished";
    /// A later copy stays, inert, instead of reporting itself and leaving.
    bool toleratesCopies = false;
  };
  static constexpr Manners kSaysAwake{"Awake", "Awake Finished", false};

  /// Runs once, on the instance that takes office.
  virtual void SetUp() {}

  void TakeOffice();
  void StandDown();
  static void ReportMissing(const std::type_info& type, LogType level);

  Manners manners;
  bool initialized = false;
};

template <class T>
class Manager : public ManagerBase {
 public:
  static inline Ref<T> instance;

  static T* GetInstance() { return instance.Get(); }
  static bool IsInitialized() { return instance && instance->initialized; }

 protected:
  /// For static entry points: the instance, or none after logging "NAME is null".
  static T* InOffice(LogType level = LogType::ERROR) {
    if (!instance) ReportMissing(typeid(T), level);
    return instance.Get();
  }

  void Awake() override {
    if (instance) return StandDown();
    instance = static_cast<T*>(this);
    TakeOffice();
  }
};

}  // namespace pelora
