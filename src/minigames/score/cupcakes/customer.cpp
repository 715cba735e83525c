/*
 * A customer's life is a chain of callbacks: Entry claims a place and walks in, arrival creates
 * the orders and starts the patience timer, and dishes taken by TryTake fly to the bubble and
 * land. The last tick leads to SetHappy, a timer that runs out leads to SetSad, and both end in
 * Exit, which asks the controller for the next customers. The place is freed when the mood is set,
 * while the customer object lives on until it has walked out.
 */
#include "minigames/score/cupcakes/customer.h"

#include "engine/core/random.h"
#include "frame/audio_manager.h"
#include "minigames/score/cupcakes/counters.h"
#include "minigames/score/cupcakes/customer_controller.h"
#include "minigames/score/cupcakes/dish.h"
#include "minigames/score/cupcakes/game_manager.h"
#include "minigames/score/cupcakes/tutorial.h"

namespace pelora::cupcakes {
namespace {

constexpr float kOffsetFromTarget = 6;
constexpr int kKindsOfFootsteps = 5;
constexpr float kBubbleHeight = 450;
constexpr float kTurnSeconds = 0.5f, kReactionSeconds = 0.75f;
constexpr std::array kSuccessSounds{SoundID::CUSTOMER_SUCCESS_1, SoundID::CUSTOMER_SUCCESS_2,
                                    SoundID::CUSTOMER_SUCCESS_3};
constexpr std::array kFailSounds{SoundID::CUSTOMER_FAIL_1, SoundID::CUSTOMER_FAIL_2,
                                 SoundID::CUSTOMER_FAIL_3};

}  // namespace

void Customer::Entry(CustomerTarget& place, float delay) {
  look->SetSkin();
  target = place;
  // The place is claimed before the walk begins, so GetTarget does not offer it to another
  // customer spawned in the same pass.
  place.customer = this;
  customerBubble->object.SetActive(false);
  // At z = 0 it is nearer than the camera can see, so it waits unseen on a screen of any width.
  const float x = place.object.Position().x;
  object.SetPosition({x - kOffsetFromTarget, 0, 0});
  Move(x, delay, [this] { CreateOrder(); });
}

void Customer::Move(float x, float delay, Action onArrival) {
  const float walking = CCGameManager::Instance->Currentlevel().timing.walking;
  // The last turn ends together with the walk: with a delay of 1 and 3 seconds of walking, the
  // customer sets off at 1.4, starts to turn at 3.9 and is done at 4.4.
  const float setOff = delay + 0.4f, lastTurn = setOff + walking - kTurnSeconds;
  Tweens::NewSequence(*this)
      .InsertCallback(delay,
                      [this] {
                        object.At({object.localPosition.x, 0, float(target->index)});
                      })
      .Insert(delay, Tweens::Rotate(*character, {0, 90, 0}, kTurnSeconds))
      .InsertCallback(delay + 0.25f, [this] { animator->SetTrigger("walk"); })
      .InsertCallback(
          setOff + 0.5f,
          [] { AudioManager::PlaySound(SoundID::CUSTOMER_MOVING_1 + Random::Range(0, kKindsOfFootsteps)); })
      .Insert(setOff, Tweens::MoveX(object, x, walking))
      .InsertCallback(lastTurn, [this] { animator->SetTrigger(Random::Range(0, 2) ? "idle02" : "idle"); })
      .Insert(lastTurn, Tweens::Rotate(*character, {0, 180, 0}, kTurnSeconds))
      .OnComplete([this, onArrival] {
        // Back from its walking depth to the line of the counter before the arrival callback reads
        // its position.
        object.localPosition.z = 0;
        onArrival();
      });
}

void Customer::CreateOrder() {
  object.SetParent(target->object, true);
  Canvas& canvas = *customerBubble->canvas;
  canvas.Fit();
  const Vec2 feet = ScreenToLocal(canvas.object, Camera::Main()->WorldToScreenPoint(object.Position()));
  customerBubble->object.At({feet.x, feet.y + kBubbleHeight, 0});

  time = CCGameManager::Instance->Currentlevel().timing.order;
  // The orders must be filled before RestartTimer, which does nothing while they are empty.
  orders = CCCustomerController::Instance->CreateOrder();
  customerBubble->CreateOrders(orders);
  if (!CCTutorialManager::Instance->CheckForTutorial()) RestartTimer();
  AudioManager::PlaySound(SoundID::TEXT_BUBBLE_APPEAR);
}

void Customer::RestartTimer() {
  if (orders.empty()) return;  // Still walking in, or everything is on its way.
  HideTimer();
  // Patience starts again from the full time, so a customer with two orders gets all of it back
  // when the first dish lands.
  customerBubble->timer->StartTimer(time, CCTimer::Type::BACKWARDS, [this] { TimeUp(); });
}

bool Customer::TryTake(Dish& dish) {
  BubbleOrder* slot = CheckOrder(dish.Id());
  if (!slot) return false;
  // Counted before the dish flies, and counted down only after its tick, so several dishes can be
  // under way at once.
  ++dishingUp;
  PauseTimer();
  dish.DishUp(*slot, {*this, [this, slot] { Land(*slot); }});
  return true;
}

BubbleOrder* Customer::CheckOrder(const OrderID& item) {
  BubbleOrder* slot = customerBubble->CheckOrder(item);
  // Removes a single entry, so of two equal orders one remains. It relies on each waiting slot
  // having an entry with the same layers.
  if (slot) orders.erase(std::ranges::find(orders, item.layers, &OrderID::layers));
  return slot;
}

void Customer::BasesWithTopping(std::vector<DishType>& bases, DishType topping) const {
  for (const OrderID& order : orders) order.BaseWithTopping(bases, topping);
}

void Customer::Land(BubbleOrder& slot) {
  // The bubble counts an order as done once it is taken, so with both of two dishes in the air the
  // first landing already hides the timer.
  AreOrdersCompleted() ? HideTimer() : RestartTimer();
  slot.Complete({*this, [this] { TryToCompleteOrder(); }});
}

void Customer::TryToCompleteOrder() {
  // Only the last tick goes on: with two dishes under way the count falls from 2 to 1 and returns,
  // then reaches 0. Until then the remaining slots keep their positions.
  if (--dishingUp > 0) return;
  customerBubble->UpdateOrdersPositions();
  if (!AreOrdersCompleted()) return;

  CCGameManager& game = *CCGameManager::Instance;
  // Served rises before SetHappy lowers the orders left, so OnCustomerOrder is called with the new
  // total already in place.
  game.SetServed(game.Served() + 1);
  customerBubble->Hide();
  CCCoins::Instance->AddCoins(game.config->coinsPerCustomer, customerBubble->object.Position());
  particles->Play();
  AudioManager::PlaySound(Random::Pick(kSuccessSounds));
  AudioManager::PlaySound(SoundID::CUSTOMER_SUCCESS_FX);
  SetHappy();
  Tweens::DelayedCall(*this, kReactionSeconds, [this] { Exit(); });
}

void Customer::TimeUp() {
  AudioManager::PlaySound(Random::Pick(kFailSounds));
  customerBubble->Fail();
  SetSad();
  ++CCGameManager::Instance->failedCustomers;
  Tweens::DelayedCall(*this, kReactionSeconds, [this] {
    customerBubble->Hide();
    Exit();
  });
}

void Customer::Finish(bool happy) {
  // Without its place the customer drops out of ByUrgency and is offered no more dishes. Its own
  // target reference stays, because Move reads the index on the way out.
  target->customer = nullptr;
  look->SetMood(happy);
  animator->SetTrigger(happy ? "happy" : "sad");
  CCCustomerController& counter = *CCCustomerController::Instance;
  counter.SetOrdersLeft(counter.OrdersLeft() - 1);
}

void Customer::Exit() {
  HideTimer();
  CCCustomerController& counter = *CCCustomerController::Instance;
  // Lowered before SpawnCustomers runs, since that checks for the end of the level and stops when
  // no exits are left.
  counter.SetExitsLeft(counter.ExitsLeft() - 1);
  object.SetParent(counter.object, true);
  Move(object.Position().x + kOffsetFromTarget, 0, [this] { object.Destroy(); });
  counter.SpawnCustomers();
}

}  // namespace pelora::cupcakes
