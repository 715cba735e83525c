// For trying a camera out: shows the default one as it comes, and asks nobody's permission.
#pragma once

#include "engine/platform.h"
#include "engine/render/live_texture.h"
#include "engine/ui/image.h"

namespace pelora {

class Phototestss : public Component {
 public:
  Ref<Image> image;

 protected:
  void Start() override {
    const std::vector<CameraDevice> devices = GetPlatform().cameras->List();
    if (devices.empty()) return;
    auto& live = object.Add<LiveTexture>(devices.front(), Int2(300));
    image->sprite = live.GetSprite();
    live.Play();
  }
};

}  // namespace pelora
