/*
 * Builds a planting hole and the template its plants are copied from. AddGardenSlot creates the
 * sign, tools, timer and sparkles as children and stores references to them in the GardenSlot,
 * which later shows, hides and scales them. Much is created hidden or at scale 0, because the
 * slot's routines and the two clips bring it up from there. Child names must match the tracks in
 * the clips, and the order of a plant's children must match the indices the slot uses.
 */
#include "minigames/activities/gardening/garden_slot_scene.h"

#include <fmt/format.h>

#include "engine/assets/model.h"
#include "engine/core/time.h"
#include "minigames/activities/gardening/gardening_controller.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

/// Local z of the hole's parts, from the back to the front.
constexpr float kGround = 0, kPlant = -10, kTimer = -20, kTools = -30, kSparkles = -40;

/// A bed with its sign ends short of the bed behind it; only a ripe plant reaches further.
constexpr Rect kBedZone{{-220, -160}, {220, 230}}, kRipePlantZone{{-150, 0}, {150, 370}};

/// Keeps the timer just above the mound or the sprout, and on the bed's front while the tools need that room.
class TimerLift : public Component {
 public:
  Ref<GardenSlot> slot;

 protected:
  // The timer is switched on as planting starts, so it begins low, clear of the tools, and does
  // not slide down through them.
  void OnEnable() override { object.localPosition.y = kOnTheFront; }
  void LateUpdate() override {
    float height = slot->plantHolder->ChildCount() > 0 ? 225 : 150;
    if (slot->seedAnimator->object.IsActive()) height = kOnTheFront;
    // The remaining distance shrinks by exp(-12 * dt), which makes the speed independent of the
    // frame rate. At 60 frames a second about 82% of it is left after each frame.
    object.localPosition.y = Lerp(height, object.localPosition.y, std::exp(-12 * Time::Delta()));
  }

 private:
  static constexpr float kOnTheFront = -115;
};

SpriteRenderer& AddPicture(Object& parent, std::string name, std::string_view sprite, Vec3 at = Vec3(0)) {
  auto& picture = parent.AddChild(std::move(name)).At(at).Add<SpriteRenderer>();
  // The packet and the seed are created without a sprite, which Plant sets for the chosen seed.
  if (!sprite.empty()) picture.sprite = LoadSprite(sprite);
  picture.pixelsPerUnit = 1;
  return picture;
}

// Serves the bed, the sign and the ripe plant alike, so a tap finds the same tag and layer on
// each. The default zone is 440 by 390, centred at (0, 35).
BoxCollider& AddTapZone(Object& object, Rect zone = kBedZone) {
  object.Tagged("Slot").layer = kSlotLayer;
  return object.Add<BoxCollider>(Vec3(zone.Size(), 10), Vec3(zone.Center(), 0));
}

void AddSign(GardenSlot& slot) {
  Object& sign = slot.object.AddChild("BuyLockParent").At({0, 0, kPlant});
  AddPicture(sign, "Weeds", "gardening/weeds");
  Object& post = AddPicture(sign, "Sign", "gardening/sign", {0, -36, -1}).object.Scaled(0.8f);
  auto& fidget = post.Add<Fidget>();
  fidget.rock = 1.5f;
  fidget.period = 3;
  // Gives the four signs phases of 0, 0.3, 0.6 and 0.9, so they do not rock together. It needs
  // slotID to be set already.
  fidget.phase = 0.3f * float(slot.Index());
  slot.priceText = AddLabel(post, "Price", "", 68, {216, 84});
  slot.priceText->object.At({0, 125, -1});
  // A child of the sign, so it goes away with the sign when the hole is opened and the slot's own
  // collider takes over.
  AddTapZone(sign.AddChild("LockZone"));
  slot.buySignObj = sign;
}

