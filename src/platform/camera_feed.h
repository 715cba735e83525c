// A GStreamer pipeline from one source element to bitmaps.
#pragma once

#include "platform/platform.h"

namespace pelora {

/// `source` is one GStreamer element that gives upright pictures, with its properties, as in
/// `filesrc location="/tmp/my picture.jpg"`; `formats`, when not empty, are the caps that it is asked for.
/// The feed lays the pictures on their side as `device` says, and neither side of them is longer than
/// `longestSide`. Throws when it does not start, or when `source` is anything but one source.
std::unique_ptr<CameraFeed> OpenCameraFeed(const std::string& source, const std::string& formats,
                                           const CameraDevice& device, int longestSide, int framesPerSecond,
                                           CameraPace pace);

}  // namespace pelora
