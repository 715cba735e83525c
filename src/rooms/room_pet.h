// Pelora as she stands in a room: in her saved outfit, known to the pet status, and taking the room's
// buttons with her when she walks off.
#pragma once

#include "pet/player.h"
#include "rooms/room_canvas_controller.h"

namespace pelora {

class RoomPet : public Player {
 public:
  /// May be left empty.
  Ref<RoomCanvasController> canvasController;

  void GoOutScene() override;
  void GoInScene() override;

 protected:
  /// While she sleeps she is in bed, and so not here.
  void Awake() override;
  /// `MoveIn`, and then she idles.
  void Start() override;
  /// Dresses her, makes her states and registers her. No state is current yet.
  void MoveIn();
};

}  // namespace pelora
