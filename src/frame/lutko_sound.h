// A clip that plays itself on a source of the caller's. It does not consult the sound switches.
#pragma once

#include "engine/audio/audio_source.h"

namespace pelora {

struct LutkoSound {
  AudioClipPtr audioClip;

  /// `host` waits `delay` seconds, and at least until the next frame; without a host nothing happens. On a
  /// busy source, `force` cuts what plays, `consecutive` waits for it, and otherwise the sound is dropped.
  void PlaySound(Ref<AudioSource> source, bool force, float delay, bool loop, Ref<Component> host,
                 bool consecutive = false) const;
  static void StopSound(AudioSource& source);
};

}  // namespace pelora
