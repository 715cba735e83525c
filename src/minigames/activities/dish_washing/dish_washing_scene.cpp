/*
 * Builds the dish washing scene in code and wires its objects into one `DishWashingController`,
 * which then runs the game. Flat things are placed in world units at or near z = 0, while the
 * hints sit on the canvas, and `kUnit` converts between the two so that both line up on the
 * screen. The helpers fill in the controller's fields as they go. `AddDishes` must come before
 * `AddShine`, which hangs its effects on `dishFinalPos`. Timings, the dishes and the hose's bend
 * come from the `dish_washing` data.
 */
#include "minigames/activities/dish_washing/dish_washing_scene.h"

#include "engine/assets/data.h"
#include "engine/assets/model.h"
#include "engine/physics/collider_3d.h"
#include "minigames/activities/dish_washing/dish_washing_controller.h"
#include "pet/hud.h"
#include "widgets/canvas_framing.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

/// Everything flat lies at z = 0, where one unit is this many of the canvas.
constexpr float kUnit = 60;
constexpr Vec2 kWashingPlace{0, -1.5f}, kSoapPlace{4.1f, -11.2f}, kShowerHeadPlace{0, 7.6f};

// Runs from back to front, so a new entry belongs between the things it has to cover and those
// that cover it.
enum Order { kRays, kDish, kSuds, kDuck, kSoapDish, kFoam, kWater, kHose, kShowerHead, kSoap, kSparkle };

SpriteRenderer& AddSprite(Object& parent, std::string name, std::string_view sprite, Order order) {
  auto& renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>(sprite, order);
  renderer.pixelsPerUnit = kUnit;
  return renderer;
}

ParticleSystem& AddParticles(Object& parent, std::string name, Effect effect, Order order, float scale = 1) {
  ParticleSystem& particles = AddEffect(parent, std::move(name), effect, scale / kUnit);
  // Particles wait for a `Play`; `AddSinkWater` turns this back on for the bubbles that rise all
  // the time.
  particles.settings.playOnEnable = false;
  particles.sortingOrder = order;
  return particles;
}

void AddDishes(Object& scene, DishWashingController& game, const Data& queue) {
  for (const Data& entry : queue.Items()) {
    Object& dish = AddSprite(scene, "Dish", entry["sprite"].String(), kDish).object;
    // Waiting dishes stand a little further back, and so behind the one that is washed.
    dish.At({entry["waitsAt"].AsVec2(), 0.5f}).Turned(entry["tilt"].Float()).Scaled(0.38f);
    dish.Add<BoxCollider>(Vec3(10, 10, 0.2f));
    // `Rub` finds the stains as child 0, so nothing may be added to the dish before them. They
    // share the dish's order and lie slightly nearer to the camera.
    AddSprite(dish, "Stains", entry["stains"].String(), kDish).object.At({0, 0, -0.01f});
    game.dishQueue.emplace_back(dish);
  }
  // `Start` takes the first dish without checking, so an empty list has to fail here.
  if (game.dishQueue.empty()) queue.Fail("needs a dish");
  game.dishFinalPos = scene.AddChild("WashingPlace").At({kWashingPlace, 0});
  game.dishMaterial = std::make_shared<Material>(Material{.shader = "shine"});
}

void AddSoap(Object& scene, DishWashingController& game, const Data& data) {
  AddSprite(scene, "SoapDish", "dish_washing/soap_dish", kSoapDish).object.At({kSoapPlace - Vec2(0, 1), 0});
  Object& soap = scene.AddChild("Soap").At({kSoapPlace, 0}).Tagged("Soap");
  soap.layer = kSoapLayer;
  soap.Add<BoxCollider>(Vec3(7.5f, 6, 0.2f));
  // Has to be the first child: the controller bounces child 0, and the idle rocking acts on it
  // too, while the finger moves its parent.
  AddSprite(soap, "Body", "dish_washing/soap", kSoap).object.Add<Fidget>().rock = 4;
  game.soap = soap;
  game.bubblesParticleSystem = AddParticles(soap, "Bubbles", Effect::Bubbles, kSparkle, 1.3f);
  game.bubblesParticleSystem->settings.rate = 14;
  game.bubblesParticleSystem->settings.spread = 200;

  game.foam = scene.AddChild("FoamTr").Add<Foam>();
  game.foam->radiusToPutFoam = data["radiusToPutFoam"].Float();
  game.foam->foamTemplate = [](Object& parent) -> Object& {
    return AddSprite(parent, "Foam", "dish_washing/foam", kFoam).object;
  };
}

