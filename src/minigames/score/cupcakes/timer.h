// The progress bar of baking, burning, refills and patience. It shows only while it runs or is paused.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace pelora::cupcakes {

class CCTimer : public Component {
 public:
  enum class Type { FORWARDS, BACKWARDS };

  /// Either may be absent: the first is filled, and the second's upper edge follows the progress.
  Ref<Image> image;
  Ref<Object> bar;
  /// The fill's colour in each equal band of a backward run, from full to empty.
  std::vector<Color> colors;

  /// Ignored while it runs.
  void StartTimer(float duration, Type type, Action onTimeUp);
  /// `onTier` is called once, when the clock, counting up or down, passes `tier` seconds.
  void StartTimer(float duration, float tier, Type type, Action onTier, Action onTimeUp);
  void StopTimer();
  /// There is no resuming: the next run starts from the beginning.
  void PauseTimer() { run.Stop(); }

  float Progress() const { return progress; }

 private:
  Routine Run(float duration, float tier, Type type, Action onTier, Action onTimeUp);
  void ShowProgress(float value);
  void EaseToBand();

  RoutineHandle run;
  float progress = 0;
  int colorLevel = -1;
  Tween recolor;
};

}  // namespace pelora::cupcakes
