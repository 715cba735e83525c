/*
 * Runs one planting hole through EMPTY, GROWING and COLLECT, with CLOSED for a hole that is not
 * bought yet. Start restores the state from the save; Plant and Collect move it on by hand, and
 * Grow moves it on by time, fed by each frame and by the time spent paused. State, seed and
 * remaining time are written through SavedSlot as they change. The state usually changes at once,
 * while routines play the matching animations afterwards, so those routines must cope with being
 * stopped or overtaken.
 */
#include "minigames/activities/gardening/garden_slot.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/core/time.h"
#include "frame/custom_input_manager.h"
#include "frame/log_manager.h"
#include "pet/final_reward_coins_screen.h"

namespace pelora {
namespace {

/// Halves go to the even neighbour.
int WholeSeconds(double seconds) { return int(std::nearbyint(seconds)); }

}  // namespace

TraductionID GardenSlot::GetSeedName() const {
  // The seed can be NONE or absent from the list, and PlantedSeed would throw then.
  return dSeeds.contains(seedID) ? PlantedSeed().nameID : TraductionID::SEED_1_NAME;
}

SlotState GardenSlot::GetSlotStateByString(std::string_view text) {
  return MemberNamed<SlotState>(text).value_or(SlotState::EMPTY);
}

SeedID GardenSlot::GetSeedIDByString(std::string_view text) {
  return MemberNamed<SeedID>(text).value_or(SeedID::NONE);
}

void GardenSlot::Start() {
  // Comes first, since restoring a plant needs both the seed table and the saved seed ID.
  InitSeedInfo();
  // An unpaid hole stays CLOSED, with its sign up and its own collider off.
  if (!SaveManager::GetData(PurchasedFlag())) return;
  // Whatever the saved text says, a hole that is paid for must not be sold again.
  const SlotState saved = GetSlotStateByString(Saved().State());
  SetSlotState(saved == SlotState::CLOSED ? SlotState::EMPTY : saved);
}

void GardenSlot::InitSeedInfo() {
  dSeeds.clear();
  if (!scptSeeds) {
    LogManager::Log("ScriptableSeed is null", LogType::ERROR);
  } else if (scptSeeds->seeds.empty()) {
    LogManager::Log("ScriptableSeed.Seeds list is empty", LogType::WARNING);
  } else {
    // The table holds copies of the seeds. If an ID appears twice, the first entry wins.
    for (const ScriptableSeed::Seed& seed : scptSeeds->seeds) dSeeds.try_emplace(seed.seedID, seed);
  }
  seedID = GetSeedIDByString(Saved().Seed());
}

// Shows a state without saving it; a caller that needs it kept must call SaveState as well.
void GardenSlot::SetSlotState(SlotState state) {
  slotState = state;
  if (state == SlotState::CLOSED) return;
  buySignObj->SetActive(false);
  boxCollider->SetEnabled(true);
  if (state == SlotState::EMPTY) return OpenUp();

  if (!dSeeds.contains(seedID)) {
    LogManager::Log(fmt::format("{} not found in dSeeds dictionary", Saved().Seed()), LogType::WARNING);
    // Without its seed a plant can be neither timed nor drawn. The second call ends in the EMPTY
    // branch, so this cannot recurse further.
    return SetSlotState(SlotState::EMPTY);
  }
  // The sprite was built at scale 0 and only OpenUp grows it. Here it is set to full size inside a
  // closed parent, so that opening the parent after the harvest shows the hole.
  holeSprite->Scaled(1);
  openHole->Scaled(0);
  if (state == SlotState::GROWING) return RestoreGrowth();
  ShowRipePlant();
}

void GardenSlot::SetState() {
  if (slotState != SlotState::GROWING) return;
  openHole->Scaled(0);
  mound->object.Scaled(1).SetActive(true);
}

void GardenSlot::RestoreGrowth() {
  plantGrowingTime = PlantedSeed().timeToGrow;
  const double remaining = Saved().Remaining(plantGrowingTime);
  // The plant ripened while the game was closed, so the new state is shown and saved at once.
  if (remaining == 0) {
    SetSlotState(SlotState::COLLECT);
    return SaveState();
  }
  // With 120 s to grow and 50 s left, the counter resumes at 70. The lower bound holds it at 0 if
  // more time is left than the seed needs.
  plantGrowingCounter = std::max(plantGrowingTime - remaining, 0.0);
  ShowTimer(plantGrowingTime);
  // More than half left shows the mound, otherwise the sprout. hasChangedOfPhase is still false
  // for a restored sprout, so Grow will start the intermediate phase, which ends early on finding
  // this copy.
  if (remaining > plantGrowingTime / 2) return SetState();
  PlantCopy().Child(0).SetActive(true);
}

void GardenSlot::Plant(SeedID seed) {
  if (slotState != SlotState::EMPTY || !dSeeds.contains(seed)) return;
  SetSparksLooping(true);
  slotState = SlotState::GROWING;
  seedID = seed;
  plantGrowingTime = std::trunc(PlantedSeed().timeToGrow);
  // Needs plantGrowingTime to be set already, as the fill divides by it.
  ShowTimer(plantGrowingTime);
  packetSpriteRenderer->sprite = PlantedSeed().icon;
  seedSpriteRenderer->sprite = PlantedSeed().seedSprite;
  // The handle is kept so that EndPlanting can cut the animation short.
  planting = StartRoutine(ChangeSlotState());

  SaveState();
  Saved().SetSeed(NameOf(seed));
  Saved().SetRemaining(PlantedSeed().timeToGrow);
}

void GardenSlot::Update() { Grow(Time::Delta()); }

// Frame time stands still in the background, and the next save would wipe out the hours spent there.
void GardenSlot::OnPause(bool paused) {
  if (paused) {
    // A second pause without a resume between them keeps the first time.
    pausedAt = pausedAt.value_or(Application::Now());
  } else if (const std::optional<DateTime> since = std::exchange(pausedAt, std::nullopt)) {
    // A clock that was set back counts as no time, and a long absence as one full growing time at
    // most.
    Grow(std::clamp(std::chrono::duration<double>(Application::Now() - *since).count(), 0.0,
                    plantGrowingTime));
  }
}

void GardenSlot::Grow(double seconds) {
  if (slotState != SlotState::GROWING) return;
  const double previousPlantGrowingCounter =
      std::exchange(plantGrowingCounter, plantGrowingCounter + seconds);
  const double remaining = std::max(plantGrowingTime - plantGrowingCounter, 0.0);
  ShowTimer(remaining);
  // Saves when the rounded second changes, not in every frame: going from 2.4 to 2.6 crosses from
  // 2 to 3.
  if (WholeSeconds(previousPlantGrowingCounter) != WholeSeconds(plantGrowingCounter))
    Saved().SetRemaining(WholeSeconds(remaining));

  // After a long pause this and the next condition can both hold in one call, so both routines may
  // run side by side.
  if (plantGrowingCounter > plantGrowingTime / 2 && !hasChangedOfPhase) {
    hasChangedOfPhase = true;
    StartRoutine(ChangeToIntermediatePhase());
  }
  if (plantGrowingCounter > plantGrowingTime) {
    // Plant does not reset the counter, so it has to be back at 0 for the next seed.
    plantGrowingCounter = 0;
    slotState = SlotState::COLLECT;
    timer->SetActive(false);
    StartRoutine(ChangeToCollectState());
  }
}

void GardenSlot::ShowTimer(double remaining) {
  const int seconds = WholeSeconds(remaining);
  timer->SetActive(true);
  // Rounding comes before the split, so 59.6 s reads "1m 00s" and never "0m 60s".
  timerText->text = fmt::format("{}m {:02}s", seconds / 60, seconds % 60);
  // The part already grown: 90 s left of 120 fills a quarter.
  timerFill->fillAmount = float(1 - remaining / plantGrowingTime);
}

int GardenSlot::Collect() {
  if (slotState != SlotState::COLLECT) return 0;
  // A quick finger can come before the ripening has ended, which would then save the plant again.
  StopAllRoutines();
  hasChangedOfPhase = false;
  CustomInputManager::inputAllowed = false;
  collectParticleSystem->Stop();
  sparksParticleSystem->Stop();

  // Saved in the same frame as the coins, so that closing the game cannot pay for one plant twice.
  slotState = SlotState::EMPTY;
  SaveState();
  ShowCollectCanvas();
  // Started after StopAllRoutines, which would have ended this one too.
  StartRoutine(ChangeToEmpty());
  return 1;
}

void GardenSlot::ShowCollectCanvas() {
  const ScriptableSeed::Seed& seed = PlantedSeed();
  SaveManager::AddCoins(seed.rewardCoins, "GARDEN_MINIGAME", true);
  FinalRewardCoinsScreen::instance->rewardAmount = seed.rewardCoins;
  FinalRewardCoinsScreen::SetActivitySprite(seed.plantSprite);
  FinalRewardCoinsScreen::ShowRewardScreen();
}

}  // namespace pelora
