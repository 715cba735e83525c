// One planting hole: its state, and the plant that grows in it by the calendar, watched or not.
#pragma once

#include <map>

#include "engine/animation/animator.h"
#include "engine/physics/collider_3d.h"
#include "engine/platform.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/activities/gardening/gardening_data.h"
#include "minigames/activities/gardening/saved_slot.h"

namespace pelora {

PELORA_NAMED_ENUM(SlotState, EMPTY, GROWING, COLLECT, CLOSED)

class GardenSlot : public Component {
 public:
  using SlotState = pelora::SlotState;
  /// The value is the hole's first key in `STRING_Data`.
  enum class SlotID { SLOT_1 = 0, SLOT_2 = 4, SLOT_3 = 8, SLOT_4 = 12 };
  static constexpr int kKeysPerSlot = 4;

  std::shared_ptr<const ScriptableSeed> scptSeeds;
  SlotID slotID = SlotID::SLOT_1;
  Ref<Object> timer;
  Ref<Text> timerText, priceText;
  /// Shows the growth to a child who cannot read the timer.
  Ref<Image> timerFill;
  /// With the states "PlantingSeed" and "Watering".
  Ref<Animator> seedAnimator;
  Ref<SpriteRenderer> packetSpriteRenderer, seedSpriteRenderer, mound;
  /// The animation switches `water` on when the can tips.
  Ref<ParticleSystem> water, collectParticleSystem, sparksParticleSystem;
  /// `holeSprite` lies inside `openHole`.
  Ref<Object> openHole, holeSprite, plantHolder, buySignObj;
  Ref<BoxCollider> boxCollider;

  SlotState slotState = SlotState::CLOSED;
  /// The seed that was planted last.
  SeedID seedID = SeedID::NONE;

  /// From 0 to 3.
  int Index() const { return int(slotID) / kKeysPerSlot; }
  BOOL_Data PurchasedFlag() const { return BOOL_Data::SLOT_1_PURCHASED + Index(); }
  SlotState GetSlotState() const { return slotState; }
  TraductionID GetSeedName() const;
  static SlotState GetSlotStateByString(std::string_view text);
  static SeedID GetSeedIDByString(std::string_view text);

  void InitSeedInfo();
  /// Also gives the hole that state's look; a growing plant is restored from the saved texts.
  void SetSlotState(SlotState state);
  /// Puts the mound in place of the open hole, if a seed is growing.
  void SetState();
  /// Only in an empty hole.
  void Plant(SeedID seed);
  /// Harvests a ripe plant, and answers the experience earned.
  int Collect();
  void ShowCollectCanvas();
  /// Wobbles whatever the hole shows.
  void Wiggle();

 protected:
  void Start() override;
  void Update() override;
  void OnPause(bool paused) override;

 private:
  const ScriptableSeed::Seed& PlantedSeed() const { return dSeeds.at(seedID); }
  SavedSlot Saved() const { return SavedSlot(STRING_Data::SLOT_1_STATE + int(slotID)); }
  void SaveState() const { Saved().SetState(NameOf(slotState)); }
  void RestoreGrowth();
  void Grow(double seconds);
  void ShowTimer(double remaining);

  // What is seen and heard, in garden_slot_phases.cpp.
  Routine ChangeSlotState();
  Routine ChangeToIntermediatePhase();
  Routine ChangeToCollectState();
  Routine ChangeToEmpty();
  Routine AnimationReaches(float normalizedTime);
  void OpenUp();
  void EndPlanting();
  void SetSparksLooping(bool loop);
  /// The copy in the holder, which is made if there is none.
  Object& PlantCopy();
  void ShowRipePlant();

  std::map<SeedID, ScriptableSeed::Seed> dSeeds;
  double plantGrowingTime = 0, plantGrowingCounter = 0;
  bool hasChangedOfPhase = false;
  RoutineHandle planting;
  std::optional<DateTime> pausedAt;
};

}  // namespace pelora
