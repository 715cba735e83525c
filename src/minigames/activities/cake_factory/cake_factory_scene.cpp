/*
 * Assembles the cake game's scene around one controller. The controller is added to the canvas
 * first; the set, the cake, the effects and the interface then leave references to their objects
 * in its fields. The order of the build matters, because the effects are placed by the toppings'
 * position and take the icing from `coverParts`, both of which `AddBaking` fills in. Afterwards
 * the set reacts to the controller through `onPageChanged`, while the pouring effect waits to be
 * shown and the bursts wait to be played.
 */
#include "minigames/activities/cake_factory/cake_factory_scene.h"

#include "engine/assets/model.h"
#include "minigames/activities/cake_factory/cake_factory_controller.h"
#include "minigames/activities/cake_factory/cake_tools.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

constexpr std::string_view kSetModel = "cake/factory";
/// From canvas units to those around the cake.
constexpr float kEffectScale = 1.0f / 31;
constexpr Color kDusk = Color::Hex(0xb09cea);
constexpr int kPicturePixels = 640;

/// Keeps the whole plate in view on a tall phone.
class WidthKeeper : public Component {
 protected:
  void LateUpdate() override {
    constexpr float kHalfHeight = 0.293f, kHalfWidth = kHalfHeight * 9 / 16;  // At a distance of 1.
    auto& camera = object.Require<Camera>();
    // The larger need wins. At an aspect of 9:16 both terms are 0.293, which gives about 32.7
    // degrees. At 0.45 the width term is 0.165 / 0.45 = 0.366, and the angle opens to about 40.2
    // degrees, so the same width stays in view. It is worked out again every frame, so a change of
    // aspect is followed.
    camera.fieldOfView = 2 * glm::degrees(std::atan(std::max(kHalfHeight, kHalfWidth / camera.Aspect())));
  }
};

// The clips become states in the order given, and each is looked up in `model` by name.
Animator& AddAnimator(Object& object, std::string_view model, std::initializer_list<const char*> clips) {
  auto& animator = object.Add<Animator>();
  for (const char* clip : clips) animator.AddState(LoadModel(model)->FindClip(clip));
  return animator;
}

void AddSet(Object& scene, CakeFactoryController& factory) {
  Object& set = AddModel(scene, kSetModel);
  AddAnimator(set, kSetModel, {"Work"});
  Object& camera = AddMainCamera(scene).object.At({0, 42.5f, -100});
  camera.localRotation = Euler(20, 0, 0);
  camera.Add<WidthKeeper>();

  // For the finale the room dims, so that the fireworks show, and the cake sinks to where the bar was.
  factory.onPageChanged.Add(set, [&set, &camera](CakeStep step, int) {
    if (step != CakeStep::BOX) return;
    for (MeshRenderer* part : set.GetAllInChildren<MeshRenderer>()) Tweens::Tint(*part, kDusk, 2);
    // The tilt stays as it is, so a camera that rises by 6 shows the cake lower in the picture.
    Tweens::MoveY(camera, camera.Position().y + 6, 2).SetEase(Ease::InOutSine);
  });
}

void AddBaking(Object& scene, CakeFactoryController& factory) {
  const CakeModel cake = AddCake(scene);
  cake.object.localRotation = Euler(0, kCakeRestAngle, 0);
  factory.cakeTransform = cake.object;
  factory.trTopping = cake.toppings;
  factory.trDecoration = cake.decoration;
  factory.biscuitParts = cake.biscuitParts;
  factory.creamParts = cake.creamParts;
  factory.coverParts = cake.coverParts;
  factory.boxParts = {cake.object.Require("Box").Require<MeshRenderer>()};
  factory.cakePortionPos = scene.AddChild("PortionSpot").At({3.2f, 0, -2});

  Object& baking = cake.object.Require("Baking");
  factory.cakeAnimator = AddAnimator(baking, kCakeModel, {"OpeningCake", "CreamFill"});
  baking.Add<CakeFactorySounds>();
  // `creamParts[0]` is the main piece of the lowest cream, `Cream1`. The bag copies its material
  // every frame, so a cream chosen later shows in the bag without a further call.
  baking.Require("Bag").Add<PipingBag>().cream = cake.creamParts[0];

  factory.cakeCamera = AddCakeCamera(scene, kPicturePixels);
  // The picture camera starts inactive, but its target exists already, so the controller can hold
  // the texture before anything is drawn into it.
  factory.cakeCamera->object.Hidden();
  factory.cakeRenderTexture = factory.cakeCamera->target;
}

