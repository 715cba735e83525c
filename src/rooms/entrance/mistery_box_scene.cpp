/*
 * Gives the box in the entrance's model its animator, surprises and effects. For each look of
 * balloon, bubble or star it prepares a template, a function that builds one complete thing under
 * a given parent; the box calls these when it wakes to fill its pool. The clips are cut to size
 * once for each template and shared by all its copies.
 */
#include "rooms/entrance/mistery_box_scene.h"

#include "engine/animation/animator.h"
#include "engine/assets/model.h"
#include "engine/physics/physics.h"
#include "widgets/particles.h"

namespace pelora {
namespace {

constexpr std::string_view kSurprises = "rooms/surprises";
constexpr float kEffectScale = 1 / kCanvasUnitsPerRoomUnit;

/// The model's clips drive every body that they suit; this keeps the tracks of one.
Clip ClipFor(std::string_view clipName, const std::string& node) {
  const ClipPtr whole = LoadModel(kSurprises)->FindClip(clipName);
  Clip clip = whole ? *whole : Clip(std::string(clipName));
  // For node "Balloon3" only the tracks that target "Balloon3Body" stay. If the clip was not
  // found, there are none to remove and the name alone is kept.
  std::erase_if(clip.tracks, [&](const Track& track) { return track.target != node + "Body"; });
  return clip;
}

struct ThingLook {
  std::string node, tag, popClip;
  float radius;
  /// One burst serves all of a kind: it is moved to whichever pops.
  Ref<ParticleSystem> burst;
};

template <class Thing>
Template ThingTemplate(const ThingLook& look) {
  Clip popping = ClipFor(look.popClip, look.node);
  // The event sits at the very end of the clip, so the collider lasts until the pop has played
  // out.
  const auto pop = std::make_shared<const Clip>(popping.Event(popping.duration, "Gone"));
  // Its event at time 0 gives a reused thing back the collider that its last pop switched off.
  const auto appear = std::make_shared<const Clip>(ClipFor("Appear", look.node).Event(0, "Whole"));
  return [=](Object& parent) -> Object& {
    Object& object = AddModel(parent, fmt::format("{}#{}", kSurprises, look.node)).Tagged(look.tag);
    object.Add<Body>();
    auto& collider = object.Add<SphereCollider>(look.radius);
    auto& thing = object.Add<Thing>();
    // The burst is apart from the thing, so it has to be brought to the thing's position before it
    // plays.
    thing.onExploded.Add(thing, [&object, burst = look.burst] {
      burst->object.SetPosition(object.Position());
      burst->Play();
    });
    // What can no longer be seen can no longer be tapped.
    auto& animator = object.Add<Animator>().AddState(appear).AddState(pop);
    animator.On("Gone", collider, [&collider](int) { collider.SetEnabled(false); });
    animator.On("Whole", collider, [&collider](int) { collider.SetEnabled(true); });
    return object;
  };
}

ParticleSystem& AddFountain(Object& mouth) {
  ParticleSystem& confetti = AddEffect(mouth, "Confetti", Effect::Confetti, kEffectScale);
  ParticleSettings& settings = confetti.settings;
  // It goes on until the box stops it, which ShowConfetti does after 7 seconds.
  settings.loop = true;
  settings.duration = 1.2f;
  settings.burst = 70;
  settings.rate = 30;
  settings.maxParticles = 400;
  settings.direction = 68;
  settings.spread = 56;
  settings.size = {1.8f, 3};
  // Stronger than the house's pastels, and falling in front of Pelora.
  settings.colors = {Color::Hex(0xff5c8a), Color::Hex(0xffc531), Color::Hex(0x2fc9b4),
                     Color::Hex(0x5b8cff), Color::Hex(0x9a72ff), kWhite};
  confetti.object.At({1.5f, 2, -15});
  return confetti;
}

}  // namespace

MisteryBox& AddMisteryBox(Object& set) {
  Object& object = set.Require("MisteryBox");
  const ModelPtr room = LoadModel("rooms/entrance");
  auto& animator = object.Add<Animator>();
  for (const char* clip : {"Box_Idle", "Box_Open", "Box_Close"}) animator.AddState(room->FindClip(clip));
  // Once the lid has shut, the box goes to its idle clip by itself.
  animator.AddTransition({.from = "Box_Close", .to = "Box_Idle", .exitTime = 1});

  // The box looks for the animator when it wakes and builds its pool from the templates, so both
  // must be in place by then.
  auto& box = object.Add<MisteryBox>();
  box.leftDownCorner = set.Require("LeftDownCorner");
  box.rightUpCorner = set.Require("RightUpCorner");

  Object& mouth = set.Require("BoxMouth");
  box.butterflies = AddModel(mouth, fmt::format("{}#Butterflies", kSurprises)).Hidden();
  box.butterflies->Add<Animator>().AddState(LoadModel(kSurprises)->FindClip("Butterflies_Fly"));
  box.confetti = AddFountain(mouth);

  // Three bursts serve all the things: sparkles for stars, drops for bubbles, and stars for all
  // six balloons.
  auto& sparkles = AddEffect(set, "Sparkles", Effect::Sparkles, kEffectScale * 0.7f);
  auto& drops = AddEffect(set, "Drops", Effect::Splash, kEffectScale * 0.6f);
  auto& stars = AddEffect(set, "Stars", Effect::Stars, kEffectScale * 0.6f);
  for (int variant = 1; variant <= 6; ++variant) {
    // The values follow the order of ThingLook's fields: node, tag, pop clip, collider radius and
    // burst.
    box.balloonTemplate.push_back(ThingTemplate<Balloon>(
        {fmt::format("Balloon{}", variant), "Balloon", "BalloonExplode", 3.2f, stars}));
  }
  box.soapBubbleTemplate = ThingTemplate<SoapBubble>({"Bubble", "Bubble", "BubbleExplode", 2.4f, drops});
  box.starTemplate = ThingTemplate<Star>({"Star", "Star", "Collect", 3, sparkles});
  return box;
}

}  // namespace pelora
