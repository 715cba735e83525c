// The kitchen's controls: doughs, drink dispensers, the ice-cream machine and toppings.
#pragma once

#include "minigames/score/cupcakes/dish.h"
#include "minigames/score/cupcakes/timer.h"

namespace pelora::cupcakes {

class Generator : public Component {
 public:
  const GeneratorConfig* config = nullptr;
  DishTargets targets;
  Ref<Image> image;
  Ref<Button> button;

  virtual void Lock() { SetUnlocked(false); }
  virtual void Unlock() { SetUnlocked(true); }
  bool Unlocked() const { return unlocked; }
  /// An order that it can satisfy.
  virtual OrderID GenerateOrder() const { return {}; }

 protected:
  /// The pulse.
  void React() { pulse.Restart(object); }

 private:
  void SetUnlocked(bool on);

  Pulse pulse;
  bool unlocked = false;
};

class DishGenerator : public Generator {
 public:
  /// Makes an object with a Dish.
  Template dishTemplate;

  OrderID GenerateOrder() const override;
  /// Makes one dish in the first free slot, if there is one.
  virtual void Generate();
  virtual void RemoveDish(const Dish& dish);
  virtual void StopTimers() {}
  DishTarget* GetTarget() const { return FirstAvailable(targets); }
};

/// Its own slots are the oven's; what is baked moves on to the table's.
class CookableGenerator : public DishGenerator {
 public:
  DishTargets preparedTargets;

  void RemoveDish(const Dish& dish) override;
  DishTarget* GetPreparedTarget() const { return FirstAvailable(preparedTargets); }

 protected:
  void Awake() override { button->Calls(*this, &DishGenerator::Generate); }
};

class CupcakeGenerator : public CookableGenerator {
 public:
  void Generate() override;
  void StopTimers() override;
};

/// A generator whose dishes take time to make. Its config is a TimeDishGeneratorConfig.
class Machine : public DishGenerator {
 public:
  Ref<CCTimer> timer;

  void StopTimers() override { timer->StopTimer(); }

 protected:
  /// Ignored while it is already at work.
  void Make(int count, SoundID whenDone);
};

class DrinkGenerator : public Machine {
 public:
  void Lock() override;
  void Unlock() override;
  /// Starts a refill.
  void GenerateTimer() { Make(2, SoundID::JUICE_RECHARGED_1); }
  /// Taps the first drink.
  void TryServe();

 protected:
  void Awake() override { button->Calls(*this, &DrinkGenerator::TryServe); }

 private:
  Dish* FirstDrink() const;
};

class IceCreamGenerator : public Machine {
 public:
  static inline Ref<IceCreamGenerator> Instance;

  /// Shown only while it is unlocked.
  std::vector<Ref<Object>> bases;

  void Lock() override;
  void Unlock() override;
  void GenerateTimer();

 protected:
  void Awake() override;
};

/// Its slots are those whose cupcakes it may top.
class ToppingGenerator : public Generator {
 public:
  std::vector<Ref<DishGenerator>> baseGenerators;

  OrderID GenerateOrder() const override;
  /// Tops the cupcake that the most urgent customer is waiting for, or else the first that has room.
  void GenerateDish();

 protected:
  void Awake() override { button->Calls(*this, &ToppingGenerator::GenerateDish); }

 private:
  const ToppingGeneratorConfig& Jar() const { return static_cast<const ToppingGeneratorConfig&>(*config); }
  std::vector<DishType> BasesStillWanted() const;
  Dish* FirstWithRoom(std::optional<DishType> base) const;
};

}  // namespace pelora::cupcakes