void AddTimer(GardenSlot& slot) {
  Object& timer = slot.object.AddChild("Timer").At({0, 0, kTimer}).Hidden();
  // Added while the timer is hidden; its LateUpdate needs plantHolder and seedAnimator to be set.
  timer.Add<TimerLift>().slot = slot;
  slot.timerText = AddLabel(timer, "TimerText", "", 46, {186, 60});
  slot.timerText->wrap = false;
  slot.timerText->object.At({44, 2, -1});
  AddDecoration(timer, "Plate", "ui/panel/tag", {300, 92}).object.At(16, 0);

  const auto addDisc = [&](std::string name, std::string_view sprite, float size, float z) -> Image& {
    Image& disc = AddDecoration(timer, std::move(name), sprite, Vec2(size));
    disc.object.At({-116, 2, z});
    return disc;
  };
  addDisc("Dial", "ui/round/lilac", 112, -1);
  slot.timerFill = addDisc("Growth", "ui/round/leaf", 112, -2);
  // The leaf disc sweeps over the lilac dial as fillAmount goes from 0 to 1. The decreasing z
  // values keep dial, growth and clock in that order towards the front.
  slot.timerFill->fill = Image::Fill::Radial;
  addDisc("Clock", "ui/icons/clock", 54, -3);
  slot.timer = timer;
}

// The packet hops in and is shaken until the seed drops out.
Clip PlantingClip() {
  // The tracks find "Packet" and "Seed" by name among the children made in AddTools. Changing the
  // last key, at 1.5 s, also moves the sound cues in ChangeSlotState, which are fractions of the
  // clip.
  Clip clip("PlantingSeed");
  clip.Scale("Packet", {{0, 0.0f}, {0.25f, 0.75f, Ease::OutBack}, {1, 0.75f}, {1.25f, 0.0f, Ease::InQuad}})
      .Turn("Packet",
            {{0, 0.0f}, {0.2f, 0.0f}, {0.4f, 118.0f}, {0.55f, 100.0f}, {0.7f, 124.0f}, {0.9f, 104.0f}})
      .Scale("Seed", {{0, 0.0f}, {0.35f, 0.0f}, {0.5f, 1.2f}, {1.25f, 1.2f}, {1.5f, 0.0f, Ease::InQuad}})
      .Turn("Seed", {{0.35f, 150.0f}, {0.85f, 0.0f}})
      .Position("Seed", {{0.4f, {30, 140, 0}},
                         {0.8f, {0, 10, 0}, Ease::InQuad},
                         {1, {0, 55, 0}, Ease::OutQuad},
                         {1.2f, {0, 10, 0}, Ease::InQuad},
                         {1.5f, {0, -12, 0}}});
  return clip;
}

Clip WateringClip() {
  // The water is on from 0.95 s to 2.6 s, between the can's tipping and its leaving.
  // ChangeSlotState waits for that switch and then starts the drops.
  Clip clip("Watering");
  clip.Scale(
          "Can",
          {{0, 0.0f}, {0.5f, 0.0f}, {0.8f, 0.85f, Ease::OutBack}, {2.5f, 0.85f}, {2.7f, 0.0f, Ease::InQuad}})
      .Turn("Can", {{0.7f, -8.0f}, {1, 34.0f}, {1.4f, 26.0f}, {1.8f, 38.0f}, {2.2f, 30.0f}, {2.5f, -5.0f}})
      .Active("Water", {{0, false}, {0.95f, true}, {2.6f, false}});
  return clip;
}

ParticleSettings Shower() {
  // The 1.2 s of rain match the time in which ChangeSlotState darkens the mound. At a rate of 45
  // that makes about 54 drops.
  return {.sprites = {LoadSprite("gardening/drop")},
          .rate = 45,
          .duration = 1.2f,
          .area = {30, 50, 0},
          .direction = 235,
          .spread = 130,
          .speed = {120, 260},
          .gravity = {0, -1000, 0},
          .lifetime = {0.4f, 0.55f},
          .size = {30, 50},
          .fadeOut = 0.2f};
}

void AddTools(GardenSlot& slot) {
  Object& tools = slot.object.AddChild("Planting").At({0, 0, kTools}).Hidden();
  slot.packetSpriteRenderer = AddPicture(tools, "Packet", "", {125, 190, -1});
  slot.seedSpriteRenderer = AddPicture(tools, "Seed", "");
  Object& can = AddPicture(tools, "Can", "gardening/can", {135, 235, -1}).object;
  // Must start hidden: ChangeSlotState waits for it to become active, and would otherwise go on at
  // once.
  slot.water = can.AddChild("Water").At({-165, 75, 1}).Hidden().Add<ParticleSystem>(Shower());
  // At scale 0 no tool flashes up at full size before its track takes hold.
  for (const char* tool : {"Packet", "Seed", "Can"}) tools.Require(tool).Scaled(0);
  slot.seedAnimator = tools.Add<Animator>().AddState(PlantingClip()).AddState(WateringClip());
}

