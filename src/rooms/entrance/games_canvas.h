// The games menu, which starts every game and activity.
#pragma once

#include <span>

#include "engine/ui/text.h"
#include "frame/scene_manager.h"
#include "rooms/room_canvas_controller.h"

namespace pelora {

/// Its child 0 is the panel.
class GamesCanvas : public Component {
 public:
  struct Entry {
    /// Also the name of its button.
    std::string_view operation;
    std::string_view scene;
    TransitionType transition;
    /// Of ui/activities.
    std::string_view picture;
    /// Set to tell the room what the child has come for.
    RunStatic<bool>* flag = nullptr;
  };

  Ref<RoomCanvasController> canvasController;
  Ref<Text> title;

  /// In the menu's order.
  static std::span<const Entry> Entries();

  bool IsOpen() const { return object.Child(0).IsActiveSelf(); }
  /// Refused while Pelora sleeps.
  void OpenGames();
  void CloseGames();
  /// Refused while she sleeps, too; but the photo booth only needs the camera's permission.
  void Open(const Entry& entry);
  void OpenCamera();

 protected:
  void Start() override;
  void OnFocus(bool focused) override;

 private:
  void LoadPhotoBooth();
  void Load(const Entry& entry);

  bool cameraPermissionRequested = false;
};

}  // namespace pelora
