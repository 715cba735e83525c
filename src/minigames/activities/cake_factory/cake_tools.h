// The baker's tools: their sounds, and what they hold.
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace pelora {

/// Beside the cake's animator, whose events are named after these operations.
class CakeFactorySounds : public Component {
 public:
  void PlayCutCakeSound();
  void PlayCakeCreamSound();

 protected:
  void Awake() override;
};

/// Fills the piping bag, on its object, with the cream that the cake has.
class PipingBag : public Component {
 public:
  Ref<MeshRenderer> cream;

 protected:
  void LateUpdate() override { object.Require<MeshRenderer>().SetMaterial(cream->materials.at(0)); }
};

/// Pours the cake's icing for as long as the effect on its object emits, then plays "PutAway".
class IcingJug : public Component {
 public:
  Ref<MeshRenderer> icing, stream;
  Ref<Animator> animator;

 protected:
  void OnEnable() override { StartRoutine(Pour()); }

 private:
  Routine Pour();
};

}  // namespace pelora
