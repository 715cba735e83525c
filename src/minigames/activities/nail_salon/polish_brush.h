// The brush that follows a painting finger, dipped in the polish whose bottle stands out on the bar.
#pragma once

#include "engine/ui/image.h"
#include "minigames/activities/nail_salon/salon_sounds.h"
#include "minigames/activities/nail_salon/step_base.h"

namespace pelora {

/// Its object is the bristles' end, and rests beside the nail.
class PolishBrush : public Component {
 public:
  Ref<Step_Base> step;
  Ref<SalonSounds> sounds;
  Ref<Image> bristles;
  Ref<ParticleSystem> glitter;
  /// Shows how to paint, until the child has.
  Ref<Object> hint;
  /// One behind each bottle.
  std::vector<Ref<Image>> cards;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Dip(size_t polish);
  void OnPaint(Vec2 point);

  Vec3 restingPlace{0};
  bool held = false;
};

}  // namespace pelora