void AddShower(Object& scene, DishWashingController& game, const Data& data) {
  // Long enough to hang from above the tallest screen.
  constexpr int kSegments = 12;
  // The root stands 15.2 above the place meant for the head, as the chain hangs down from it: y is
  // 22.8 when shown and 41.8 when hidden.
  const Vec3 shown(kShowerHeadPlace + Vec2(0, 15.2f), 0), hidden = shown + Vec3(0, 19, 0);
  game.endShowerPos = scene.AddChild("ShowerShown").At(shown);
  game.originalShowerPos = scene.AddChild("ShowerHidden").At(hidden);
  Object& shower = scene.AddChild("ShowerAssembly").At(hidden).Hidden();
  game.shower = shower;

  // Siblings, not a chain of parents: `Hose` places each segment itself below the one before.
  for (int i = 0; i < kSegments; ++i) {
    game.hose.cable.emplace_back(AddSprite(shower, "Cable", "dish_washing/hose", kHose));
  }
  Object& head = AddSprite(shower, "Shower", "dish_washing/shower", kShowerHead).object.Tagged("Shower");
  // A flat collider, because `Hose::Reach` searches the 2D physics; the soap and the dishes have
  // 3D boxes for the finger's ray.
  head.Add<BoxCollider2D>(Vec2(8, 7.5f), Vec2(0, -2.4f));
  game.hose.head = head;
  game.hose.maxAngle = data["maxAngle"].Positive();
  game.hose.friction = data["friction"].Positive();

  // clang-format off
  game.drops = head.AddChild("Drops").At(0, -4).Add<ParticleSystem>(ParticleSettings{
      .sprites = {LoadSprite("dish_washing/jet")}, .rate = 130, .loop = true, .area = {4.4f, 0.4f, 0},
      .direction = -90, .spread = 30, .speed = {12, 17}, .gravity = {0, -26, 0}, .lifetime = {0.48f, 0.6f},
      .size = {1, 1.9f}, .fadeOut = 0.15f});
  // clang-format on
  game.drops->sortingOrder = kWater;
}

/// The suds heave, and the duck turns a somersault.
Clip SinkClip(Vec3 duck) {
  // The keys are absolute, so the clip needs the duck's resting place: from y = -7.3 it rises to
  // -3.8. It has turned full circle at 0.85 s, just before it lands at 0.9 s, and the first and
  // last poses match so that the loop does not jump.
  const Vec3 top = duck + Vec3(0, 3.5f, 0);
  return Clip("Celebrate", 1.1f)
      .Stretch("Suds", {{0, Vec3(1)}, {0.25f, {1.06f, 1.5f, 1}}, {1.1f, Vec3(1), Ease::OutElastic}})
      .Position("Duck", {{0, duck}, {0.45f, top, Ease::OutQuad}, {0.9f, duck, Ease::InQuad}})
      .Turn("Duck", {{0.1f, 0.0f}, {0.85f, 360.0f}})
      .Event(0.05f, "Cheer")
      .Looping();
}

void AddSinkWater(Object& scene, DishWashingController& game) {
  Object& sink = scene.AddChild("Sink");
  Object& suds = sink.AddChild("Suds").At(0, -8);
  for (const float x : {-5.6f, 5.6f, 0.0f}) {
    SpriteRenderer& heap = AddSprite(suds, "Heap", "dish_washing/suds", kSuds);
    heap.flipX = x > 0;
    auto& fidget = heap.object.At(x, x == 0 ? 0.2f : 0.7f).Scaled(x == 0 ? 1 : 0.85f).Add<Fidget>();
    fidget.pulse = 0.025f;
    fidget.period = 2.6f;
    // Sets the heaps out of step, with phases of -0.35, 0.35 and 0.
    fidget.phase = x / 16;
  }
  Object& duck = sink.AddChild("Duck").At(-3.7f, -7.3f);
  // The fidget is on the body, so the clip can move the duck itself without the two fighting over
  // one transform.
  auto& paddling = AddSprite(duck, "Body", "dish_washing/duck", kDuck).object.Scaled(0.85f).Add<Fidget>();
  paddling.bob = 0.1f;
  paddling.rock = 6;
  paddling.period = 2.2f;

  ParticleSystem& bubbles = AddParticles(sink, "Bubbles", Effect::Bubbles, kSuds);
  bubbles.object.At(0, -7.5f);
  bubbles.settings.area.x = 15;
  bubbles.settings.rate = 1.6f;
  bubbles.settings.lifetime = {2.5f, 4.5f};
  bubbles.settings.playOnEnable = true;

  ParticleSystem& confetti = AddParticles(sink, "Confetti", Effect::Confetti, kSparkle);
  confetti.object.At(0, -8);
  game.sinkAnimator = sink.Add<Animator>().AddState(SinkClip(duck.localPosition));
  game.sinkAnimator->On("Cheer", sink, [&](int) {
    bubbles.settings.speed = {3, 11};
    bubbles.Emit(24);
    confetti.Play();
  });
}

