// What a cake is made from: the designer data in data/cake. Entry i of each list has the id i.
#pragma once

#include <optional>

#include "engine/core/log.h"
#include "engine/core/named_enum.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace pelora {

// clang-format off
PELORA_NAMED_ENUM(BiscuitID,
    NORMAL, CHOCOLATE, STRAWBERRY, CARROT, RAINBOW, PISTACHIO, BLUEBERRY, AGUAMARINE, WHITE_CHOCOLATE)
PELORA_NAMED_ENUM(CreamID,
    CREAM, VANILLA, CHOCOLATE_CREAM, STRAWBERRY, RAINBOW, CHOCOLATE, BERRY, BLUEBERRY, AGUAMARINE,
    CREAM_AND_RASPBERRY)
PELORA_NAMED_ENUM(CoverID, MERINGUE, STRAWBERRY, CHOCOLATE, IRIS, CARAMEL, PISTACHIO, SPACE, VELVET, GOLDEN)
PELORA_NAMED_ENUM(ToppingID,
    BLUEBERRY, CREAM, COOKIE, GLIMBITS, RASPBERRY_AND_CREAM, ORANGE, LOLLIPOP, STAR_FRUIT, STARS, STRAWBERRY,
    RAINBOW_CHIPS)
PELORA_NAMED_ENUM(DecorationID,
    DONUT_1, DRAGON_FRUIT, ICE_CREAM_1, DONUT_2, RIBBON_2, STRAWBERRY, DONUT_3, ICE_CREAM_2, PELORA, RIBBON_1,
    BEAR)
PELORA_NAMED_ENUM(BoxID, RED, BLUE, GREEN)
// clang-format on

/// What the bar needs of an entry, whatever its kind.
struct CakeOffer {
  std::string_view name;  ///< Of its id.
  SpritePtr icon;
  int price = 0;
  bool videoReward = false;
};

template <class Id>
struct CakeEntry : CakeOffer {
  Id id{};
};

/// None when the file lacks its list.
template <class Entry>
using CakeList = std::optional<std::vector<Entry>>;

struct BiscuitScriptableObject {
  struct Biscuit : CakeEntry<BiscuitID> {
    std::vector<MaterialPtr> mat;  ///< One to three, from the bottom up.
  };
  CakeList<Biscuit> biscuits;
};

struct CreamScriptableObject {
  struct Cream : CakeEntry<CreamID> {
    std::vector<MaterialPtr> mat;  ///< One or two.
  };
  CakeList<Cream> creams;
};

struct CoverScriptableObject {
  struct Cover : CakeEntry<CoverID> {
    MaterialPtr mat;  ///< Pours as its "_Range" goes from -1 to 1.
  };
  CakeList<Cover> covers;
};

struct ToppingScriptableObject {
  struct Topping : CakeEntry<ToppingID> {
    Template objectTemplate;  ///< Its children are the pieces.
  };
  CakeList<Topping> toppings;
};

struct DecorationScriptableObject {
  struct Decoration : CakeEntry<DecorationID> {
    Template objectTemplate;
  };
  CakeList<Decoration> decorations;
};

/// No step offers boxes, and they have no price.
struct BoxScriptableObject {
  struct Box : CakeEntry<BoxID> {
    MaterialPtr mat;
  };
  CakeList<Box> boxes;
};

/// The six assets. One that is missing or damaged is logged and stays none.
struct CakeItems {
  std::shared_ptr<BiscuitScriptableObject> biscuits;
  std::shared_ptr<CreamScriptableObject> creams;
  std::shared_ptr<CoverScriptableObject> covers;
  std::shared_ptr<ToppingScriptableObject> toppings;
  std::shared_ptr<DecorationScriptableObject> decorations;
  std::shared_ptr<BoxScriptableObject> boxes;

  void LoadItems();
};

/// `ListOf(items.creams)`. Throws when the asset or its list is missing.
template <class Asset>
const auto& ListOf(const std::shared_ptr<Asset>& asset) {
  if (!asset) throw std::runtime_error(TypeName(typeid(Asset)) + " is missing");
  const auto& [list] = *asset;
  return list.value();
}

}  // namespace pelora
