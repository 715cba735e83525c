/*
 * Dresses a cake without its slice and writes what the cake camera sees as PNG files.
 * `AddCakeImageCreator` builds the cake and connects its parts, `SetChanges` and `SetDecoration`
 * dress it, and the routines wait for the end of the frame before they read the target. That wait
 * is what ties a picture to its dress, so `SaveImage`, which does not wait, leaves it to its
 * caller.
 */
#include "minigames/activities/cake_factory/tools/cake_image_creator.h"

#include <fstream>

#include "engine/core/random.h"
#include "engine/platform.h"

namespace pelora {
namespace {

constexpr int kSheetSide = 8;
/// The gap that the slice leaves in a cake that is not turned.
constexpr float kGapFrom = 265, kGapTo = 325;

void WritePng(const Bitmap& picture, const std::string& name) {
  const std::filesystem::path folder = GetPlatform().dataFolder / "Resources/Images/CakeIcons";
  const std::filesystem::path file = folder / (name + ".png");
  std::error_code shownByTheWrite;
  std::filesystem::create_directories(folder, shownByTheWrite);
  // An empty picture and a failed encoding both end as an empty string, and so share one error.
  const std::string png = picture.IsEmpty() ? "" : GetPlatform().images->EncodePng(picture);
  if (png.empty()) throw std::runtime_error(fmt::format("{} cannot be drawn", file.string()));
  // The flush pushes buffered bytes out before the stream is tested, so that a failed write is
  // noticed here.
  if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) {
    throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
  }
}

Object& Replace(Object& parent, const Template& recipe) {
  for (Object* old : parent.Children()) old->Destroy();
  Object& copy = Instantiate(recipe, parent).At(Vec3(0));
  // The camera draws just this layer, and a fresh copy is not on it by itself.
  copy.SetLayerOfTree(kCakeLayer);
  return copy;
}

int RandomIndex(const auto& asset) { return Random::Range(0, int(ListOf(asset).size())); }

/// Hides the slice, and answers the rest.
CakeParts MainPieces(const CakeParts& pairs) {
  CakeParts pieces;
  // Six parts in pairs leave positions 0, 2 and 4. The list must have an even length, as `PairsOf`
  // makes it.
  for (size_t i = 0; i < pairs.size(); i += 2) {
    pieces.push_back(pairs[i]);
    pairs[i + 1]->object.Hidden();
  }
  return pieces;
}

}  // namespace

Routine CakeImageCreator::CreateDecorationIcons() {
  for (int index = int(minDecorationID); index <= int(maxDecorationID); ++index) {
    SetDecoration(index);
    Routine saving = SaveCustomImage(fmt::format("Decoration_{}", index));
    co_await saving;
    co_await NextFrame();
  }
}

// Takes the name by value, so that the routine has its own copy across the waits.
Routine CakeImageCreator::SaveCustomImage(std::string imageStr) {
  co_await EndOfFrame();
  WritePng(renderTexture->Read(), imageStr);
  EngineLog::Info("Complete");
}

Routine CakeImageCreator::CreateSpriteSheet() {
  Tiles tiles(kSheetSide);
  // The picks fill a braced list, which is evaluated from left to right, so one seed draws them in
  // the same order each time.
  for (int k = 0; k < kSheetSide * kSheetSide; ++k) {
    // Drawn apart from the call, whose arguments have no fixed order.
    const std::array picks = {RandomIndex(biscuits), RandomIndex(creams), RandomIndex(covers),
                              RandomIndex(toppings), RandomIndex(decorations)};
    SetChanges(picks[0], picks[1], picks[2], picks[3], picks[4]);
    co_await EndOfFrame();
    // The outer index is the column: k = 9 is the second picture of the second column.
    tiles[k / kSheetSide].push_back(renderTexture->Read());
    co_await NextFrame();
  }
  SaveSpriteSheet(tiles, renderTexture->Size().x, renderTexture->Size().y);
  EngineLog::Info("Completed");
}

void CakeImageCreator::SaveSpriteSheet(const Tiles& tiles, int imageWidthPixels,
                                       int imageHeightPixels) const {
  // Needs columns of equal length and tiles of the given size. Tiles of 256 in 8 columns of 8 make
  // a sheet of 2048 by 2048.
  Bitmap sheet(imageWidthPixels * int(tiles.size()), imageHeightPixels * int(tiles.at(0).size()));
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      const Bitmap& tile = tiles[x / imageWidthPixels].at(y / imageHeightPixels);
      // With tiles of 256, the sheet's pixel (300, 10) lies in column 1, row 0, at 10 * 256 + 44 =
      // 2604.
      sheet.At(x, y) = tile.pixels.at(size_t(y % imageHeightPixels) * tile.width + x % imageWidthPixels);
    }
  }
  WritePng(sheet, "cakeSpriteSheet");
}

void CakeImageCreator::SaveImage() const {
  WritePng(renderTexture->Read(), fmt::format("{}_{}_{}_{}_{}", NameOf(biscuitID), NameOf(creamID),
                                              NameOf(coverID), NameOf(toppingID), NameOf(decorationID)));
}

void CakeImageCreator::SetChanges(int biscuitIndex, int creamIndex, int coverIndex, int toppingIndex,
                                  int decorationIndex) {
  // The ids are kept for the file name that `SaveImage` builds.
  biscuitID = BiscuitID(biscuitIndex);
  creamID = CreamID(creamIndex);
  coverID = CoverID(coverIndex);
  toppingID = ToppingID(toppingIndex);

  // One part per layer, because `MainPieces` left the slices out. An index outside its list makes
  // `at` throw.
  DressSponge(meshRenderer_biscuit, 1, ListOf(biscuits).at(biscuitIndex).mat);
  DressCream(meshRenderer_cream, 1, ListOf(creams).at(creamIndex).mat);
  for (const auto& icing : meshRenderer_cover) {
    // The material goes on before `SetPoured`, which sets the range on it.
    icing->SetMaterial(ListOf(covers).at(coverIndex).mat);
    SetPoured(*icing, 1);
  }
  Replace(*trTopping, ListOf(toppings).at(toppingIndex).objectTemplate);
  // The slice is hidden, so pieces above its gap would float. One at 270 degrees goes, and one at
  // 330 stays.
  for (Object* piece : ToppingsBetween(*trTopping, kGapFrom, kGapTo)) piece->Destroy();
  SetDecoration(decorationIndex);
}

void CakeImageCreator::SetDecoration(int index) {
  decorationID = DecorationID(index);
  Replace(*trDecoration, ListOf(decorations).at(index).objectTemplate);
}

CakeImageCreator& AddCakeImageCreator(Object& scene, int pixels) {
  const CakeModel cake = AddCake(scene);
  // The gap is measured in the world, so the camera goes round the cake in place of the cake's own turn.
  Object& arm = scene.AddChild("CameraArm");
  // The arm stands at the origin and turns by 33 degrees, which gives the same view as turning the
  // cake by -33.
  arm.localRotation = Euler(0, -kCakeRestAngle, 0);
  Camera& camera = AddCakeCamera(arm, pixels);
  camera.object.Tagged("MainCamera");

  auto& creator = scene.AddChild("CakeImageCreator").Add<CakeImageCreator>();
  creator.LoadItems();
  creator.renderTexture = camera.target;
  creator.meshRenderer_biscuit = MainPieces(cake.biscuitParts);
  creator.meshRenderer_cream = MainPieces(cake.creamParts);
  creator.meshRenderer_cover = MainPieces(cake.coverParts);
  creator.trTopping = cake.toppings;
  creator.trDecoration = cake.decoration;
  return creator;
}

}  // namespace pelora
