/*
 * Counts down frame by frame from the start value, beeps near the end and raises onTime when
 * nothing is left.
 */
#include "minigames/score/pomplu/pomplu_timer.h"

#include "engine/core/time.h"
#include "frame/audio_manager.h"
#include "widgets/motion.h"

namespace pelora {

constexpr int kFirstBeep = 5;

void PompluTimer::SetTimer(int seconds) {
  timer = initialValue = float(seconds);
  StartRoutine(UpdateTimer());
}

Routine PompluTimer::UpdateTimer() {
  while (timer > 0) {
    co_await NextFrame();
    // Read after the wait, so seconds added between frames cause no beep. The count is rounded to
    // the nearest second, so it turns to 5 just below 5.5.
    const long before = WholeSeconds();
    timer -= Time::Delta();
    Show();
    if (WholeSeconds() != before && WholeSeconds() <= kFirstBeep) {
      AudioManager::PlaySound(SoundID::BEEP_SOUND);
      Bounce(object, 0.12f);
    }
  }
  finished = true;
  onTime();
}

void PompluTimer::AddSeconds(int seconds) {
  // The routine has ended by then, so added seconds would show on a clock that no longer runs.
  if (finished) return;
  timer = std::clamp(timer + float(seconds), 0.0f, initialValue);
  Show();
}

void PompluTimer::Show() {
  txtTime->text = std::to_string(WholeSeconds());
  slider->fillAmount = Clamp01(timer / initialValue);
}

}  // namespace pelora
