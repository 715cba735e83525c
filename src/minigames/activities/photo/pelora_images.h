// A ring of pictures, one of which shows on this object's sprite renderer.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "minigames/activities/photo/picture_poser.h"

namespace pelora {

class PeloraImages : public PicturePoser {
 public:
  std::vector<SpritePtr> images;
  int currentImage = 0;

  void Next() { Show(currentImage + 1); }
  void Prev() { Show(currentImage - 1); }

 protected:
  SpriteRenderer& Picture() override { return object.Require<SpriteRenderer>(); }

  void Start() override {
    Restart();
    Show(currentImage);
  }

 private:
  void Show(int index) {
    const int count = int(images.size());
    if (count == 0) return;
    currentImage = (index % count + count) % count;
    Picture().sprite = images[currentImage];
  }
};

}  // namespace pelora