// Showing the returned effect's object starts a pour, because `IcingJug` starts its routine in
// `OnEnable`.
ParticleSystem& AddPouring(Object& scene, Ref<MeshRenderer> icing, Vec3 top) {
  ParticleSystem& twinkle = AddEffect(scene, "IcingPour", Effect::Twinkle, kEffectScale);
  twinkle.settings.area = {22, 3, 22};
  twinkle.settings.rate = 14;
  // Hidden before the jug is added: its routine reads `icing`, `stream` and `animator`, which are
  // set below and must be there when it is enabled.
  Object& pouring = AddModel(twinkle.object.At(top).Hidden(), fmt::format("{}#Pouring", kCakeModel));
  auto& jug = twinkle.object.Add<IcingJug>();
  jug.icing = icing;
  jug.stream = pouring.Require("Stream").Require<MeshRenderer>();
  jug.animator = AddAnimator(pouring, kCakeModel, {"Pour", "PutAway"});
  return twinkle;
}

/// A burst that repeats every `seconds` from `Play` until `Stop`.
ParticleSystem& AddBursts(Object& scene, std::string name, Effect effect, Vec3 position, float seconds) {
  ParticleSystem& bursts = AddEffect(scene, std::move(name), effect, kEffectScale);
  bursts.object.At(position);
  bursts.settings.loop = true;
  bursts.settings.duration = seconds;
  return bursts;
}

void AddCelebration(Object& scene, CakeFactoryController& factory, Vec3 top) {
  factory.decorationParticleSystem =
      AddBursts(scene, "DecorationStars", Effect::Stars, top + Vec3(0, 4, 0), 0.45f);

  // The cannon at x = -18 gets the direction 70 and the one at x = 18 gets 110, so the two mirror
  // each other about 90.
  for (const float side : {-1.0f, 1.0f}) {
    ParticleSystem& cannon = AddBursts(scene, "Confetti", Effect::Confetti, {side * 18, -3, -14}, 1);
    cannon.settings.direction = 90 + side * 20;
    cannon.settings.burst = 34;
    factory.confettiParticleSystem.emplace_back(cannon);
  }

  const std::pair<Vec3, Color> fireworks[] = {
      {{-11, 24, 6}, Color::Hex(0xff8fc0)}, {{11, 26, 6}, Color::Hex(0xffe05e)},
      {{-14, 11, 6}, Color::Hex(0x8ff5e0)}, {{14, 14, 6}, Color::Hex(0xffb070)},
      {{0, 29, 6}, Color::Hex(0xa5e0ff)},
  };
  // The pace comes from how many fireworks are already in the list: 1.1, 1.22, 1.34, 1.46 and 1.58
  // seconds. It therefore relies on the list being empty at the start and on the `emplace_back` at
  // the end of each round.
  for (const auto& [position, color] : fireworks) {
    // Each has a pace of its own, so that they never fall into step.
    const float seconds = 1.1f + 0.12f * float(factory.fireworkdParticleSystem.size());
    ParticleSystem& firework = AddBursts(scene, "Firework", Effect::Sparkles, position, seconds);
    ParticleSettings& sparks = firework.settings;
    sparks.colors = {color, color, color, kWhite};
    sparks.burst = 44;
    sparks.speed = {14, 32};
    sparks.gravity = {0, -9, 0};
    sparks.size = {1.3f, 2.3f};
    sparks.endSize = 0.4f;
    sparks.lifetime = {0.8f, 1.1f};
    factory.fireworkdParticleSystem.emplace_back(firework);
  }
}

}  // namespace

void BuildCakeFactory(Object& scene) {
  const ScreenCanvas screen = AddScreenCanvas(scene);
  auto& factory = screen.object.Add<CakeFactoryController>();
  factory.LoadItems();
  AddSet(scene, factory);
  AddBaking(scene, factory);

  // Must follow `AddBaking`, which sets `trTopping`. The pouring and the stars are both placed
  // from this point.
  const Vec3 top = factory.trTopping->Position();
  factory.coverParticleSystem = AddPouring(scene, factory.coverParts[0], top);
  AddCelebration(scene, factory, top);
  AddCakeInterface(screen.safe, factory);
}

}  // namespace pelora
