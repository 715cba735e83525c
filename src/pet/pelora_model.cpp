/*
 * Builds the pet in two forms, one standing and one in bed, around the same body. AddBody makes
 * the model, its animator, the eye and listening layers and the outfit, and leaves the body's own
 * states to its caller. Each caller creates the root first, together with whatever must come
 * before the model among its children, because other code finds the model by child index.
 * AddPelora then derives states and triggers from the clip names, while AddPeloraInBed wires three
 * fixed clips to one bool.
 */
#include "pet/pelora_model.h"

#include "engine/assets/model.h"
#include "engine/physics/collider_3d.h"
#include "pet/animations_sounds.h"
#include "pet/face_controller.h"

namespace pelora {
namespace {

constexpr std::string_view kModel = "pelora";
constexpr float kFade = 0.15f;

/// With every layer but the body's.
PeloraModel AddBody(Object& root) {
  Object& body = AddModel(root, kModel);
  const ModelPtr model = LoadModel(kModel);

  auto& anim = body.Add<Animator>();
  anim.playFade = kFade;
  for (const char* eyes : {"Eyes_Normal", "Eyes_Blink", "Eyes_Happy", "Eyes_Sad", "Eyes_Asleep"}) {
    anim.AddState(model->FindClip(eyes), FaceController::kEyeLayer);
  }
  // The blink leads back to the normal eyes once its clip has played through; the other eye states
  // have no such way out and stay until another one is played.
  anim.AddTransition({.from = "Eyes_Blink", .to = "Eyes_Normal", .exitTime = 1});
  anim.AddState("Listening", model->FindClip("Listening"), kListeningLayer)
      .SetLayerWeight(kListeningLayer, 0);

  body.Add<AnimationsSounds>();
  body.Add<FaceController>().scriptableEyeAnimation = ScriptablePlayerEyeAnimation::Load();

  auto& outfit = root.Add<OutfitWearer>();
  outfit.ribbonInfo = DressingScriptableObject::Load("ribbons");
  outfit.supPartInfo = DressingScriptableObject::Load("sup_parts");
  outfit.infPartInfo = DressingScriptableObject::Load("inf_parts");
  outfit.meshRenderer_ribbon = {body.Require("Ribbon").Require<MeshRenderer>()};
  outfit.meshRenderer_supParts = {body.Require("SupPart").Require<MeshRenderer>()};
  outfit.meshRenderer_infParts = {body.Require("InfPart").Require<MeshRenderer>()};
  return {root, anim, outfit};
}

}  // namespace

PeloraModel AddPelora(Object& parent) {
  Object& root = parent.AddChild("Pelora").Tagged("Player");
  root.Add<BoxCollider>(Vec3(18, 30, 10), Vec3(0, 15, 0));
  const PeloraModel pelora = AddBody(root);

  // Idle is added ahead of the loop, which skips it when its turn comes, so it is registered once
  // and precedes the other body states.
  const std::string idle = "Armature_idle";
  const ModelPtr model = LoadModel(kModel);
  pelora.anim.AddState(model->FindClip(idle));
  for (const ClipPtr& clip : model->clips) {
    const std::string& name = clip->name;
    if (!name.starts_with("Armature_")) continue;
    if (name != idle) pelora.anim.AddState(clip);
    pelora.anim.AddTransition({.to = name, .trigger = name, .fade = kFade});
    // A looping clip has no end to leave from. The walk out must hold its last frame, because
    // GoOut::Update waits there for a tap and takes a return to idle to mean that she is home
    // again.
    if (clip->loop || name == "Armature_go out") continue;
    pelora.anim.AddTransition({.from = name, .to = idle, .exitTime = 1, .fade = kFade});
  }
  return pelora;
}

PeloraModel AddPeloraInBed(Object& parent) {
  Object& root = parent.AddChild("PeloraInBed");
  // Must precede AddBody, or the model would become child 0 instead of child 1.
  root.AddChild("Effects");
  const PeloraModel pelora = AddBody(root);

  const std::string lying = "Armature_in bed", asleep = "GoToSleep", waking = "Armature_awake";
  for (const auto& name : {lying, asleep, waking}) pelora.anim.AddState(LoadModel(kModel)->FindClip(name));
  pelora.anim.AddTransition({.to = asleep, .whenTrue = "Sleep", .fade = kFade})
      .AddTransition({.from = asleep, .to = waking, .whenFalse = "Sleep", .fade = kFade})
      .AddTransition({.from = waking, .to = lying, .exitTime = 1, .fade = kFade});
  return pelora;
}

}  // namespace pelora
