// The frame of the four room controllers: taps on the room, first-run hands, highlights and room buttons.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/pace.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "frame/scene_manager.h"
#include "pet/pointing_hand.h"
#include "rooms/room.h"

namespace pelora {

class RoomCanvasController;

/// A highlight that sweeps over some tappable things, a period after the last sweep has ended.
struct Pulse {
  float period = 8;
  float counter = period * 0.9f;
  std::vector<Ref<MeshRenderer>> renderers;

  /// 0 puts the highlight at rest.
  void Show(float sweep) const;
};

/// On the room's general canvas, so it is active in general mode only.
class RoomController : public Component {
 public:
  using Tags = std::vector<std::string>;

  Ref<RoomCanvasController> canvasController;
  Ref<Object> experienceBar;
  /// Shown while Pelora sleeps.
  Ref<Object> lightOffObject;
  Template handTemplate;

  /// The tags of everything under a screen point.
  Tags Raycast(Vec2 screenPosition) const;

  /// The room has one hand at most, and none is put while Pelora sleeps.
  void PutHand(Ref<Object> target) { lastHand.Put(handTemplate, target); }
  void QuitLastHand() { lastHand.Quit(); }

  void LoadRoom(Room room) { LeaveByButton(std::string(InfoOf(room).scene)); }
  void LoadEntrance() { LoadRoom(Room::Entrance); }
  void LoadKitchen() { LoadRoom(Room::Kitchen); }
  void LoadBedroom() { LoadRoom(Room::Bedroom); }
  void LoadGarden() { LoadRoom(Room::Garden); }
  virtual void OpenShop();

 protected:
  /// A hand points at `target` until its flag is saved.
  struct FirstRunHand {
    BOOL_Data flag;
    Ref<Object> target;
  };

  /// The tap test, then `UpdatePulses`.
  void Update() override;
  /// A sweep that is cut short would otherwise stay on its furniture.
  void OnDisable() override { RestHighlights(); }
  /// The common guards. A room adds its own.
  virtual bool AcceptsTaps() const;
  virtual void OnTap(const Tags& tags) = 0;
  virtual void UpdatePulses() = 0;
  /// A room button has been accepted.
  virtual void OnLeaving() {}

  static bool HasStringInArray(const Tags& tags, std::string_view tag);

  static bool IsUsedUp(BOOL_Data hand);
  /// The first time ever, removes the hand on show, saves the flag and answers true.
  bool UseUp(BOOL_Data hand);
  /// At the first of them that is not used up.
  void PutFirstHand(std::initializer_list<FirstRunHand> hands);

  /// For each frame in which the pulse is eligible. It must be a field of the controller.
  void Advance(Pulse& pulse);
  void RestHighlights() const;

  /// The bar's view and the lights, by whether Pelora sleeps.
  void ShowPetStatus();
  /// Nothing while the input gate is closed.
  void LeaveByButton(std::string scene);
  void LoadMinigame(std::string scene);

  /// The main camera at the start; a room with two views keeps it pointing at the one in use.
  Ref<Camera> cam;
  PointingHand lastHand;

  /// A room at rest shows its idle loops at a resting pace.
  void Start() override {
    cam = Camera::Main();
    Pace::AllowRest(*this);
  }

 private:
  std::set<const Pulse*> swept;
};

}  // namespace pelora
