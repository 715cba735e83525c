/*
 * Builds the counter: ovens, plates, machines, their slots and the lesson targets that point at
 * them. KitchenBuilder creates the objects in drawing order, registers generators and slots with
 * the controller, and links each generator to the slots it fills. Dishes are not made here; each
 * dish generator gets a template that builds one in a given slot. These templates and the
 * components keep addresses of config records, so the config must outlive the scene's kitchen.
 */
#include "minigames/score/cupcakes/cupcake.h"
#include "minigames/score/cupcakes/generators_controller.h"
#include "minigames/score/cupcakes/scene_parts.h"
#include "minigames/score/cupcakes/tutorial.h"
#include "widgets/widgets.h"

namespace pelora::cupcakes {
namespace {

constexpr Vec2 kCupcakeSize{225}, kDrinkSize{114, 152}, kConeSize{160, 220};

/// The bowls of dough and of toppings stand in the same four columns.
float Column(int index) { return -437 + 175 * float(index); }

// Hidden until its timer is used. The coloured fill lies over the dial's face and is cut radially
// to show progress.
CCTimer& AddDial(Object& parent, std::string name, Vec2 position, Color color) {
  Object& dial = AddDecoration(parent, std::move(name), "cafe/hud/dial").object.At(position.x, position.y);
  auto& timer = dial.Hidden().Add<CCTimer>();
  timer.image = AddDecoration(dial, "Fill", "cafe/hud/dial_fill");
  timer.image->object.At(0, -3);
  timer.image->fill = Image::Fill::Radial;
  timer.image->color = color;
  return timer;
}

/// Dishes keep their colours while a lesson locks them.
template <class Kind>
Kind& AddDish(Object& slot, std::string name, Vec2 size, const DishGeneratorConfig& maker) {
  auto& dish = slot.AddChild(std::move(name)).Sized(size).Add<Kind>();
  dish.config = maker.dish;
  dish.image = dish.object.template Add<Image>();
  dish.button = dish.object.template Add<Button>();
  dish.button->disabledTint = kWhite;
  return dish;
}

// The topping layers come before the dials and the smoke, so both are drawn over whatever is put
// on the cupcake.
Object& AddCupcake(Object& slot, const DishGeneratorConfig& dough) {
  auto& cupcake = AddDish<Cupcake>(slot, "Cupcake", kCupcakeSize, dough);
  Object& object = cupcake.object;
  cupcake.topping = object.Add<Topping>();
  cupcake.topping->images = AddToppingLayers(object);
  cupcake.cookingTimer = AddDial(object, "CookingTimer", {0, 36}, Color::Hex(0x5fd684));
  cupcake.burningTimer = AddDial(object, "BurningTimer", {72, 52}, Color::Hex(0xff5c6f));
  cupcake.smokeParticles = object.AddChild("Smoke").At(0, 30).Add<ParticleSystem>(
      ParticleSettings{.sprites = {LoadSprite("fx/puff")},
                       .colors = {Color::Hex(0xb9a6bd, 0.9f), Color::Hex(0x8f7a94, 0.9f)},
                       .rate = 4,
                       .loop = true,
                       .area = {90, 0, 0},
                       .spread = 30,
                       .speed = {70, 120},
                       .sway = 10,
                       .lifetime = {0.9f, 1.3f},
                       .size = {36, 56},
                       .endSize = 1.8f,
                       .fadeIn = 0.15f,
                       .fadeOut = 0.6f});
  return object;
}

// The hand touches down at 0.2 and 0.44, shrunk to 0.85 each time, and rises about halfway in
// between. The ripple grows from the first touch until 0.43 and snaps back to 0.2 at 0.44, so that
// the second touch starts a new one. The tracks find the parts by the names "Hand" and "Ripple".
Object& AddDoubleTapHand(Object& parent) {
  Object& hint = parent.AddChild("HintHand").Tagged("DoubleTap");
  AddHandImage(hint);
  AddTitle(hint, "Twice", "×2", 84).object.At(104, 30);
  hint.Add<Animator>().AddState(
      Clip("DoubleTap", 1.3f)
          .Position("Hand", {{0, {26, -44, 0}},
                             {0.2f, {}},
                             {0.32f, {14, -24, 0}},
                             {0.44f, {}},
                             {0.6f, {}},
                             {1, {26, -44, 0}}})
          .Scale("Hand", {{0, 1.05f}, {0.2f, 0.85f}, {0.32f, 1.05f}, {0.44f, 0.85f}, {1, 1.05f}})
          .Scale("Ripple", {{0.2f, 0.2f}, {0.43f, 1.0f}, {0.44f, 0.2f}, {0.8f, 1.2f}})
          .Alpha("Ripple", {{0, 0.0f}, {0.2f, 1.0f, Ease::Step}, {0.5f, 1.0f}, {0.8f, 0.0f}})
          .Looping());
  return hint;
}

class KitchenBuilder {
 public:
  // The tutorial group is made first because Teach adds children to it throughout Build.
  KitchenBuilder(Object& area, const CCConfig& config)
      : area(area),
        config(config),
        registry(area.Add<CCGeneratorsController>()),
        tutorial(AddGroup(area, "Tutorial").Add<CCTutorialManager>()) {}

