// A camera's view as a bitmap, and quarter turns of one.
#pragma once

#include "engine/render/camera.h"

namespace pelora::ImageProcessing {

/// Opaque and as large as the screen. `target` gets what it was drawn into.
Bitmap ImagePhoto(std::shared_ptr<RenderTarget>& target, Camera& camera, int rotation);
/// `rotation` is 90 (clockwise), -90 or 180; any other leaves the image as it is.
Bitmap RotateTextureIfWeNeed(Bitmap image, int rotation);

}  // namespace pelora::ImageProcessing
