// What a planting hole shows and plays on its way from one state to the next.
#include "frame/audio_manager.h"
#include "frame/custom_tween.h"
#include "minigames/activities/gardening/garden_slot.h"
#include "widgets/motion.h"
#include "widgets/particles.h"

namespace pelora {
namespace {

/// A hole is laid out in canvas units; its sparkles' radius is given in these.
constexpr float kRadiusUnit = 70;

// The Ref is taken by value, so the coroutine owns a copy. The lambda's reference to it stays good
// because the coroutine is suspended here until the tween ends.
Routine Resize(Ref<Object> object, float from, float to) {
  co_await CustomTween::Play(0.2f, from, to, [&](float scale) { object->Scaled(scale); });
}

}  // namespace

void GardenSlot::OpenUp() {
  AudioManager::PlaySound(SoundID::OPEN_HOLE);
  // The reward screen kills every tween, which must not leave the hole half open.
  Tweens::Scale(*holeSprite, 1, 1.5f).OnKill([this] { holeSprite->Scaled(1); });
  SetSparksLooping(false);
  sparksParticleSystem->Play();
}

// Only prepares the sparks and leaves them stopped. OpenUp then plays them at once, while after
// Plant they wait for ShowRipePlant.
void GardenSlot::SetSparksLooping(bool loop) {
  sparksParticleSystem->Stop();
  sparksParticleSystem->Clear();
  sparksParticleSystem->settings.loop = loop;
  sparksParticleSystem->settings.duration = loop ? 3.5f : 2;
}

// Checks the time but not which state is playing, so the wanted state must be started first.
Routine GardenSlot::AnimationReaches(float normalizedTime) {
  co_await Until([&] { return seedAnimator->NormalizedTime() >= normalizedTime; });
}

Routine GardenSlot::ChangeSlotState() {
  seedAnimator->object.SetActive(true);
  seedAnimator->Play("PlantingSeed");
  // These fractions are tied to the clips' keys. PlantingSeed has its last key at 1.5 s, so 0.25
  // is about 0.38 s, just after the seed starts to appear at 0.35 s.
  co_await AnimationReaches(0.25f);
  AudioManager::PlaySound(SoundID::SEED_FALL);
  co_await AnimationReaches(0.99f);

  co_await Resize(openHole, 1, 0);
  mound->object.SetActive(true);
  AudioManager::PlaySound(SoundID::DIRT);
  PlayEffect(object, Effect::Crumbs, mound->object.Position(), 1.3f);
  co_await Resize(mound->object, 0, 1);

  seedAnimator->Play("Watering");
  // With the last key of Watering at 2.7 s this is 0.54 s, just after the can starts to grow at
  // 0.5 s.
  co_await AnimationReaches(0.2f);
  AudioManager::PlaySound(SoundID::WATERING_CAN_APPEARS);
  // The clip's "Water" track switches this object on, so the sound and the drops follow the clip
  // even if its keys move.
  co_await Until([&] { return water->object.IsActive(); });
  AudioManager::PlaySound(SoundID::WATERING_CAN_WATER);
  water->Play();
  // Darkens the mound as it gets wet. The tint stays until the mound has shrunk or the plant is
  // harvested.
  co_await CustomTween::Play(1.2f, 1, 0.8f, [&](float grey) { mound->color = {grey, grey, grey, 1}; });
  co_await AnimationReaches(0.99f);
  seedAnimator->object.SetActive(false);
  AudioManager::PlaySound(SoundID::WATERING_CAN_DISAPPEARS);
}

// After a spell in the background, half time can come while the seed is still falling.
void GardenSlot::EndPlanting() {
  // Stopping the routine skips its remaining steps, so the tools are hidden and the hole closed by
  // hand. If planting had already ended, these lines change nothing that is seen.
  planting.Stop();
  seedAnimator->object.SetActive(false);
  openHole->Scaled(0);
}

Routine GardenSlot::ChangeToIntermediatePhase() {
  EndPlanting();
  co_await Resize(mound->object, 1, 0);
  mound->color = kWhite;
  // A copy is already there when the sprout was restored from the save, or when ripening began in
  // the same call after a long pause. Growing a sprout now would show it beside the ripe plant.
  if (plantHolder->ChildCount() > 0) co_return;

  Object& growing = PlantCopy().Child(0);
  growing.SetActive(true);
  AudioManager::PlaySound(SoundID::PLANT_GROWS);
  PlayEffect(object, Effect::Sparkles, growing.Position(), 0.7f);
  co_await Resize(growing, 0, 1);
}

Routine GardenSlot::ChangeToCollectState() {
  // Makes the copy if there is none yet, which happens when half time and ripeness came together.
  co_await Resize(PlantCopy().Child(0), 1, 0);
  ShowRipePlant();
  // Until this line the save still says GROWING, although slotState has been COLLECT since Grow.
  SaveState();
  co_await Resize(PlantCopy().Child(1), 0, 1);
  AudioManager::PlaySound(SoundID::PLANT_GROWS);
  Wiggle();
}

Routine GardenSlot::ChangeToEmpty() {
  // The harvest may have stopped the mound's shrinking or its darkening midway, so both are put
  // right for the next seed.
  mound->object.Hidden();
  mound->color = kWhite;
  Object& plant = PlantCopy();
  co_await Resize(plant, 1, 0);
  plant.Destroy();
  // Opens the parent only; the sprite inside it must already be at full scale.
  co_await Resize(openHole, 0, 1);
}

Object& GardenSlot::PlantCopy() {
  if (plantHolder->ChildCount() > 0) return plantHolder->Child(0);
  return Instantiate(PlantedSeed().plant, *plantHolder);
}

// Also serves a plant restored as ripe, for which PlantCopy makes the copy here.
void GardenSlot::ShowRipePlant() {
  PlantCopy().Child(0).SetActive(false);
  PlantCopy().Child(1).SetActive(true);
  // A model gets 4.25 * 70 = 297.5 and a picture 140. The area takes full widths, so these become
  // 595 and 280.
  const float radius = (PlantedSeed().is3DModel ? 4.25f : 2) * kRadiusUnit;
  for (const Ref<ParticleSystem>& particles : {collectParticleSystem, sparksParticleSystem}) {
    particles->settings.area = {2 * radius, 2 * radius, 0};
    particles->Play();
  }
}

void GardenSlot::Wiggle() {
  // Bounces all three without asking which is visible.
  for (const Ref<Object>& part : {buySignObj, plantHolder, timer}) Bounce(*part, 0.12f);
}

}  // namespace pelora
