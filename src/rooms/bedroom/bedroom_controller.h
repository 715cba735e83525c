// The bedroom: the wardrobe leads to dressing, the bear to the sheep, and the bed to the lamp and to sleep.
#pragma once

#include "rooms/bedroom/bedroom_views.h"

namespace pelora {

class BedroomController : public BedroomViews {
 public:
  Ref<Object> inBedExperienceBar;
  Ref<Object> handTurnOnLight;
  Ref<Animator> sheepPopUpAnimator;
  Ref<MeshRenderer> meshRenderer_wardrobe, meshRenderer_bed, meshRenderer_pencilCase, meshRenderer_bear;
  Ref<Object> wardrobePosition, bedPosition, bearPosition;

  // Furniture is chosen by daylight, also while she sleeps.
  void OpenGeneralMode() { Darken(!lightIsTurned, 0.5f); }
  void CloseGeneralMode() { Darken(false, 0.5f); }

  // Both are ignored while the input gate is closed.
  void BackToGeneralMode();
  void LoadSheepPopUp();

  void ActivateSheepPopUp();
  void DisableSheepPopUp();

 protected:
  void Start() override;
  void OnTap(const Tags& tags) override;
  void UpdatePulses() override;

 private:
  static constexpr float timeToAppearLightHand = 2;

  void GoToBed();
  void ChangeScreenBehind(TransitionType transition, void (BedroomController::*change)());
  void ChangeToBedScreen();
  void ChangeToNormalScreen();
  void TurnOnLight();
  void TurnOffLight();
  void UpdateLightHand();
  Routine HideSheepPopUp(float delay);

  Pulse bed, wardrobe, bear, pencilCase{.counter = 0};
  float counterToAppearLightHand = 0;
  RoutineHandle sheepCoroutine;
};

class BedroomCanvasController : public RoomCanvasController {
 public:
  BedroomCanvasController() : RoomCanvasController(Room::Bedroom) {}

 protected:
  void OnEnterDecoration() override { generalCanvas->Require<BedroomController>().CloseGeneralMode(); }
  void OnLeaveDecoration() override { generalCanvas->Require<BedroomController>().OpenGeneralMode(); }
};

}  // namespace pelora
