/*
 * Turns the designer data into the kitchen's records and looks them up again by name or dish type.
 * The constructor reads every list through small readers that report a bad value on the data node
 * it came from. The lookups return references and pointers into the config's own vectors, so these
 * must not change once the scene or a level refers to a record.
 */
#include "minigames/score/cupcakes/kitchen_config.h"

#include <fmt/format.h>

namespace pelora::cupcakes {
namespace {

constexpr float kShortestTime = 0.1f;

std::vector<TargetConfig> ReadSlots(const Data& names, size_t count) {
  std::vector<TargetConfig> slots;
  for (const Data& name : names.Items(count)) slots.push_back({name.String()});
  return slots;
}

GeneratorConfig ReadGenerator(const Data& data) {
  return {data["name"].String(), ReadSprite(data["locked"]), ReadSprite(data["unlocked"])};
}

DishConfig ReadDish(const Data& data) { return {ReadMember<DishType>(data["type"])}; }

// The dish is stored as a plain DishConfig pointer, but KitchenBuilder casts the first dough's
// back to CookableDishConfig, so doughs must keep this type.
DishGeneratorConfig ReadDough(const Data& data) {
  return {ReadGenerator(data), std::make_shared<CookableDishConfig>(
                                   ReadDish(data), ReadSprite(data["raw"]), ReadSprite(data["burned"]),
                                   ReadAtLeast(data["cookingTime"], kShortestTime),
                                   ReadAtLeast(data["burningTime"], kShortestTime))};
}

TimeDishGeneratorConfig ReadMachine(const Data& data) {
  return {{ReadGenerator(data), std::make_shared<SimpleDishConfig>(ReadDish(data))},
          ReadAtLeast(data["time"], kShortestTime),
          ReadSlots(data["slots"], 2)};
}

// Returns the address of the first record with that name, or null, which lets the callers try one
// list after another.
template <class Record>
const Record* Named(const std::vector<Record>& records, const std::string& name) {
  const auto found = std::ranges::find(records, name, &Record::name);
  return found == records.end() ? nullptr : &*found;
}

}  // namespace

SpritePtr ReadSprite(const Data& name) {
  SpritePtr sprite = LoadSprite(name.String());
  if (!sprite) name.Fail("no such sprite");
  return sprite;
}

// The limit itself passes: with a least of 0.1, 0.1 is accepted and 0.05 fails.
float ReadAtLeast(const Data& number, float least) {
  if (number.Float() < least) number.Fail(fmt::format("must be at least {}", least));
  return number.Float();
}

// The counts are those that the counter has room for.
KitchenConfig::KitchenConfig(const Data& data)
    : ovenSlots(ReadSlots(data["ovenSlots"], 3)),
      tableSlots(ReadSlots(data["tableSlots"], 3)),
      iceCreamMachine(ReadMachine(data["iceCreamMachine"])) {
  for (const Data& row : data["dishes"].Items()) {
    dishData.push_back({ReadMember<DishType>(row["id"]), ReadSprite(row["sprite"])});
  }
  // KitchenBuilder loops over the same fixed numbers of doughs, dispensers, toppings and slots, so
  // a count must change in both places.
  for (const Data& row : data["doughs"].Items(4)) doughs.push_back(ReadDough(row));
  for (const Data& row : data["dispensers"].Items(2)) dispensers.push_back(ReadMachine(row));
  for (const Data& row : data["toppings"].Items(4)) {
    toppings.push_back({ReadGenerator(row), {ReadDish(row)}, ReadMember<SoundID>(row["sound"])});
  }
}

// Gives null for a type that has no row in the dishes list, so callers must allow for that.
SpritePtr KitchenConfig::GetSpriteById(DishType id) const {
  const auto row = std::ranges::find(dishData, id, &DishData::id);
  return row == dishData.end() ? nullptr : row->sprite;
}

// Doughs are searched first, then toppings, then machines; a name used twice yields the first
// match.
const GeneratorConfig& KitchenConfig::GeneratorNamed(const Data& name) const {
  if (const auto* dough = Named(doughs, name.String())) return *dough;
  if (const auto* topping = Named(toppings, name.String())) return *topping;
  for (const auto* machine : Machines()) {
    if (machine->name == name.String()) return *machine;
  }
  // Nothing is returned after this, so the function relies on Fail not coming back.
  name.Fail("no such generator");
}

const TargetConfig& KitchenConfig::TargetNamed(const Data& name) const {
  if (const auto* slot = Named(ovenSlots, name.String())) return *slot;
  if (const auto* slot = Named(tableSlots, name.String())) return *slot;
  for (const auto* machine : Machines()) {
    if (const auto* slot = Named(machine->slots, name.String())) return *slot;
  }
  name.Fail("no such slot");
}

std::vector<const TimeDishGeneratorConfig*> KitchenConfig::Machines() const {
  // The method is const, so the element type is deduced as a pointer to const, as the return type
  // needs.
  std::vector machines{&iceCreamMachine};
  for (const auto& dispenser : dispensers) machines.push_back(&dispenser);
  return machines;
}

}  // namespace pelora::cupcakes
