#include "minigames/score/cupcakes/counters.h"
#include "minigames/score/cupcakes/customer_controller.h"
#include "minigames/score/cupcakes/game_manager.h"
#include "minigames/score/cupcakes/scene_parts.h"
#include "minigames/score/cupcakes/scenes.h"
#include "widgets/widgets.h"

namespace pelora::cupcakes {
namespace {

constexpr float kCustomerFeet = 994;
/// Keeps the doughs off the banner on a tablet, where the counter is lowered.
constexpr float kBannerClearance = 16;

Object& AddArea(Object& scene, std::string name, Camera& camera, float distance, int order) {
  Object& canvas = scene.AddChild(name + "Canvas");
  canvas.Add<Canvas>(camera, distance, order);
  return AddGroup(canvas, name);
}

Object& AddCustomers(Object& scene, Camera& camera) {
  auto& customers = scene.AddChild("Customers").Add<CCCustomerController>();
  for (int i = 0; i < kCounterPlaces; ++i) {
    customers.customerTargets[i] =
        customers.object.AddChild(fmt::format("Place{}", i + 1)).Add<CustomerTarget>();
    customers.customerTargets[i]->index = 2 * (i + 1);
  }
  customers.customerTemplate = [&camera, looks = std::make_shared<const CCCustomerControllerConfig>()](
                                   Object& parent) -> Object& { return AddCustomer(parent, camera, looks); };
  return customers.object;
}

/// The wall lies on a canvas of its own, behind the customers, and keeps in line with the counter.
class Wall : public Component {
 public:
  Ref<Object> counter;

 protected:
  void LateUpdate() override { object.localPosition = counter->localPosition; }
};

/// What is new this level is shown by a burst that a child cannot miss, over the bowls and machines: big
/// stars in the palette's strongest colours, white sparkles, and twinkles that stay on it a little longer.
ParticleSystem& AddUnlockSparkle(Object& canvas) {
  using namespace Palette;
  ParticleSystem& stars = AddEffect(canvas, "Unlocked", Effect::Stars);
  stars.settings.colors = {kSun, kSun, kPink, kCoral, kMint, kSky};
  stars.settings.burst = 22;
  stars.settings.size = {95, 165};
  stars.settings.lifetime = {1.1f, 1.6f};
  stars.settings.gravity = {0, -600, 0};
  stars.settings.endSize = 0.55f;

  ParticleSystem& sparkles = AddEffect(stars.object, "Sparkles", Effect::Sparkles);
  sparkles.settings.burst = 20;
  sparkles.settings.size = {110, 200};
  sparkles.settings.lifetime = {0.7f, 1.1f};

  ParticleSystem& twinkles = AddEffect(stars.object, "Twinkles", Effect::Twinkle);
  twinkles.settings.loop = twinkles.settings.playOnEnable = false;
  twinkles.settings.colors = {kWhite, kSun};
  twinkles.settings.rate = 14;
  twinkles.settings.duration = 1.5f;
  twinkles.settings.size = {70, 130};
  return stars;
}

}  // namespace

void BuildLevel(Object& scene) {
  auto& game = scene.AddChild("Game").Add<CCGameManager>();
  game.config = std::make_shared<const CCConfig>();
  Camera& camera = AddMainCamera(scene);
  camera.orthographic = true;
  camera.farPlane = 200;

  Object& wall = AddArea(scene, "Wall", camera, 150, kWallOrder);
  AddDecoration(wall, "Backdrop", "cafe/room/wall").object.At(Drawn(0, 285));
  Object& customers = AddCustomers(scene, camera);

  Object& area = AddArea(scene, "Counter", camera, 50, kCounterOrder).At(0, kBannerClearance);
  Object& canvas = *area.Parent();
  wall.Add<Wall>().counter = area;
  AddDecoration(area, "Worktop", "cafe/room/counter").object.At(Drawn(0, 1575));
  // On a tablet, customers come and go behind these.
  for (const float x : {-672, 672})
    AddDecoration(area, "Plant", "cafe/room/pot_plant").object.At(Drawn(x, 740));
  AddKitchen(area, *game.config);

  auto& fit = canvas.Add<CCGamePivot>();
  fit.canvas = canvas.Require<Canvas>();
  fit.gamePivot = area;
  fit.customersWorldPivot = customers;
  // Anchored above the middle, so that it rises on a tall screen, where customers are larger and stand lower.
  constexpr float kAnchor = 0.63f;
  fit.customersCanvasPivot =
      area.AddChild("CustomersPivot").Anchored({0.5f, kAnchor}, {0, (1 - kAnchor) * 1920 - kCustomerFeet});

  game.unlockParticles = AddUnlockSparkle(canvas);
  AddInterface(canvas, game);
  ParticleSystem& confetti = AddEffect(canvas, "Confetti", Effect::Confetti, 1.2f);
  confetti.settings.playOnEnable = true;
  confetti.settings.area = {700, 0, 0};
  game.confettiParticles = confetti.object.Anchored(Anchor::kCenter).Hidden();
}

}  // namespace pelora::cupcakes
