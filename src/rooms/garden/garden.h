// The garden: the watering can leads to gardening, and the ball to Pomplu.
#pragma once

#include "rooms/room_controller.h"
#include "rooms/room_decorator.h"
#include "rooms/room_pet.h"

namespace pelora {

// Pulses the can and the ball while she is awake, and opens a minigame when one is tapped.
class GardenController : public RoomController {
 public:
  Ref<MeshRenderer> meshRenderer_wateringCan, meshRendeerer_ball;
  Ref<Object> wateringCanPosition, ballPosition;

 protected:
  void Start() override;
  bool AcceptsTaps() const override;
  void OnTap(const Tags& tags) override;
  void UpdatePulses() override;

 private:
  // Start fills its renderers from the two refs above, so those must be set by then.
  Pulse pulse;
};

class GardenDecorator : public RoomDecorator {
 public:
  // These index `furnishings`, so their order must match that of the garden's categories:
  // WATERING_CAN is 4, the last of five.
  enum FurnitureID { WALL, FLOOR, FENCE, TILE, WATERING_CAN };

  /// The cans that general mode highlights.
  ScriptableFurniture garden_InteractableWateringcan;
  /// They grow on the first floor only.
  std::vector<Ref<Object>> grassPatches;

  void LoadConfiguration() override;
  // Paints from the category's own list, while closing paints from the highlighted one.
  void OpenDecoratorMode() { PaintCan(furnishings.at(WATERING_CAN).list); }
  void CloseDecoratorMode() { PaintCan(garden_InteractableWateringcan); }

 protected:
  void Show(const Furnishing& furnishing, int variant) override;

 private:
  void PaintCan(const ScriptableFurniture& cans);
};

// Swaps the cans' material as decorating begins and ends. The object of the decoration canvas must
// carry a GardenDecorator, which Require looks for on each switch.
class GardenCanvasController : public RoomCanvasController {
 public:
  GardenCanvasController() : RoomCanvasController(Room::Garden) {}

 protected:
  void OnEnterDecoration() override { decorationCanvas->Require<GardenDecorator>().OpenDecoratorMode(); }
  void OnLeaveDecoration() override { decorationCanvas->Require<GardenDecorator>().CloseDecoratorMode(); }
};

class Player_Garden : public RoomPet {};

void BuildGarden(Object& scene);

}  // namespace pelora
