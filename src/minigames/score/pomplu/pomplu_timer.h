// The game's countdown, on a label and a bar.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pelora {

class PompluTimer : public Component {
 public:
  /// Raised once, at zero.
  static inline Callback<> onTime;

  Ref<Text> txtTime;
  Ref<Image> slider;
  float timer = 0, initialValue = 0;

  void SetTimer(int seconds);
  /// Never rises above the start value.
  void AddSeconds(int seconds);

 private:
  Routine UpdateTimer();
  long WholeSeconds() const { return std::lrint(timer); }
  void Show();

  bool finished = false;
};

}  // namespace pelora
