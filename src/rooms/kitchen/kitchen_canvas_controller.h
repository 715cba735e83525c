// The kitchen's third mode, feeding, and the camera's zoom on Pelora's mouth.
#pragma once

#include "rooms/room_canvas_controller.h"

namespace pelora {

/// What the kitchen and its tutorial have in common.
class FeedingModeController : public RoomCanvasController {
 public:
  FeedingModeController() : RoomCanvasController(Room::Kitchen) {}

  /// Carries a `FoodPanel` and an animator.
  Ref<Object> feedingCanvas;

  // Both are ignored while the input gate is closed, and close it until the other canvas has slid in.
  void GoToFeedingMode();
  void GoToGeneralModeFromFeeding();

  /// For whoever opens feeding mode to start.
  Routine ZoomInCam();
  Routine ZoomOutCam();

  void OpenFeedingCanvasUI();
  void CloseFeedingCanvasUI();

 protected:
  void Awake() override;
  void Start() override;

  virtual void OnEnterFeeding() {}
  /// Before the canvases change.
  virtual void OnLeaveFeeding() = 0;

 private:
  Routine AllowInputOnceOpen(Ref<Object> canvas);
  Camera& MainCamera() const { return cameraAspectRatio->object.Require<Camera>(); }

  Vec3 cameraInitPos{0};
  float cameraInitFov = 0;
};

class KitchenCanvasController : public FeedingModeController {
 protected:
  void Awake() override;
  void OnEnterDecoration() override;
  void OnEnterFeeding() override;
  void OnLeaveFeeding() override;
};

}  // namespace pelora
