// Pelora in the bedroom: standing on the rug, and lying in bed.
#pragma once

#include "rooms/room_pet.h"

namespace pelora {

class Player_Bedroom_standup : public RoomPet {
 protected:
  /// The room controller decides which of the two is seen.
  void Awake() override {}
  void OnEnable() override;
};

/// Falling asleep and waking up, as the bedroom and its tutorial share them. See `AddPeloraInBed`.
class PeloraInBed : public Component {
 public:
  Ref<Object> sleepZzZ;

  /// If she sleeps already, she is shown asleep at once.
  void Sleep();
  virtual void Wakeup();

 protected:
  /// `asleepAt` is the share of the clip "GoToSleep" after which she is fast asleep.
  explicit PeloraInBed(float asleepAt);

  virtual void OnFastAsleep() {}

  Ref<Animator> anim = object.Child(1).Require<Animator>();

 private:
  Routine WatchFallingAsleep();

  float asleepAt;
  bool sleepCoroutineIsActive = false;
};

class Player_Bedroom_LayingDown : public PeloraInBed {
 public:
  Player_Bedroom_LayingDown() : PeloraInBed(0.98f) {}

  void Wakeup() override;
  void StopWakeUpCoroutine() { wakeUpCoroutine.Stop(); }

 protected:
  void Start() override;
  void Update() override;
  void OnFastAsleep() override;

 private:
  float counter = 0;
  RoutineHandle wakeUpCoroutine;
};

}  // namespace pelora
