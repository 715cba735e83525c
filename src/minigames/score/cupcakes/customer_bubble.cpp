/*
 * The bubble fills its slots from a customer's orders, finds the slot for a served dish and lays
 * out those that remain. Taking an order removes its slot from the list for good, so a bubble
 * serves one set of orders. The slots still waiting stay at the front of the list, and the layout
 * depends on that.
 */
#include "minigames/score/cupcakes/customer_bubble.h"

#include "minigames/score/cupcakes/feedback.h"
#include "minigames/score/cupcakes/game_manager.h"

namespace pelora::cupcakes {
namespace {

/// By the number of orders shown, less one.
constexpr Vec2 kSlotPositions[kMaxOrders][kMaxOrders] = {
    {{15, 15}}, {{-10, 50}, {50, -25}}, {{20, 60}, {-15, -35}, {65, -35}}};
constexpr float kSlotScales[kMaxOrders] = {1.45f, 1, 1};

}  // namespace

void BubbleOrder::Create(const OrderID& order) {
  id = order;
  for (size_t i = 0; i < id.layers.size(); ++i) {
    // An order with more layers than the slot has images throws here. Images beyond the order's
    // layers stay hidden from Reset.
    layers.at(i)->sprite = CCGameManager::Instance->config->GetSpriteById(id.layers[i]);
    layers[i]->object.SetActive(true);
  }
  object.SetActive(true);
  isActive = true;
}

void BubbleOrder::Reset() {
  id = {};
  isActive = false;
  HideLayers();
  check->SetActive(false);
  object.Scaled(1).SetActive(false);
}

void BubbleOrder::Complete(Callback<> onDone) {
  HideLayers();
  check->Scaled(0).SetActive(true);
  Swell(*check, 1.2f, 0.25f, 0.25f).OnComplete([this, onDone] {
    check->SetActive(false);
    object.SetActive(false);
    onDone();
  });
}

void BubbleOrder::HideLayers() {
  for (const auto& layer : layers) layer->object.SetActive(false);
}

void CustomerBubble::CreateOrders(const std::vector<OrderID>& orders) {
  // Every slot is reset first, so with two orders the third slot stays hidden and inactive, and
  // CheckOrder passes over it.
  for (const auto& slot : bubbleOrders) slot->Reset();
  for (size_t i = 0; i < orders.size(); ++i) bubbleOrders.at(i)->Create(orders[i]);
  ordersCount = int(orders.size());
  UpdateOrdersPositions();
  Show();
}

BubbleOrder* CustomerBubble::CheckOrder(const OrderID& item) {
  const auto match = std::ranges::find_if(
      bubbleOrders, [&](const auto& slot) { return slot->IsActive() && slot->Id().CompareTo(item); });
  if (match == bubbleOrders.end()) return nullptr;
  BubbleOrder& slot = **match;
  slot.Take();
  // Erasing drops only the list's reference; the slot itself remains in the scene for the dish to
  // land on and for its tick.
  bubbleOrders.erase(match);
  --ordersCount;
  return &slot;
}

void CustomerBubble::UpdateOrdersPositions() {
  for (int i = 0; i < ordersCount; ++i)
    bubbleOrders[i]
        ->object.At(Vec3(kSlotPositions[ordersCount - 1][i], 0))
        .Scaled(kSlotScales[ordersCount - 1]);
}

void CustomerBubble::Show() {
  object.Scaled(1).SetActive(true);
  Swell(object, 1.2f, 0.1f, 0.25f);
}

void CustomerBubble::Hide() {
  Tweens::NewSequence(*this)
      .Append(Tweens::Scale(object, 1.2f, 0.1f))
      .Append(Tweens::Scale(object, 0, 0.15f));
}

void CustomerBubble::Fail() {
  for (const auto& slot : bubbleOrders) slot->Reset();
  fail->SetActive(true);
  Swell(*fail, 1.25f, 0.25f, 0.25f);
}

}  // namespace pelora::cupcakes
