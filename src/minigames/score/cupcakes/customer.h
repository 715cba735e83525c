// One customer: walks in, orders, waits, and leaves happy or sad.
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "minigames/score/cupcakes/customer_bubble.h"
#include "minigames/score/cupcakes/customer_look.h"

namespace pelora::cupcakes {

class Customer;
class Dish;

/// A place at the counter. It is held from a customer's spawning until it turns happy or sad.
class CustomerTarget : public Component {
 public:
  /// How far behind the counter its customers walk, so that they pass those who stand.
  int index = 0;
  Ref<Customer> customer;
};

class Customer : public Component {
 public:
  /// Turned while walking: it faces away from the viewer at a yaw of 0.
  Ref<Object> character;
  Ref<Animator> animator;
  Ref<CustomerLook> look;
  Ref<CustomerBubble> customerBubble;
  Ref<ParticleSystem> particles;

  void Entry(CustomerTarget& place, float delay);
  /// Has the dish fly to the bubble if it is wanted.
  bool TryTake(Dish& dish);
  void BasesWithTopping(std::vector<DishType>& bases, DishType topping) const;

  const std::vector<OrderID>& Orders() const { return orders; }
  bool AreOrdersCompleted() const { return customerBubble->AreOrdersCompleted(); }
  /// The patience left, from 1 to 0; 0 while its bar has never run.
  float Progress() const { return customerBubble->timer->Progress(); }
  void RestartTimer();

 private:
  void Move(float x, float delay, Action onArrival);
  void CreateOrder();
  BubbleOrder* CheckOrder(const OrderID& item);
  void PauseTimer() { customerBubble->timer->PauseTimer(); }
  void HideTimer() { customerBubble->timer->StopTimer(); }
  void Land(BubbleOrder& slot);
  void TryToCompleteOrder();
  void TimeUp();
  void SetHappy() { Finish(true); }
  void SetSad() { Finish(false); }
  void Finish(bool happy);
  void Exit();

  Ref<CustomerTarget> target;
  float time = 0;
  std::vector<OrderID> orders;
  /// Items that have been taken and are not ticked off yet.
  int dishingUp = 0;
};

}  // namespace pelora::cupcakes
