// The games menu, which starts every game and activity.
#pragma once

#include "engine/ui/text.h"
#include "frame/save_manager.h"
#include "frame/scene_manager.h"
#include "rooms/room_canvas_controller.h"

namespace pelora {

/// Its child 0 is the panel.
class GamesCanvas : public Component {
 public:
  Ref<RoomCanvasController> canvasController;
  Ref<Text> title;

  bool IsOpen() const { return object.Child(0).IsActiveSelf(); }
  /// Refused while Pelora sleeps.
  void OpenGames();
  void CloseGames();

  // These are refused while she sleeps, too.
  void OpenCupCakes() { Open("CupcakesShop", BETWEEN_ROOMS); }
  void OpenPomplu() { Open("Minigame_Pomplu", MINIGAMES); }
  void OpenSheep() { Open("Minigame_Sheep", MINIGAMES); }
  void OpenDishWashing() { Open("Minigame_Dishwashing", MINIGAMES); }
  void OpenCakeFactory() { Open("Minigame_CakeFactory", MINIGAMES); }
  void OpenGardening() { Open("Minigame_Watering", MINIGAMES); }
  void OpenDressing() { Open("Minigame_Dressing", MINIGAMES); }
  void OpenTidyUp() { Open("Minigame_TidyUp", BETWEEN_ROOMS); }
  void OpenEating() { Open("Kitchen", BETWEEN_ROOMS, &SaveManager::playerTouchedEatingActivity); }
  void OpenSleeping() { Open("BedRoom", BETWEEN_ROOMS, &SaveManager::playerTouchedSleepingActivity); }
  /// Asks for the camera's permission first, if need be.
  void OpenCamera();

 protected:
  void Start() override;
  void OnFocus(bool focused) override;

 private:
  using enum TransitionType;

  /// `intent` is set to tell the room what the child has come for.
  void Open(std::string scene, TransitionType transition, RunStatic<bool>* intent = nullptr);
  void LoadPhotoBooth();
  bool Load(std::string scene, TransitionType transition);

  bool cameraPermissionRequested = false;
};

}  // namespace pelora
