// The polish step: the chosen nail comes close, and the finger paints it.
#pragma once

#include "engine/render/camera.h"
#include "minigames/activities/nail_salon/step.h"

namespace pelora {

class Step_Base : public Step {
 public:
  struct NailPolish : Offer {
    TexturePtr drawTexture;
  };

  /// The polish on the brush until the child picks one.
  static constexpr size_t kOpeningPolish = 1;

  Step_Base() : Step(NailStep::BASE) {}

  Ref<Object> downBar;
  std::vector<NailPolish> nailPolishes;
  /// With the world point at which the paint ends.
  Event<Vec2> onPaint;

  void Init(NailSaloonController& controller) override;
  void CustomUpdate() override;

 private:
  void Enter(const Step& previous) override;
  void Exit() override;
  Routine MoveCameraToNailPos();
  void Pick(TexturePtr polish);

  void EnterNail();
  void LeaveNail(bool sideways);
  void CrossNail();
  void Paint(bool applyInLimit);

  Ref<Camera> cam;
  TexturePtr textureUsedForPainting;
  bool hasPreviousPos = false, previousIsOut = false;
  /// The stroke's last two points, in the world.
  Vec2 screenPos{0}, previousPos{0};
};

}  // namespace pelora
