/*
 * Scrolls one layer of scenery by giving its tiles' bodies a velocity, and lays a tile that has
 * left the view behind the rightmost one with its pictures dealt anew. Init has to come first,
 * since it fills the tile list that SetSpeed and Recycle go through. The edge of the view is
 * worked out once, at the depth of the first tile.
 */
#include "minigames/score/sheep/parallax_layer.h"

#include "engine/core/random.h"
#include "engine/physics/collider_2d.h"
#include "minigames/score/sheep/view_rectangle.h"

namespace pelora {

void BackgroundController::ParallaxLayer::Init(const Camera& camera) {
  for (size_t i = 0; i < layerTransform.size(); ++i) {
    if (!layerTransform[i]) {
      EngineLog::Error("layertransform {} is null", i);
      continue;
    }
    Tile& tile = tiles.emplace_back(layerTransform[i]);
    if (auto* collider = tile.object->Get<Collider2D>()) {
      // A tile without a collider keeps a width of 0, and is then judged by its centre alone.
      tile.width = collider->WorldBounds().Size().x;
      collider->SetEnabled(false);
    } else {
      EngineLog::Error("Error: collider is null");
    }
    for (const Object* child : tile.object->Children()) {
      auto* renderer = child->Get<SpriteRenderer>();
      if (!renderer) continue;
      tile.sprites.layerSpritesRenderer.push_back(renderer);
      tile.sprites.spritesHolder.push_back(renderer->sprite);
    }
  }
  if (!tiles.empty()) frustrumDimesions = ViewRectangleAt(camera, tiles.front().object->Position().z);
}

void BackgroundController::ParallaxLayer::SetSpeed(float worldSpeed) {
  for (const Tile& tile : tiles) tile.object->Require<Body2D>().velocity = {-worldSpeed * speedMultiplier, 0};
}

void BackgroundController::ParallaxLayer::Recycle() {
  const auto xOf = [](const Tile& tile) { return tile.object->Position().x; };
  for (Tile& tile : tiles) {
    // With the view's left edge at -10 and no offset, a tile 20 wide at -21 ends at -11 and is
    // moved; an offset of 2 would let it stay a little longer.
    if (offset + xOf(tile) + tile.width / 2 >= frustrumDimesions.min.x) continue;
    // Looked up again for each tile, so that two recycled in one pass line up behind each other.
    const Tile& last = *std::ranges::max_element(tiles, {}, xOf);
    tile.object->SetPosition(last.object->Position() + Vec3(last.width, 0, 0));
    tile.sprites.Shuffle();
  }
}

void BackgroundController::ParallaxLayer::LayerTransformSpritesData::Shuffle() {
  Random::Shuffle(spritesHolder);
  for (size_t i = 0; i < spritesHolder.size(); ++i) {
    layerSpritesRenderer[i]->object.Scaled(Random::Range(0.8f, 1.2f));
    layerSpritesRenderer[i]->sprite = spritesHolder[i];
  }
}

}  // namespace pelora
