// The scene "Photo".
#pragma once

#include "engine/scene/object.h"

namespace pelora {

class CameraController;

void BuildPhotoBooth(Object& scene);

/// The buttons, and the hints that go with them.
void AddPhotoInterface(Object& safeArea, CameraController& booth);
/// Pelora, who looks on from the foot of the booth while there is room for her.
void AddPhotoHostess(Object& scene, Object& safeArea, CameraController& booth);

}  // namespace pelora
