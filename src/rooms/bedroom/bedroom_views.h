// The bedroom's two views and its lamp, as the room and its tutorial share them.
#pragma once

#include "engine/tween/tween.h"
#include "rooms/bedroom/bedroom_pets.h"
#include "rooms/room_controller.h"

namespace pelora {

class BedroomViews : public RoomController {
 public:
  enum class BedroomStates { GENERAL, IN_BED };

  Ref<Camera> generalRoomCamera, inBedCamera;
  Ref<Object> generalObjectsParent, inBedObjectsParent;
  Ref<Object> generalUI, inBedUI;
  Ref<Player> player;
  Ref<PeloraInBed> player_inBed;

  Ref<MeshRenderer> lampMeshRenderer;
  MaterialPtr turnOnMaterial, turnOffMaterial;
  /// Of the in-bed view: the lamp's glow, and the stars that shine in the dark.
  Ref<Object> lightInBedPanel, uiTurnOffLights;
  /// With the light on, and off.
  std::vector<Ref<MeshRenderer>> eyes;
  MaterialPtr eyesMat1, eyesMat2;
  /// Its slot 1 is the general view's window.
  Ref<MeshRenderer> window;
  MaterialPtr dayView, nightView;

 protected:
  bool IsInBed() const { return bedRoomState == BedroomStates::IN_BED; }
  /// While she sleeps she stays in bed in the general view too.
  void ShowView(BedroomStates view);
  /// Shows the light as it is, at once, with every highlight at rest.
  void ChangeMaterials();
  /// With its sound; Pelora falls asleep or wakes.
  void SwitchLight(bool on);
  void Darken(bool dark, float seconds);
  /// Keeps the in-bed view's lamp flashing.
  void AdvanceLampPulse() { Advance(lamp); }

  BedroomStates bedRoomState = BedroomStates::GENERAL;
  bool lightIsTurned = false;

 private:
  void ShowLight(float seconds);

  Pulse lamp{.period = 5, .counter = 0};
  float darkness = 0;
  Tween dimming;
};

}  // namespace pelora
