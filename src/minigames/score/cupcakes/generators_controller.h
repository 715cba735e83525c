// Every generator and slot of the scene, and which of them the levels played so far have unlocked.
#pragma once

#include "minigames/score/cupcakes/generators.h"

namespace pelora::cupcakes {

class CCGeneratorsController : public Component {
 public:
  static inline Ref<CCGeneratorsController> Instance;

  std::vector<Ref<Generator>> generators;
  DishTargets targets;

  void UnlockGenerators();
  void UnlockTargets();
  /// One that two levels list stands here twice, which doubles its chance of being ordered.
  const std::vector<Ref<Generator>>& UnlockedGenerators() const { return unlockedGenerators; }
  void StopTimers();

  Generator* GetGenerator(const GeneratorConfig* config) const;
  DishTarget* GetTarget(const TargetConfig* config) const;

 protected:
  void Awake() override {
    if (!Instance) Instance = this;
  }

 private:
  std::vector<Ref<Generator>> unlockedGenerators;
};

}  // namespace pelora::cupcakes
