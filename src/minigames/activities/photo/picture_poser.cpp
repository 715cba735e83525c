/*
 * Poses whatever renderer a subclass returns from Picture, working directly on its object, so the
 * pose is stored nowhere else.
 */
#include "minigames/activities/photo/picture_poser.h"

#include "engine/core/log.h"

namespace pelora {

void PicturePoser::Restart() {
  Object& picture = Picture().object;
  picture.SetPosition({0, 0, -1});
  picture.SetRotation(kNoRotation);
  picture.localScale = Vec3(0.5f);
}

void PicturePoser::Position(Vec3 delta, Vec2 limits) {
  Object& picture = Picture().object;
  const Vec3 from = picture.Position();
  // The depth is kept, so dragging never changes what the picture is in front of.
  picture.SetPosition({glm::clamp(Vec2(from + delta), -limits, limits), from.z});
}

void PicturePoser::Scale(float distance) {
  const float width = Picture().WorldBounds().Size().x;
  if (width <= 0) return;
  Vec3& scale = Picture().object.localScale;
  // Dividing by the present width turns world units into scale: 0.5 more on a picture 2 wide at
  // scale 0.5 gives 0.75.
  scale = {Vec2(std::clamp(scale.x + distance / width, 0.1f, 1.0f)), 1};
}

void PicturePoser::Rotate(float radians) {
  EngineLog::Info("Angle to rotate: {:.2f}", radians);
  Object& picture = Picture().object;
  picture.Turned(EulerAngles(picture.localRotation).z + glm::degrees(radians));
}

}  // namespace pelora
