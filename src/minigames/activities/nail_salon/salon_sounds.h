// The salon's sounds. The audio manager has no set for this scene, so they have a source of their own.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "frame/save_manager.h"

namespace pelora {

class SalonSounds : public AudioSource {
 public:
  SalonSounds() { volume = 0.3f; }

  void Sound(std::string_view name) {
    // The saved switch: the audio manager hears of it only in the entrance, which is not on the way here.
    if (SaveManager::GetData(BOOL_Data::SOUND_ENABLED)) PlayOneShot(LoadAudioClip(name));
  }
  /// For what is asked for on every frame of a drag.
  void SoundUnlessPlaying(std::string_view name) {
    if (!IsPlaying(LoadAudioClip(name))) Sound(name);
  }
  void SoundOnClick(Button& button, std::string name) {
    button.onClick.Add(*this, [this, name] { Sound(name); });
  }
};

}  // namespace pelora
