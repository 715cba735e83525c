// Designer data of the dishes, the generators that make them and the slots that hold them. Levels name
// generators and slots by the address of their record.
#pragma once

#include "data/audio_ids.h"
#include "engine/assets/data.h"
#include "engine/render/texture.h"
#include "minigames/score/cupcakes/order.h"

namespace pelora::cupcakes {

struct DishData {
  DishType id;
  SpritePtr sprite;
};

struct DishConfig {
  DishType type = DishType::NONE;
};

struct SimpleDishConfig : DishConfig {};

struct CookableDishConfig : DishConfig {
  SpritePtr raw, burned;
  /// Seconds until it is baked, and from then until it is burned.
  float cookingTime = 0, burningTime = 0;
};

struct TargetConfig {
  std::string name;
};

struct GeneratorConfig {
  std::string name;
  SpritePtr locked, unlocked;
};

struct DishGeneratorConfig : GeneratorConfig {
  std::shared_ptr<DishConfig> dish;
};

struct TimeDishGeneratorConfig : DishGeneratorConfig {
  /// Seconds of one refill, or of making one ice cream.
  float time = 0;
  std::vector<TargetConfig> slots;
};

struct ToppingGeneratorConfig : GeneratorConfig {
  SimpleDishConfig topping;
  SoundID sound{};
};

struct KitchenConfig {
  explicit KitchenConfig(const Data& data);
  KitchenConfig(const KitchenConfig&) = delete;

  std::vector<DishData> dishData;
  /// All doughs share these.
  std::vector<TargetConfig> ovenSlots, tableSlots;
  std::vector<DishGeneratorConfig> doughs;
  std::vector<ToppingGeneratorConfig> toppings;
  std::vector<TimeDishGeneratorConfig> dispensers;
  TimeDishGeneratorConfig iceCreamMachine;

  SpritePtr GetSpriteById(DishType id) const;
  /// These two fail on a name that the kitchen does not have.
  const GeneratorConfig& GeneratorNamed(const Data& name) const;
  const TargetConfig& TargetNamed(const Data& name) const;
  /// The dispensers and the ice-cream machine.
  std::vector<const TimeDishGeneratorConfig*> Machines() const;
};

// Readers that the levels share.
SpritePtr ReadSprite(const Data& name);
float ReadAtLeast(const Data& number, float least);
template <NamedEnum E>
E ReadMember(const Data& name) {
  return name.OneOf<E>(NamesOf<E>());
}

}  // namespace pelora::cupcakes
