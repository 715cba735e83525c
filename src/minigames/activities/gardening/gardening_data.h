// Designer data of the gardening activity: the seeds, and the prices of the holes.
#pragma once

#include <vector>

#include "data/text_ids.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace pelora {

PELORA_NAMED_ENUM(SeedID, NONE, ROSE, DAISY, TULIP, BLUE_FLOWER, TURNIP, CARROT, BRUSSEL, CAULFLOWER, PUMPKIN)
PELORA_NAMED_ENUM(SlotId, NONE, SLOT_1, SLOT_2, SLOT_3, SLOT_4)

struct ScriptableSeed {
  using SeedID = pelora::SeedID;

  struct Seed {
    SeedID seedID = SeedID::NONE;
    double timeToGrow = 0;  ///< Seconds.
    bool buyWithAds = false;
    int price = 0, rewardCoins = 0;
    /// Its child 0 is the growing plant and its child 1 the ripe one; both begin hidden.
    Template plant;
    /// The ripe plant is a model, which gets a wider ring of sparkles.
    bool is3DModel = false;
    /// On the carousel, on the reward screen, and falling into the hole.
    SpritePtr icon, plantSprite, seedSprite;
    TraductionID nameID = TraductionID::SEED_1_NAME;
  };

  /// In the order of the carousel.
  std::vector<Seed> seeds;

  static ScriptableSeed Load();
};

struct ScriptableSlot {
  using SlotId = pelora::SlotId;
  static constexpr int kSlots = 4;

  struct Slot {
    SlotId slotId = SlotId::NONE;
    int price = 0;
  };

  /// In the order of the holes.
  std::vector<Slot> slots;

  static ScriptableSlot Load();
};

}  // namespace pelora
