/*
 * Builds the cupboards and the house around them. AddTidyUpHouse hands the controller a container
 * and a template that makes one cupboard per call. When the controller reports the cupboards laid
 * out, Finish sets the roof and the terrace on the topmost ones and listens to each cupboard's
 * onPairMatched, so that a merged pair sets off sparkles and a clap.
 */
#include "minigames/score/tidyup/tidy_up_house.h"

#include "pet/pelora_model.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

using namespace TidyUpOrder;

constexpr Vec2 kCupboardSize{1.8f, 1.2f};
constexpr float kPeloraHeight = 30, kTallestPelora = 1.65f;
/// Where the top bar begins on the shortest screen.
constexpr float kCeiling = 3.87f;

// Dealt in this order by the number of cupboards that exist already, so with seven colours the
// eighth cupboard is mint again.
constexpr std::array kDoorColors{Palette::kMint, Palette::kSun,     Palette::kLilac, Palette::kPink,
                                 Palette::kSky,  Palette::kApricot, Palette::kLeaf};

Object& AddCupboard(Object& parent, Color color) {
  SpriteRenderer& wall = AddTidyUpSprite(parent, "Shelf", "house/wall", kCupboard);
  wall.color = Lerp(color, kWhite, 0.55f).WithAlpha(0.96f);
  Object& cupboard = wall.object;
  cupboard.layer = kShelfSpaceLayer;
  cupboard.Add<BoxCollider>(Vec3(kCupboardSize, 0.1f));
  AddTidyUpSprite(cupboard, "Frame", "house/frame", kFrame);
  for (const float x : {-0.4f, 0.4f}) cupboard.AddChild("Slot").At(x, -0.11f).Add<TidyUpShelfHolder>();

  SpriteRenderer& door = AddTidyUpSprite(cupboard, "Door", "house/door", kDoor);
  door.color = color;
  // The door rolls up by shrinking its vertical scale to 0. The emblem is its child, so it shrinks
  // along and needs no tween of its own.
  door.object.At(0, 0.53f);
  AddTidyUpSprite(door.object, "Emblem", "house/emblem", kDoor + 1).object.At(0, -0.52f);
  SpriteRenderer& valance = AddTidyUpSprite(cupboard, "Valance", "house/valance", kTrim);
  valance.color = color;
  valance.object.At(0, 0.5f);

  auto& shelf = cupboard.Add<TidyUpShelfSpace>();
  shelf.shelfDoor = door.object;
  shelf.doorOpeningSound = {LoadAudioClip("tidyup/door_opening")};
  shelf.doorClosingSound = {LoadAudioClip("tidyup/door_closing")};
  shelf.mergeSound = {LoadAudioClip("tidyup/merge")};
  return cupboard;
}

Vec3 TopOf(const TidyUpShelfSpace& shelf) {
  return shelf.object.localPosition + Vec3(0, kCupboardSize.y / 2, 0);
}

// She is as tall as there is room for.
Animator& AddTerrace(Object& house, Vec3 place) {
  Object& terrace = AddTidyUpSprite(house, "Terrace", "house/terrace", kBehindHouse).object.At(place);
  terrace.localPosition.z = 3;
  // With the terrace at a height of 2.5 there is room for 3.87 - 2.5 = 1.37, which is less than
  // 1.65, so the stand is scaled by 1.37 / 30.
  const float height = std::min(kTallestPelora, kCeiling - terrace.Position().y);
  Object& stand = house.AddChild("Stand").At(place + Vec3(0, 0.06f, 1.5f)).Scaled(height / kPeloraHeight);
  Ref<Animator> anim;
  // Sets `anim` as a side effect, so `anim` may be read only after Instantiate has run this.
  const auto dressed = [&](Object& parent) -> Object& {
    const PeloraModel pelora = AddPelora(parent);
    pelora.outfit.WearSavedOutfit();
    anim = pelora.anim;
    return pelora.object;
  };
  Instantiate(dressed, stand).localRotation = Euler(0, 10, 0);
  return *anim;
}

void Celebrate(TidyUpShelfSpace& shelf, Animator& pelora) {
  for (const Effect effect : {Effect::Sparkles, Effect::Stars}) {
    PlayEffect(shelf.object, effect, shelf.object.Position(), 1 / kTidyUpUnit);
  }
  // A pair merged while she is doing something else gets its effects but no new clap.
  if (pelora.IsIn("Armature_idle")) pelora.SetTrigger("Armature_clap");
}

void Finish(Object& house, const std::vector<Ref<TidyUpShelfSpace>>& shelves) {
  // Even indices stand on the left, odd ones on the right. Six cupboards give last 5, left 4,
  // right 5; five give last 4, left 4, right 3, so the terrace then stands one row lower than the
  // roof. Needs at least two cupboards, or topRight would wrap below zero.
  const size_t last = shelves.size() - 1, topLeft = last - last % 2, topRight = last - 1 + last % 2;
  AddTidyUpSprite(house, "Cloud", "house/cloud", kTrim).object.At(0, -kCupboardSize.y / 2);
  AddTidyUpSprite(house, "Roof", "house/roof", kTrim).object.At(TopOf(*shelves[topLeft]));
  Animator& pelora = AddTerrace(house, TopOf(*shelves[topRight]));
  for (const auto& shelf : shelves) {
    shelf->onPairMatched.Add(pelora, [&pelora](TidyUpShelfSpace& merged) { Celebrate(merged, pelora); });
  }
}

}  // namespace

SpriteRenderer& AddTidyUpSprite(Object& parent, std::string name, std::string_view picture, int order) {
  auto& sprite =
      parent.AddChild(std::move(name)).Add<SpriteRenderer>(fmt::format("tidyup/{}", picture), order);
  sprite.pixelsPerUnit = kTidyUpUnit;
  return sprite;
}

void AddTidyUpHouse(Object& scene, TidyUpGameController& game) {
  Object& house = scene.AddChild("Shelves");
  game.shelvesContainerParent = house;
  // How much taller the wall picture is than the cupboard's collider: a picture of 378 units would
  // give 1.4 - 1.2 = 0.2.
  game.shelfSpaceYOffset = LoadSprite("tidyup/house/wall")->size.y / kTidyUpUnit - kCupboardSize.y;
  game.shelfTemplate = [&game](Object& parent) -> Object& {
    return AddCupboard(parent, kDoorColors[game.shelvesSpaces.size() % kDoorColors.size()]);
  };
  game.onShelvesLaidOut.Add(house, [&house, &game] { Finish(house, game.shelvesSpaces); });
}

}  // namespace pelora
