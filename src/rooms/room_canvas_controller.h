// A room's modes, general and decoration, and the camera's glide between their views.
#pragma once

#include "pet/coin_label.h"
#include "rooms/camera_aspect_ratio.h"
#include "rooms/room.h"

namespace pelora {

/// On the room's root canvas.
class RoomCanvasController : public Component {
 public:
  explicit RoomCanvasController(Room room) : info(InfoOf(room)) {}

  const RoomInfo& info;
  Ref<Object> pelora;
  /// Each carries its controller and an animator.
  Ref<Object> generalCanvas, decorationCanvas;
  Ref<Object> originalCamTransform, decorationCamTransform;
  /// On the camera that glides.
  Ref<CameraAspectRatio> cameraAspectRatio;
  /// Of general mode. Each mode has a label of its own, which takes the coin listeners as it comes into
  /// sight.
  Ref<CoinLabel> coinsTopText;

  // Both are ignored while the input gate is closed, and close it for the length of the glide.
  virtual void GoToDecorationMode();
  virtual void GoToGeneralMode();

  virtual void OpenGeneralCanvasUI() { ShowGeneralCanvas(); }
  void CloseGeneralCanvasUI() { HideGeneralCanvas(); }
  void OpenDecorationCanvasUI();
  void CloseDecorationCanvasUI();
  void ShowGeneralCanvas();
  void HideGeneralCanvas();

 protected:
  /// Applies the saved furniture and opens the input gate.
  void Awake() override;

  /// The glide to the decoration view begins; Pelora has just been hidden.
  virtual void OnEnterDecoration() {}
  /// The glide back begins; Pelora has just been shown, unless she sleeps.
  virtual void OnLeaveDecoration() {}

  /// `animatorName` is for the log, should the canvas have no animator.
  static void PlayOn(Object& canvas, std::string_view state, std::string_view animatorName);
  Routine GlideBack();

 private:
  Routine GlideToDecoration();
};

}  // namespace pelora