void AddSparkles(GardenSlot& slot) {
  slot.collectParticleSystem = AddEffect(slot.object, "RipeSparkles", Effect::Twinkle);
  slot.collectParticleSystem->object.At({0, 190, kSparkles});
  // The slot starts both effects itself when a plant is ripe, so enabling the object must not.
  slot.collectParticleSystem->settings.playOnEnable = false;

  ParticleSettings sparks = SettingsOf(Effect::Twinkle, 0.7f);
  sparks.playOnEnable = false;
  sparks.colors = {Palette::kSun, kWhite};
  sparks.rate = 9;
  sparks.gravity = {0, 160, 0};
  // A child of the ripe sparkles, which stand at y = 190, so it ends up at y = 60, nearer the
  // hole.
  Object& low = slot.collectParticleSystem->object.AddChild("Sparks").At(0, -130);
  slot.sparksParticleSystem = low.Add<ParticleSystem>(sparks);
}

void Sway(Object& picture, float degrees, float period) {
  auto& fidget = picture.Add<Fidget>();
  fidget.rock = degrees;
  fidget.pulse = 0.02f;
  fidget.period = period;
  // Neighbours are kept out of step by where they stand.
  fidget.phase = glm::fract(picture.Position().x * 0.37f);
}

}  // namespace

// Takes an index from 0 to 3. The hole is left in its CLOSED look, with the sign up, and the
// slot's Start opens it if it is paid for.
GardenSlot& AddGardenSlot(Object& parent, int index) {
  Object& object = parent.AddChild(fmt::format("Slot{}", index + 1));
  auto& slot = object.Add<GardenSlot>();
  // Each slot has four text keys, so index 2 becomes 8, which is SLOT_3. AddSign reads the index
  // back, so this must come first.
  slot.slotID = GardenSlot::SlotID(index * GardenSlot::kKeysPerSlot);
  slot.openHole = object.AddChild("OpenHole").At({0, 0, kGround});
  // The sprite starts at scale 0 inside a parent at full scale, ready for OpenUp to grow it.
  slot.holeSprite = AddPicture(*slot.openHole, "HoleSprite", "gardening/hole").object.Scaled(0);
  slot.mound = AddPicture(object, "Mound", "gardening/mound", {0, 0, kGround - 1});
  slot.mound->object.Hidden();
  slot.plantHolder = object.AddChild("PlantHolder").At({0, -10, kPlant});
  AddSign(slot);
  AddTools(slot);
  AddTimer(slot);
  AddSparkles(slot);
  slot.boxCollider = AddTapZone(object);
  // Stays off until SetSlotState opens the hole; before that only the sign can be tapped.
  slot.boxCollider->SetEnabled(false);
  return slot;
}

Template PlantTemplate(std::string growing, std::string ripe, bool ripeIsModel) {
  // Captures by value, because the template is called long after the parameters are gone.
  return [=](Object& holder) -> Object& {
    Object& plant = holder.AddChild("Plant");
    // "Growing" must be the first child and "Ripe" the second: the slot reaches them as Child(0)
    // and Child(1).
    Sway(AddPicture(plant.AddChild("Growing").Hidden(), "Sprout", growing).object, 4, 2.6f);
    Object& grown = plant.AddChild("Ripe").Hidden();
    // Lies on the hidden "Ripe" object, so the taller zone counts only once the plant is ripe.
    AddTapZone(grown, kRipePlantZone);
    // The scale from room to canvas units goes on the model and not on "Ripe", whose own scale the
    // slot sets from 0 to 1 when the plant appears.
    Sway(ripeIsModel ? AddModel(grown, ripe).Scaled(kCanvasUnitsPerRoomUnit)
                     : AddPicture(grown, "RipePlant", ripe).object,
         3, 1.8f);
    // Belongs to the plant itself, so the heap shows under both the sprout and the ripe plant.
    AddPicture(plant, "Heap", "gardening/heap", {0, 0, -1});
    return plant;
  };
}

}  // namespace pelora
