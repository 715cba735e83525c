// A row of tiles that scrolls for ever: one that has left on the left is laid again on the right.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "minigames/score/sheep/background_controller.h"

namespace pelora {

class BackgroundController::ParallaxLayer {
 public:
  float speedMultiplier = 1;
  /// The tiles, side by side. Each has a body, and a collider that only gives its size; each child shows a
  /// sprite.
  std::vector<Ref<Object>> layerTransform;
  /// How far beyond the view a tile may stand before it is recycled, for children that overhang it.
  float offset = 0;

  void Init(const Camera& camera);
  void SetSpeed(float worldSpeed);
  void Recycle();

 private:
  /// A tile's children and their pictures, which are dealt afresh each time it comes round.
  struct LayerTransformSpritesData {
    std::vector<Ref<SpriteRenderer>> layerSpritesRenderer;
    std::vector<SpritePtr> spritesHolder;

    void Shuffle();
  };
  struct Tile {
    Ref<Object> object;
    float width = 0;
    LayerTransformSpritesData sprites;
  };

  std::vector<Tile> tiles;
  Rect frustrumDimesions;
};

}  // namespace pelora
