// An authoring tool: dresses a model cake and writes pictures of it to Resources/Images/CakeIcons in the data
// folder. The game never loads its scene.
#pragma once

#include <filesystem>

#include "minigames/activities/cake_factory/cake_items.h"
#include "minigames/activities/cake_factory/cake_model.h"

namespace pelora {

/// An operation throws when an asset is missing or a file cannot be written.
class CakeImageCreator : public Component, public CakeItems {
 public:
  /// By column, then by row from the bottom.
  using Tiles = std::vector<std::vector<Bitmap>>;

  std::shared_ptr<RenderTarget> renderTexture;
  /// One for each layer.
  CakeParts meshRenderer_biscuit, meshRenderer_cream, meshRenderer_cover;
  Ref<Object> trTopping, trDecoration;

  BiscuitID biscuitID{};
  CreamID creamID{};
  CoverID coverID{};
  ToppingID toppingID{};
  DecorationID decorationID{};
  DecorationID minDecorationID = DecorationID::DONUT_1, maxDecorationID = DecorationID::STRAWBERRY;

  /// "Decoration_3.png" and so on, for each decoration of the range.
  Routine CreateDecorationIcons();
  /// 64 random cakes as "cakeSpriteSheet.png".
  Routine CreateSpriteSheet();
  Routine SaveCustomImage(std::string imageStr);
  void SaveSpriteSheet(const Tiles& tiles, int imageWidthPixels, int imageHeightPixels) const;
  /// The cake as it stands, named after the five ids.
  void SaveImage() const;
  /// Also keeps the five as the current ids. What it replaces is gone by the end of the frame.
  void SetChanges(int biscuitIndex, int creamIndex, int coverIndex, int toppingIndex, int decorationIndex);

 private:
  void SetDecoration(int index);
};

/// The tool's scene: a plain cake with its slice taken out, and a camera for pictures of that size.
CakeImageCreator& AddCakeImageCreator(Object& scene, int pixels);

}  // namespace pelora
