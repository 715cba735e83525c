// Plays sounds. Whether one still sounds follows the unscaled game clock, never the device.
#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace pelora {

/// Silent while disabled or inactive; becoming so stops it.
class AudioSource : public Component {
 public:
  /// What `Play` plays, and whether it repeats.
  AudioClipPtr clip;
  bool loop = false;
  /// These two also act on what is already sounding, one-shots included.
  float volume = 1;
  bool mute = false;
  /// Goes on through `Audio::SetPaused`: for what is shown over the paused game.
  bool ignoresPause = false;

  /// Plays `clip` from its beginning, in place of the last `Play`. The play listener hears `label`, or else
  /// the clip's name.
  void Play(std::string_view label = {});
  /// Overlaps whatever else sounds. Nothing happens without a clip.
  void PlayOneShot(AudioClipPtr shot, std::string_view label = {}, float volumeScale = 1);
  /// These three act on the one-shots too.
  void Stop();
  void Pause();
  void UnPause();

  /// Anything of this source sounds, muted or not. False after `Pause`, but not during `Audio::SetPaused`.
  bool IsPlaying() const;
  bool IsPlaying(const AudioClipPtr& which) const;

 protected:
  void OnDisable() override { Stop(); }
};

}  // namespace pelora
