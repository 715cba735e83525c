// Puts Pelora together: model, animator, voice, eyes and wardrobe. What she does is the scene's to add.
//
//   const PeloraModel pelora = AddPelora(scene);
//   pelora.object.At(home).Add<Player_Garden>();
#pragma once

#include "engine/animation/animator.h"
#include "pet/outfit_wearer.h"

namespace pelora {

/// The layer whose weight, 0 at first, shows her listening.
inline constexpr int kListeningLayer = 2;

struct PeloraModel {
  /// She is 30 units tall, with her feet here, and faces the viewer.
  Object& object;
  /// On the model. A state, its clip and its trigger have one name.
  Animator& anim;
  /// On `object`. She comes in the first outfit: call `WearSavedOutfit`.
  OutfitWearer& outfit;
};

/// Tagged "Player", with a collider; the model is child 0. She starts in "Armature_idle", and returns to it
/// after every clip that ends, except the walk out.
PeloraModel AddPelora(Object& parent);

/// Child 0 is an empty "Effects" and child 1 the model, upright until the scene lays `object` down. The bool
/// "Sleep" leads from "Armature_in bed" into "GoToSleep", which holds, and back through "Armature_awake".
PeloraModel AddPeloraInBed(Object& parent);

}  // namespace pelora