void AddShine(Object& scene, DishWashingController& game) {
  Object& place = *game.dishFinalPos;
  game.dishCleanParticleSystem = AddParticles(place, "Twinkle", Effect::Twinkle, kSparkle, 1.9f);
  game.dishCleanParticleSystem->settings.rate = 9;
  ParticleSystem& stars = AddParticles(place, "Stars", Effect::Stars, kSparkle, 1.5f);

  SpriteRenderer& rays = AddSprite(scene, "Rays", "fx/rays", kRays);
  rays.color = Color::Hex(0xfffbe0);
  // The beam switches itself off after 3 s, so that the next clean dish can switch it on again.
  rays.object.At({kWashingPlace, 0})
      .Hidden()
      .Add<Animator>()
      .AddState(Clip("Beam")
                    .Scale("", {{0, 0.0f}, {0.5f, 1.15f, Ease::OutBack}, {2.6f, 1.15f}, {3, 0.0f}})
                    .Turn("", {{0, 0.0f}, {3, -60.0f, Ease::Linear}})
                    .Active("", {{0, true}, {3, false}}));
  game.onDishClean.Add(scene, [&] {
    stars.Play();
    rays.object.SetActive(true);
  });
}

/// A hand that goes round and round the points, one each `beat`.
Clip HandLoop(std::vector<Vec2> points, float beat, Ease ease) {
  // Ends where it began, so the loop closes: two points with a beat of 0.7 s give keys at 0, 0.7
  // and 1.4 s. `points` must not be empty.
  points.push_back(points.front());
  std::vector<Key<Vec3>> keys;
  keys.reserve(points.size());
  for (const Vec2 point : points) keys.push_back({beat * float(keys.size()), {point, 0}, ease});
  return Clip("Show").Position("Hand", keys).Looping();
}

Object& AddHint(Object& canvas, std::string name, Vec2 place, Clip motion) {
  Object& hint = canvas.AddChild(std::move(name)).At({place * kUnit, 0}).Hidden();
  AddHandImage(hint);
  hint.Add<Animator>().AddState(std::move(motion));
  return hint;
}

void AddHints(Object& canvas, DishWashingController& game) {
  std::vector<Vec2> circle;
  // Gives 18 points on a circle of 170 canvas units in radius; at 0.06 s each, a round takes 1.08
  // s.
  for (float angle = 0; angle < 360; angle += 20) circle.emplace_back(Euler(0, 0, angle) * Vec3(170, 0, 0));
  // From the soap to the dish: (-4.1, 9.7) units become (-246, 582) on the canvas.
  const Clip fetch = HandDragClip((kWashingPlace - kSoapPlace) * kUnit).Looping();
  const Clip sweep = HandLoop({{-130, 0}, {130, 0}}, 0.7f, Ease::InOutSine);
  game.soapTutorial.object = AddHint(canvas, "SoapTutorial", kSoapPlace, fetch);
  game.rubbingTutorial.object =
      AddHint(canvas, "RubbingTutorial", kWashingPlace, HandLoop(circle, 0.06f, Ease::Linear));
  game.washingTutorial.object = AddHint(canvas, "WashingTutorial", kShowerHeadPlace, sweep);
}

}  // namespace

void BuildDishWashing(Object& scene) {
  // Makes a canvas height of 1920 fill the view at z = 0: half of it, 960 / 60, is 16 units, which
  // seen from 37 away gives about 46.8 degrees.
  const float fieldOfView = 2 * glm::degrees(std::atan(960 / kUnit / kShowerDepth));
  AddMainCamera(scene).object.At({0, 0, -kShowerDepth}).Add<CanvasFraming>(fieldOfView);
  const Object& set = AddModel(scene, "rooms/sink");
  const ScreenCanvas screen = AddScreenCanvas(scene);

  const Data data = Data::Load("dish_washing");
  auto& game = screen.object.Add<DishWashingController>();
  game.soapingTime = data["soapingTime"].Positive();
  game.timeToPutFoam = data["timeToPutFoam"].Positive();
  game.timeToQuitOneFoam = data["timeToQuitOneFoam"].Positive();
  game.wallMeshRenderer = set.Require("Wall").Require<MeshRenderer>();
  game.curtainsMeshRenderer = set.Require("Curtains").Require<MeshRenderer>();

  AddDishes(scene, game, data["dishQueue"]);
  AddSoap(scene, game, data);
  AddShower(scene, game, data);
  AddSinkWater(scene, game);
  AddShine(scene, game);
  AddHints(screen.object, game);
  AddGameTopBar(screen.safe, "Back").back.Calls(game, &DishWashingController::Back);
  game.controls = screen.safe;
}

}  // namespace pelora
