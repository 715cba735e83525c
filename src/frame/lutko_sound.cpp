/*
 * Plays a clip on the caller's source from a routine that holds its own copies of the clip pointer
 * and settings.
 */
#include "frame/lutko_sound.h"

namespace pelora {
namespace {

Routine Play(AudioClipPtr clip, Ref<AudioSource> source, bool force, float delay, bool loop,
             bool consecutive) {
  co_await Seconds(delay);
  if (!source) co_return;
  source->loop = loop;
  // A loop replaces whatever is playing, whatever `force` and `consecutive` say.
  if (loop) {
    source->clip = clip;
    source->Play();
    co_return;
  }
  if (force) source->Stop();
  if (consecutive) co_await While([source] { return source && source->IsPlaying(); });
  // The source may have gone during the wait, so it is checked again.
  if (source && !source->IsPlaying()) source->PlayOneShot(clip);
}

}  // namespace

void LutkoSound::PlaySound(Ref<AudioSource> source, bool force, float delay, bool loop, Ref<Component> host,
                           bool consecutive) const {
  if (host) host->StartRoutine(Play(audioClip, source, force, delay, loop, consecutive));
}

void LutkoSound::StopSound(AudioSource& source) {
  source.clip = nullptr;
  source.Stop();
  source.loop = false;
}

}  // namespace pelora
