// The sheep as a cut-out puppet, and its clips: dozing, running, jumping and tumbling.
#include "engine/animation/animator.h"
#include "minigames/score/sheep/sheep_stage.h"
#include "widgets/motion.h"
#include "widgets/particles.h"

namespace pelora::SheepStage {
namespace {

/// "Torso" carries all the rest, and turns about the middle of the wool.
constexpr Vec3 kStanding{-0.1f, 1.25f, 0};
// Each entry is both a picture's name and the name of the object that shows it. PullFaces compares
// its keys with these, so a misspelt key would hide all four faces from that time on.
constexpr const char* kFaces[] = {"face_awake", "face_asleep", "face_glad", "face_dizzy"};

Vec3 Lifted(float height) { return kStanding + Vec3(0, height, 0); }
// A positive amount flattens and a negative one stretches: 0.12 gives 1.12 wide and 0.88 high,
// -0.12 the reverse.
Vec3 Squashed(float amount) { return {1 + amount, 1 - amount, 1}; }

Object& AddPiece(Object& parent, std::string name, std::string_view piece, Vec2 place) {
  return AddPicture(parent, std::move(name), fmt::format("lamb/{}", piece), kSheep)
      .object.At(place.x, place.y);
}

/// Stars that circle the head: a spinning ring, flattened by its parent.
void AddDizzyStars(Object& head) {
  constexpr int kStars = 4;
  Object& halo = head.AddChild("DizzyStars").At(0, 1).Hidden();
  // The flattening belongs on the parent that doesn't spin. On the ring itself, the ellipse would
  // turn round with the stars.
  halo.localScale.y = 0.55f;
  Object& ring = halo.AddChild("Ring");
  ring.Add<Fidget>().spin = 320;
  for (int i = 0; i < kStars; ++i) {
    // Each spoke is turned by its share of the circle, here 0, 90, 180 and 270 degrees, so the
    // star needs only a distance along it.
    Object& star = ring.AddChild("Spoke").Turned(360.0f * float(i) / kStars).AddChild("DizzyStar");
    star.At(0.85f, 0).Scaled(0.3f).Add<SpriteRenderer>("ui/star", kEffects);
  }
}

// Builds the puppet from back to front, far legs first and cap last. The clips find the pieces by
// these names, so a piece and its keys have to be renamed together.
void AddPuppet(Object& figure) {
  Object& torso = figure.AddChild("Torso").At(kStanding);
  constexpr Color kInShade = Color::Hex(0xd9c2dc);
  AddPiece(torso, "FarHindLeg", "leg", {-0.3f, -0.5f}).Require<SpriteRenderer>().color = kInShade;
  AddPiece(torso, "FarForeLeg", "leg", {0.66f, -0.5f}).Require<SpriteRenderer>().color = kInShade;
  AddPiece(torso, "HindLeg", "leg", {-0.6f, -0.56f});
  AddPiece(torso, "ForeLeg", "leg", {0.38f, -0.56f});
  AddPiece(torso, "Tail", "tail", {-0.88f, 0.25f});
  AddPiece(torso, "Wool", "body", {0, 0});

  Object& head = torso.AddChild("Head").At(0.78f, 0.42f);
  AddPiece(head, "Scarf", "scarf", {-0.02f, -0.6f});
  // The negative scale sits on a parent because the clips turn the ear itself. Both ears can then
  // take the same angles, and the far one moves as a mirror image.
  AddPiece(head.AddChild("Mirror").At(0.4f, 0.22f), "FarEar", "ear", {0, 0}).Parent()->localScale.x = -0.8f;
  AddPiece(head, "Skull", "head", {0, 0});
  for (const char* face : kFaces) AddPiece(head, face, face, {0.08f, -0.04f});
  AddPiece(head, "Ear", "ear", {-0.46f, 0.16f});
  AddPiece(head, "Cap", "cap", {-0.12f, 0.56f});
  AddDizzyStars(head);
}

// Connects the particles to the events in the clips. "Dust" carries its number of puffs, 2 in each
// stride and 5 at take-off; the other two events ignore theirs.
void AddEffects(Object& figure, Animator& animator) {
  ParticleSystem& snores = AddEffect(figure, "Snores", Effect::Snores, kEffectScale);
  snores.object.At(1.5f, 2);
  snores.settings.rate = 2;
  snores.settings.lifetime = 1.4f;

  ParticleSystem& dust = AddEffect(figure, "Dust", Effect::Puff, 0.3f * kEffectScale);
  dust.object.At(-0.7f, 0.1f);
  dust.settings.direction = 165;
  dust.settings.spread = 30;
  dust.settings.speed = {4, 7};

  ParticleSystem& bump = AddEffect(figure, "Bump", Effect::Stars, 0.8f * kEffectScale);
  bump.object.At(0.9f, 1.6f);
  snores.sortingOrder = bump.sortingOrder = kEffects;
  dust.sortingOrder = kShadow;

  animator.On("Wake", snores, [&snores](int) { snores.Stop(); });
  animator.On("Dust", dust, [&dust](int puffs) { dust.Emit(puffs); });
  animator.On("Bump", bump, [&bump](int) { bump.Play(); });
}

/// Shows one face from each time on.
void PullFaces(Clip& clip, const std::vector<Key<std::string_view>>& changes) {
  // Each face gets a key at every change, true only where it is the one named. For asleep at 0 and
  // awake at 1.8, "face_awake" gets false then true, and "face_glad" gets false twice. Covering
  // all four also clears whatever face the clip before had left.
  for (const char* face : kFaces) {
    std::vector<Key<bool>> keys;
    keys.reserve(changes.size());
    for (const auto& change : changes) keys.push_back({change.time, change.value == face, Ease::Step});
    clip.Active(face, keys);
  }
}

/// Positive angles point the hooves forward. The far legs follow the near ones, a little less widely.
void SwingLegs(Clip& clip, const std::string& pair, std::vector<Key<float>> keys) {
  clip.Turn(pair, keys);
  // The near legs have been keyed already, and the list is this function's own copy, so it can be
  // changed in place. A near swing from -32 to 52 becomes -14.4 to 44.4.
  for (Key<float>& key : keys) key.value = key.value * 0.7f + 8;
  clip.Turn("Far" + pair, keys);
}

/// Positive angles droop.
void FlapEars(Clip& clip, const std::vector<Key<float>>& keys) {
  clip.Turn("Ear", keys).Turn("FarEar", keys);
}

/// As long as the wait before the run: it dozes, wakes with a start, and crouches.
Clip IdleClip() {
  Clip clip("Idle");
  // The pose at 0 is repeated at 1.7 to hold the sheep down while it sleeps; without the second
  // key it would rise slowly towards the leap at 1.95. The "Wake" event comes at that same 1.7, so
  // the snoring stops as it springs up.
  clip.Position("Torso", {{0, Lifted(-0.42f)},
                          {1.7f, Lifted(-0.42f)},
                          {1.95f, Lifted(0.45f), Ease::OutQuad},
                          {2.2f, kStanding, Ease::InQuad},
                          {2.55f, kStanding},
                          {2.95f, Lifted(-0.14f)}})
      .Stretch("Torso", {{0, Squashed(0.05f)},
                         {0.8f, Squashed(0)},
                         {1.7f, Squashed(0.08f)},
                         {1.9f, Squashed(-0.08f)},
                         {2.25f, Squashed(0.06f)},
                         {2.5f, Squashed(0)}})
      .Turn("Torso", {{2.5f, 0}, {2.95f, -7}})
      .Turn("Head", {{0, -16}, {0.8f, -10}, {1.7f, -18}, {1.95f, 10}, {2.4f, 0}})
      .Turn("Cap", {{1.7f, 8}, {2.1f, -6}, {2.4f, 12}})
      .Turn("Tail", {{2.2f, 0}, {2.35f, -25}, {2.5f, 15}, {2.65f, -25}, {2.8f, 15}, {2.95f, 0}})
      .Event(1.7f, "Wake");
  SwingLegs(clip, "ForeLeg", {{1.7f, 68}, {2, 0}, {2.55f, 0}, {2.95f, 30}});
  SwingLegs(clip, "HindLeg", {{1.7f, 68}, {2, 0}, {2.55f, 0}, {2.95f, -15}});
  FlapEars(clip, {{1.7f, 45}, {1.95f, -25}, {2.3f, 12}});
  // The second "face_asleep" lasts a tenth of a second: it is a blink.
  PullFaces(clip, {{0, "face_asleep"}, {1.8f, "face_awake"}, {2.35f, "face_asleep"}, {2.45f, "face_awake"}});
  return clip;
}

Clip RunClip() {
  constexpr float kStride = 0.42f, kHalf = kStride / 2, kQuarter = kStride / 4;
  // From one value to the other and back within a stride, so that the loop closes without a jump.
  // The return type has to be written out, since a braced list gives the lambda none to deduce.
  const auto swing = [](float from, float to) -> std::vector<Key<float>> {
    return {{0, from}, {kHalf, to}, {kStride, from}};
  };
  Clip clip("Run");
  clip.Position("Torso", {{0, Lifted(-0.06f)}, {kHalf, Lifted(0.2f)}, {kStride, Lifted(-0.06f)}})
      .Stretch("Torso", {{0, Squashed(0.03f)}, {kHalf, Squashed(-0.02f)}, {kStride, Squashed(0.03f)}})
      .Turn("Torso",
            {{0, 0}, {kQuarter, 5, Ease::OutQuad}, {kStride - kQuarter, -5}, {kStride, 0, Ease::InQuad}})
      .Turn("Head", swing(-3, 4))
      .Turn("Cap", swing(4, 16))
      .Turn("Tail", swing(-18, 16))
      .Event(0.02f, "Dust", 2)
      .Looping();
  // The pairs swing against each other. At the half stride, when the body is highest, the forelegs
  // reach forward and the hind legs back; at the ends of the loop, when it is lowest, the legs are
  // gathered beneath it.
  SwingLegs(clip, "ForeLeg", swing(-32, 52));
  SwingLegs(clip, "HindLeg", swing(30, -55));
  FlapEars(clip, swing(-8, 30));
  PullFaces(clip, {{0, "face_awake"}});
  return clip;
}

Clip JumpClip() {
  Clip clip("Jump");
  // The physics body supplies the height of the jump, so the torso only has to stay at rest within
  // the figure. The key also ends the bobbing of the run.
  clip.Position("Torso", {{0, kStanding}})
      .Stretch("Torso", {{0, Squashed(0.12f)}, {0.14f, Squashed(-0.12f)}, {0.55f, Squashed(0)}})
      .Turn("Torso", {{0, 10}, {0.2f, 22}, {1.25f, -16}})
      .Turn("Head", {{0, 6}, {1.25f, 2}})
      .Turn("Cap", {{0.3f, 20}, {1.1f, -10}})
      .Turn("Tail", {{0.3f, 25}, {1.1f, -30}})
      .Event(0, "Dust", 5);
  SwingLegs(clip, "ForeLeg", {{0, 50}, {0.5f, 78}, {1.3f, 30}});
  SwingLegs(clip, "HindLeg", {{0, -40}, {0.5f, -78}, {1.3f, -35}});
  FlapEars(clip, {{0.3f, 48}, {1, -35}});
  PullFaces(clip, {{0, "face_glad"}, {1.05f, "face_awake"}});
  return clip;
}

/// A backward somersault into a dizzy flop, over before the reward screen comes.
Clip DeathClip() {
  Clip clip("Death");
  // The torso sinks by 0.42, as deep as in the doze, just after the somersault ends at 0.58. The
  // turn stops at 360 and not at 0, which would be no turn at all, and leaves the sheep upright
  // within its figure.
  clip.Position("Torso", {{0.4f, kStanding}, {0.62f, Lifted(-0.42f)}})
      .Stretch("Torso", {{0, Squashed(-0.2f)},
                         {0.2f, Squashed(0)},
                         {0.56f, Squashed(0)},
                         {0.66f, Squashed(0.16f)},
                         {0.9f, Squashed(0.03f), Ease::OutBack}})
      .Turn("Torso", {{0.04f, 0}, {0.58f, 360, Ease::OutQuad}})
      .Turn("Head", {{0.55f, 0}, {0.75f, -16}, {1, 12}, {1.3f, -12}, {1.6f, 0}})
      .Turn("Cap", {{0.5f, 10}, {0.75f, -22}})
      .Active("DizzyStars", {{0, false}, {0.5f, true, Ease::Step}})
      .Event(0, "Bump");
  SwingLegs(clip, "ForeLeg", {{0, 60}, {0.3f, 10}, {0.62f, 72}});
  SwingLegs(clip, "HindLeg", {{0, -50}, {0.3f, 0}, {0.62f, -72}});
  FlapEars(clip, {{0.4f, -30}, {0.75f, 55}});
  PullFaces(clip, {{0, "face_dizzy"}});
  return clip;
}

}  // namespace

// `height` is that of the ground relative to the parent, which is negative when the parent's
// origin is at the middle of the body. The effects come last because they subscribe to the
// animator.
void AddSheepFigure(Object& parent, float height) {
  Object& figure = parent.AddChild("Figure").At(0, height);
  AddPuppet(figure);
  auto& animator = figure.Add<Animator>();
  animator.AddState(IdleClip()).AddState(RunClip()).AddState(JumpClip()).AddState(DeathClip());
  // Without a `from` this applies in every state, so the sheep can tumble in the middle of a jump.
  // The trigger and flag names are the ones that SheepController sets.
  animator.AddTransition({.to = "Death", .whenTrue = "Death"})
      .AddTransition({.from = "Idle", .to = "Run", .trigger = "Run", .fade = 0.1f})
      .AddTransition({.from = "Run", .to = "Jump", .trigger = "Jump", .fade = 0.06f})
      .AddTransition({.from = "Jump", .to = "Run", .whenTrue = "Grounded", .exitTime = 0.3f, .fade = 0.08f});
  AddEffects(figure, animator);
}

}  // namespace pelora::SheepStage
