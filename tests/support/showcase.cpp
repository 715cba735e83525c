/*
 * Fills the given scene with a camera, an animated model, a bobbing coin, a particle system and a
 * canvas that holds text and a button. A click on the button ties the parts together: it fades the
 * model into its jump, plays the particles and sounds a clip.
 */
#include "support/showcase.h"

#include "engine/animation/animator.h"
#include "engine/assets/model.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pelora {
namespace {

// It has no end: each wait of 0.1 seconds is followed by another.
Routine Waiting() {
  for (;;) co_await Seconds(0.1f);
}

}  // namespace

void BuildShowcase(Object& scene) {
  Camera& camera = AddMainCamera(scene);
  camera.object.At({0, 42, -122}).localRotation = Euler(11, 0, 0);
  camera.fieldOfView = 37.3f;
  camera.background = Color::Hex(0x9dbcff);

  const ModelPtr model = LoadModel("pelora");
  auto& animator = AddModel(scene, "pelora").Add<Animator>();
  animator.AddState(model->FindClip("Armature_idle")).AddState(model->FindClip("Armature_jump"));
  animator.AddState(model->FindClip("Eyes_Normal"), 1);
  // Leads back to idle after the jump, so the click handler only has to start the jump.
  animator.AddTransition({.from = "Armature_jump", .to = "Armature_idle", .exitTime = 1, .fade = 0.15f});
  animator.StartRoutine(Waiting());

  auto& coin = scene.AddChild("Coin").At({-16, 5, 0}).Add<SpriteRenderer>("ui/coin");
  // Makes the coin 8 units wide whatever the size of its picture: 128 pixels across give 16 pixels
  // per unit, and 128 / 16 is 8.
  coin.pixelsPerUnit = coin.sprite->size.x / 8;
  Tweens::LocalMoveY(coin.object, 7, 1).SetLoops(-1, LoopType::Yoyo);

  auto& sparkles = scene.AddChild("Sparkles")
                       .At({0, 40, -10})
                       .Add<ParticleSystem>(ParticleSettings{.sprites = {LoadSprite("fx/star")},
                                                             .colors = {Showcase::kSparkle},
                                                             .burst = 20,
                                                             .speed = {10, 30},
                                                             .size = 3});

  Object& canvas = scene.AddChild("Canvas").Add<Canvas>().object;
  Text& words = AddText(canvas, "Words", "Grüß dich! 25 <sprite=0>", 110, {900, 200});
  words.object.Anchored(Anchor::kTop, {0, -150});
  words.font = Font::Outlined;
  words.outlineColor = Showcase::kInk;

  Object& jump =
      AddImage(canvas, "Jump", "ui/round/coral", {240, 240}).object.Anchored(Anchor::kBottom, {0, 240});
  auto& voice = jump.Add<AudioSource>();
  // The handler keeps references to the three components, so they must exist for as long as the
  // button can be clicked.
  jump.Add<Button>().onClick.Add(scene, [&animator, &sparkles, &voice] {
    animator.CrossFade("Armature_jump", 0.15f);
    sparkles.Play();
    voice.PlayOneShot(LoadAudioClip("extras/boing"));
  });
}

}  // namespace pelora
