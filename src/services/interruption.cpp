#include "services/interruption.h"

#include "engine/audio/audio.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"

namespace pelora {
namespace {

constexpr float kVolume = 0.3f;
RunStatic<int> showing;

void Count(int change) {
  *showing += change;
  Time::SetPaused(showing > 0);
  Audio::SetPaused(showing > 0);
}

}  // namespace

Interruption::Interruption(int sortingOrder, std::function<bool()> soundIsOn)
    : canvas(object.AddChild("Screen").Hidden().Add<Canvas>(sortingOrder)),
      speaker(object.Add<AudioSource>()),
      soundIsOn(std::move(soundIsOn)) {
  canvas.modal = true;
  speaker.volume = kVolume;
  speaker.ignoresPause = true;
}

void Interruption::Begin() {
  if (!IsShowing()) Count(+1);
  canvas.object.SetActive(true);
}

void Interruption::End() {
  if (IsShowing()) Count(-1);
  canvas.object.SetActive(false);
  speaker.Stop();
}

void Interruption::Play(std::string_view clip) {
  if (soundIsOn()) speaker.PlayOneShot(LoadAudioClip(clip));
}

}  // namespace pelora
