// The sounds that a door's animation events call for.
#pragma once

#include "frame/audio_manager.h"

namespace pelora {

class GenericSounds : public Component {
 public:
  void OpenDoorSound() { AudioManager::PlaySound(SoundID::DOOR_OPEN); }
  void CloseDoorSound() { AudioManager::PlaySound(SoundID::DOOR_CLOSE); }
};

}  // namespace pelora
