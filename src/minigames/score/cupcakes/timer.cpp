/*
 * Runs a bar over a given time in one routine, which each frame works out the clock, fires the
 * tier callback, shows the progress and, when counting down, tints the fill. Starting shows the
 * object; running out or StopTimer hides it.
 */
#include "minigames/score/cupcakes/timer.h"

#include "engine/core/time.h"

namespace pelora::cupcakes {

void CCTimer::StartTimer(float duration, Type type, Action onTimeUp) {
  StartTimer(duration, 0, type, nullptr, std::move(onTimeUp));
}

void CCTimer::StartTimer(float duration, float tier, Type type, Action onTier, Action onTimeUp) {
  if (run.IsRunning()) return;
  object.SetActive(true);
  run = StartRoutine(Run(duration, tier, type, std::move(onTier), std::move(onTimeUp)));
}

void CCTimer::StopTimer() {
  run.Stop();
  object.SetActive(false);
}

Routine CCTimer::Run(float duration, float tier, Type type, Action onTier, Action onTimeUp) {
  const bool forwards = type == Type::FORWARDS;
  // With no band noted yet, a backward run tints on its first frame, even back to the first
  // colour.
  colorLevel = -1;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    const float clock = forwards ? elapsed : duration - elapsed;
    if (onTier && (forwards ? clock > tier : clock < tier)) std::exchange(onTier, nullptr)();
    ShowProgress(Clamp01(clock / duration));
    if (!forwards) EaseToBand();
    co_await NextFrame();
  }
  if (onTimeUp) onTimeUp();
  object.SetActive(false);
}

void CCTimer::ShowProgress(float value) {
  progress = value;
  if (image) image->fillAmount = progress;
  if (bar) bar->layout.anchorMax = {1, progress};
}

void CCTimer::EaseToBand() {
  if (!image || colors.empty()) return;
  const int bands = int(colors.size());
  // With 4 colours, progress 0.3 gives int(2.8) = 2; at 0 the product is 4, which min brings back
  // to 3.
  const int band = std::min(int((1 - progress) * bands), bands - 1);
  if (std::exchange(colorLevel, band) == band) return;
  recolor.Kill();
  recolor = Tweens::Tint(*image, colors[band], 0.75f);
}

}  // namespace pelora::cupcakes