  /// In drawing order: a served dish flies over all that was added before its slot.
  void Build() {
    // The oven comes first because AddDough needs its slots.
    const DishTargets oven = AddOven();
    for (int i = 0; i < 4; ++i) AddDough(i, oven);
    for (int i = 0; i < 4; ++i) AddToppingJar(i);
    for (int i = 0; i < 2; ++i) AddDispenser(i);
    const DishTargets table = AddTable();
    // The table is added after the doughs and jars so that dishes served from it fly over them;
    // its slots can therefore be handed out only now.
    for (const auto& dough : doughs) dough->preparedTargets = table;
    for (const auto& jar : jars) jar->targets = table;
    AddIceCreamMachine();

    // The group was created before everything else, so without this the hints would be drawn
    // underneath the kitchen.
    tutorial.object.SetAsLastSibling();
    // The cast holds because ReadDough builds each dough's dish as a CookableDishConfig. The
    // lesson takes the first dough's record.
    tutorial.cupcakeConfig = std::static_pointer_cast<CookableDishConfig>(config.doughs.front().dish);
    tutorial.iceCreamGeneratorConfig = &config.iceCreamMachine;
    tutorial.handTemplate = AddHintHand;
    tutorial.handTemplateX2 = AddDoubleTapHand;
  }

 private:
  // Keeps the address of the record, which is what levels use to name a slot, so pass an element
  // of the config and not a copy. The slot is also entered in the registry.
  DishTarget& AddSlot(const TargetConfig& slot, Vec3 position, float lockHeight) {
    auto& target = area.AddChild(slot.name).At(position).Add<DishTarget>();
    target.config = &slot;
    target.lockImage =
        AddDecoration(target.object, "Lock", "cafe/kitchen/lock").object.At(0, lockHeight).Scaled(0.85f);
    return *registry.targets.emplace_back(target);
  }

  template <class Kind>
  Kind& AddGenerator(const GeneratorConfig& record, Vec3 position) {
    // Generators start with their locked picture. Its sprite can't be null here, as ReadSprite
    // rejects a name without one.
    Button& button = AddPictureButton(area, record.name, record.locked->name);
    button.hitPadding = 4;
    button.disabledTint = Color::Hex(0xf4ecf6);
    auto& generator = button.object.At(position).Add<Kind>();
    generator.config = &record;
    generator.button = button;
    generator.image = button.object.Get<Image>();
    registry.generators.emplace_back(generator);
    return generator;
  }

  // Adds a lesson target at the spot the finger should touch. The generator is null where the
  // lesson is about slots alone, as for the oven, the table and a finished ice cream. The object
  // is returned so that the caller can turn the hand.
  Object& Teach(TutorialTarget type, Vec3 fingertip, Ref<Generator> generator, DishTargets slots = {}) {
    auto& target = tutorial.object.AddChild(std::string(NameOf(type))).At(fingertip).Add<CCTutorialTarget>();
    target.type = type;
    target.generator = generator;
    target.dishTargets = std::move(slots);
    return tutorial.targets.emplace_back(target)->object;
  }

  // The slots stand at x = -385, -175 and 35, so the middle one is centred on the oven.
  DishTargets AddOven() {
    AddDecoration(area, "Oven", "cafe/kitchen/oven").object.At(Drawn(-175, 1440));
    DishTargets slots;
    for (int i = 0; i < 3; ++i)
      slots.emplace_back(AddSlot(config.ovenSlots[i], Drawn(-385 + 210 * float(i), 1426), -36));
    Teach(TutorialTarget::CUPCAKE_OVEN, Drawn(-375, 1480), nullptr, slots);
    return slots;
  }

  DishTargets AddTable() {
    // All plates go in before the first slot, so no plate covers a dish on its neighbour.
    for (const float x : {-200, 0, 200})
      AddDecoration(area, "Plate", "cafe/kitchen/plate").object.At(Drawn(x, 1074));
    DishTargets slots;
    for (int i = 0; i < 3; ++i)
      slots.emplace_back(AddSlot(config.tableSlots[i], Drawn(200 * float(i - 1), 978), -66));
    Teach(TutorialTarget::CUPCAKE_TABLE, Drawn(-190, 1040), nullptr, slots);
    return slots;
  }

