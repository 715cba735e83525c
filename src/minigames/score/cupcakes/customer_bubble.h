// The speech bubble that shows a customer's orders and patience.
#pragma once

#include "engine/ui/canvas.h"
#include "minigames/score/cupcakes/order.h"
#include "minigames/score/cupcakes/timer.h"

namespace pelora::cupcakes {

class BubbleOrder : public Component {
 public:
  /// Stacked, one for each layer of an order.
  std::vector<Ref<Image>> layers;
  Ref<Object> check;

  const OrderID& Id() const { return id; }
  /// It waits to be served.
  bool IsActive() const { return isActive; }

  void Create(const OrderID& order);
  void Reset();
  void Take() { isActive = false; }
  /// Shows the tick, then hides.
  void Complete(Callback<> onDone);

 private:
  void HideLayers();

  OrderID id;
  bool isActive = false;
};

class CustomerBubble : public Component {
 public:
  Ref<Canvas> canvas;
  Ref<CCTimer> timer;
  /// A slot leaves the list when its order is taken.
  std::vector<Ref<BubbleOrder>> bubbleOrders;
  Ref<Object> fail;

  void CreateOrders(const std::vector<OrderID>& orders);
  /// Takes and answers the first waiting order that equals `item`, or none.
  BubbleOrder* CheckOrder(const OrderID& item);
  bool AreOrdersCompleted() const { return ordersCount == 0; }
  void UpdateOrdersPositions();

  void Show();
  void Hide();
  void Fail();

 private:
  int ordersCount = 0;
};

}  // namespace pelora::cupcakes
