// The lesson of the lamp: put Pelora to sleep, watch her rest, and leave with the start coins.
#pragma once

#include "engine/ui/image.h"
#include "rooms/bedroom/bedroom_views.h"

namespace pelora {

/// The sleep bar, which fills in five steps.
class BedroomInBedPlayerStatus : public Component {
 public:
  Ref<Image> slider;

  void Sleep();
  void UpdateBar();
  bool IsCompleted() const { return completed; }

 private:
  static constexpr int kSteps = 5;

  int counter = 0;
  bool completed = false;
};

class BedroomInBedPlayerTutorial : public PeloraInBed {
 public:
  BedroomInBedPlayerTutorial() : PeloraInBed(1) {}
};

/// She changes state without entering it, and never walks off.
class BedroomStandUpPlayerTutorial : public Player {
 public:
  void ChangeState(State state) override;

 protected:
  void Start() override;
};

class BedroomControllerTutorial : public BedroomViews {
 public:
  Ref<Image> inBedHand_TurnLight, standUpHand;
  Ref<BedroomInBedPlayerStatus> playerStatus;

  // Both are ignored while the input gate is closed.
  void BackToGeneralMode();
  /// Ends the tutorial for good, with its rewards.
  void LoadEntrance();
  void OpenShop() override;

 protected:
  void Start() override;
  bool AcceptsTaps() const override { return !pressed && RoomController::AcceptsTaps(); }
  void OnTap(const Tags& tags) override;
  void UpdatePulses() override;

 private:
  Routine SleepThrough();

  bool pressed = false;
};

class BedroomCanvasControllerTutorial : public RoomCanvasController {
 public:
  BedroomCanvasControllerTutorial() : RoomCanvasController(Room::Bedroom) {}

  /// The glide alone: there is no decorator to close.
  void GoToGeneralMode() override;

 protected:
  void Awake() override;
};

}  // namespace pelora
