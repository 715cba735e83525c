// The machine's cameras, reached by `GetPlatform().cameras`. Scenes show them through a `LiveTexture`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/bitmap.h"

namespace pelora {

/// As in a phone, the sensor may lie on its side: its pictures come as it sees them.
struct CameraDevice {
  std::string name;
  bool frontFacing = false;
  /// How many degrees clockwise a picture must be turned to stand upright.
  int rotationAngle = 0;
  /// Its rows come in the opposite order.
  bool verticallyMirrored = false;
};

/// A running camera. The device is held for as long as this lives.
class CameraFeed {
 public:
  virtual ~CameraFeed() = default;
  /// Replaces `picture` and answers true when there is a newer one. Throws, saying why, once the camera
  /// fails.
  virtual bool Read(Bitmap& picture) = 0;
};

class CameraDevices {
 public:
  virtual ~CameraDevices() = default;
  /// Looks for them afresh. The first is the default one.
  virtual std::vector<CameraDevice> List() = 0;
  /// One of the last list. Size and rate are wishes, and the pictures keep the sensor's shape. Throws, saying
  /// why, when it cannot be opened.
  virtual std::unique_ptr<CameraFeed> Open(const std::string& name, Int2 size, int framesPerSecond) = 0;
};

}  // namespace pelora
