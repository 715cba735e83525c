// The kitchen: the sink leads to dish washing, the furnace to the cake factory, and the table to a meal.
#pragma once

#include "rooms/kitchen/feeding_controller.h"
#include "rooms/room_controller.h"

namespace pelora {

class KitchenController : public RoomController {
 public:
  Ref<MeshRenderer> meshRenderer_sink, meshRenderer_furnace, meshRenderer_table;
  Ref<FeedingController> feedingController;
  Ref<Player_Kitchen> player;
  Ref<Object> sinkPosition, furnacePosition, tablePosition;

  /// Also grants the experience of the meals.
  void BackFromFeeding();
  void GoToDecoratorMode() { RestHighlights(); }

 protected:
  void Start() override;
  bool AcceptsTaps() const override;
  void OnTap(const Tags& tags) override;
  void UpdatePulses() override;
  void OnLeaving() override;

 private:
  void LeaveFor(std::string minigame, BOOL_Data hand);
  void TapTable();
  void OpenFeeding();

  Pulse sink, furnace, table;
};

}  // namespace pelora
