// A picture that shows the game's activities in turn: all that the house advertisements advertise.
#pragma once

#include "engine/ui/image.h"

namespace pelora {

class ActivitySlides : public Component {
 public:
  Ref<Image> image;
  float secondsEach = 1;
  int index = 0;

 protected:
  /// Each showing begins with the next activity.
  void OnEnable() override { Advance(); }
  void Update() override;

 private:
  void Advance();

  float shown = 0;
};

/// It runs on real time, so it goes on over the paused game.
ActivitySlides& AddActivitySlides(Object& parent, float size, float secondsEach, int firstIndex = 0);

}  // namespace pelora
