// A GStreamer pipeline that ends in bitmaps.
#pragma once

#include "platform/platform.h"

namespace pelora {

/// `source` is the start of a pipeline and gives upright pictures; the feed lays them on their side as
/// `device` says. Neither side of them is longer than `longestSide`. Throws when it does not start.
std::unique_ptr<CameraFeed> OpenCameraFeed(const std::string& source, const CameraDevice& device,
                                           int longestSide, int framesPerSecond, CameraPace pace);

}  // namespace pelora
