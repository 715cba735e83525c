// Pelora's voice: each of her clips names, in its events, the sounds that go with it.
#pragma once

#include <span>
#include <string_view>

#include "data/audio_ids.h"
#include "engine/scene/component.h"

namespace pelora {

/// On the same object as her animator.
class AnimationsSounds : public Component {
 public:
  struct Operation {
    std::string_view name;
    SoundID sound;
  };

  /// The events that it answers.
  static std::span<const Operation> Operations();

 protected:
  void Awake() override;
};

}  // namespace pelora