  void AddDough(int index, const DishTargets& oven) {
    const DishGeneratorConfig& record = config.doughs[index];
    auto& dough = AddGenerator<CupcakeGenerator>(record, Drawn(Column(index), 1634));
    dough.targets = oven;
    // The template outlives this call. It captures a reference to the config's record, not to a
    // local, and stays valid as long as the config does.
    dough.dishTemplate = [&record](Object& slot) -> Object& { return AddCupcake(slot, record); };
    doughs.emplace_back(dough);
    // From above, or the banner would hide the hand.
    Teach(TutorialTarget::CUPCAKE_DOUGH_1 + index, Drawn(Column(index) + 24, 1630), dough).Turned(100);
  }

  void AddToppingJar(int index) {
    auto& jar = AddGenerator<ToppingGenerator>(config.toppings[index], Drawn(Column(index), 1210));
    // Copies the list of doughs, so all of them must have been added before the first jar.
    jar.baseGenerators.assign(doughs.begin(), doughs.end());
    jars.emplace_back(jar);
    // Adding the index relies on the four topping targets being consecutive and in the order of
    // the config's list.
    Teach(TutorialTarget::TOPPING_1 + index, Drawn(Column(index) + 10, 1224), jar);
  }

  void AddDispenser(int index) {
    const TimeDishGeneratorConfig& record = config.dispensers[index];
    const float x = index == 0 ? -425 : 425;
    auto& dispenser = AddGenerator<DrinkGenerator>(record, Drawn(x, 966));
    dispenser.timer = AddDial(dispenser.object, "Refill", {0, 86}, Color::Hex(0x5fd684));
    dispenser.timer->object.Scaled(1.25f);
    dispenser.dishTemplate = [&record](Object& slot) -> Object& {
      return AddDish<Juice>(slot, "Drink", kDrinkSize, record).object;
    };
    // The pair is centred on the dispenser: the left one, at x = -425, has slots at -472 and -378.
    for (int i = 0; i < 2; ++i)
      dispenser.targets.emplace_back(AddSlot(record.slots[i], Drawn(x - 47 + 94 * float(i), 1010), -22));
    // Comes after the loop because the target gets its own copy of the slots, which would still be
    // empty before it.
    Teach(TutorialTarget::DRINK_1 + index, Drawn(x - 42, 1036), dispenser, dispenser.targets);
  }

  void AddIceCreamMachine() {
    const TimeDishGeneratorConfig& record = config.iceCreamMachine;
    auto& machine = AddGenerator<IceCreamGenerator>(record, Drawn(360, 1304));
    machine.object.Sized({299, 333});
    machine.timer = AddDial(machine.object, "Churning", {66, -98}, Color::Hex(0x5fd684));
    machine.dishTemplate = [&record](Object& slot) -> Object& {
      return AddDish<IceCream>(slot, "IceCream", kConeSize, record).object;
    };
    for (int i = 0; i < 2; ++i) {
      DishTarget& holder = AddSlot(record.slots[i], Drawn(280 + 160 * float(i), 1602), 26);
      // The cone is part of the slot, and bases and targets grow together, so the same index gives
      // a cone and its slot.
      machine.bases.emplace_back(AddDecoration(holder.object, "Cone", "cafe/kitchen/cone").object);
      machine.targets.emplace_back(holder);
    }
    // Two lessons share the machine: one points at the maker itself, the other at the cones where
    // the ice creams appear.
    Teach(TutorialTarget::ICECREAM_MAKER, Drawn(370, 1330), machine);
    Teach(TutorialTarget::ICECREAM, Drawn(290, 1590), nullptr, machine.targets);
  }

  Object& area;
  const CCConfig& config;
  CCGeneratorsController& registry;
  CCTutorialManager& tutorial;
  // Kept while building, so that Build can give these generators the table's slots once they
  // exist.
  std::vector<Ref<CupcakeGenerator>> doughs;
  std::vector<Ref<ToppingGenerator>> jars;
};

}  // namespace

// The builder is gone when this returns, so a dish template must not capture it or its members.
void AddKitchen(Object& area, const CCConfig& config) { KitchenBuilder(area, config).Build(); }

std::vector<Ref<Image>> AddToppingLayers(Object& dish) {
  std::vector<Ref<Image>> layers;
  for (int i = 0; i < kMaxToppings; ++i) {
    // Each is smaller than the one before, and perches on it.
    Object& layer = AddGroup(dish, "Topping").Hidden().Scaled(1 - 0.28f * float(i));
    // Anchors are fractions of the dish: the second layer is scaled to 0.72 and raised by 0.26 of
    // the height, or 58.5 on a cupcake 225 high.
    const Vec2 lift(0, 0.26f * float(i));
    layer.layout.anchorMin += lift;
    layer.layout.anchorMax += lift;
    // The layers fill the dish, so they must let taps through to its button.
    layers.emplace_back(layer.Add<Image>())->blocksPointer = false;
  }
  return layers;
}

}  // namespace pelora::cupcakes
