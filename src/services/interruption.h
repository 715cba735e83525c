// Something that is not part of the game, shown over it: an advertisement or a question.
#pragma once

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"

namespace pelora {

/// While its canvas shows, the game's time and sounds stand still and the game sees no fingers.
class Interruption : public Component {
 public:
  /// Adds the hidden canvas, and a speaker that heeds `soundIsOn`.
  Interruption(int sortingOrder, std::function<bool()> soundIsOn);

  Canvas& canvas;

  bool IsShowing() const { return canvas.object.IsActiveSelf(); }

 protected:
  void Begin();
  void End();
  void Play(std::string_view clip);

 private:
  AudioSource& speaker;
  std::function<bool()> soundIsOn;
};

}  // namespace pelora
