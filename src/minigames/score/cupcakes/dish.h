// The items that the child serves, and the slots that they stand in.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "minigames/score/cupcakes/feedback.h"
#include "minigames/score/cupcakes/kitchen_config.h"

namespace pelora::cupcakes {

class BubbleOrder;
class DishGenerator;

/// A tap acts on it; a double tap throws it away.
class Dish : public Component {
 public:
  static constexpr float kDoubleClickTimeThreshold = 0.3f;

  std::shared_ptr<const DishConfig> config;
  Ref<Button> button;
  Ref<Image> image;

  const OrderID& Id() const { return id; }
  virtual void Create(DishGenerator& maker);
  virtual void Interact() = 0;
  /// Flies to a customer's order, and is gone when `onLanded` runs.
  virtual void DishUp(BubbleOrder& order, Callback<> onLanded);
  virtual void AddTopping(DishType topping);
  virtual void ThrowAway();

  void OnClick();
  /// Offers it to the customers; true when one took it.
  bool TryDishUp();
  bool IsFlying() const { return flying; }
  /// The pulse.
  void React();

 protected:
  void Awake() override { button->Calls(*this, &Dish::OnClick); }
  void ForgetLastClick() { lastClickTime.reset(); }

  Ref<DishGenerator> dishGenerator;

 private:
  OrderID id;
  std::optional<double> lastClickTime;
  Pulse pulse;
  bool flying = false;
};

class Juice : public Dish {
 public:
  void Interact() override;
  void DishUp(BubbleOrder& order, Callback<> onLanded) override;
  void ThrowAway() override {}
  void Click() { OnClick(); }
};

/// The second child of its slot is the empty cone.
class IceCream : public Dish {
 public:
  void Interact() override;
  void DishUp(BubbleOrder& order, Callback<> onLanded) override;
  void ThrowAway() override {}
};

class DishTarget : public Component {
 public:
  const TargetConfig* config = nullptr;
  Ref<Object> lockImage;
  Ref<Dish> dish;

  void Lock() { SetLocked(true); }
  void Unlock() { SetLocked(false); }
  bool IsAvailable() const { return !locked && !dish; }
  void SetDish(Dish& newDish);

 private:
  void SetLocked(bool on);

  bool locked = false;
};

using DishTargets = std::vector<Ref<DishTarget>>;

/// The first that is unlocked and empty, or none.
DishTarget* FirstAvailable(const DishTargets& targets);

}  // namespace pelora::cupcakes
