// The night sky, the scrolling layers, and what comes down the path.
#include "engine/assets/data.h"
#include "engine/physics/collider_2d.h"
#include "minigames/score/sheep/parallax_layer.h"
#include "minigames/score/sheep/sheep_stage.h"
#include "widgets/motion.h"
#include "widgets/particles.h"

namespace pelora::SheepStage {
namespace {

/// Two would leave a gap while one of them waits out its overhang.
constexpr int kTilesPerLayer = 3;
constexpr float kOverhang = 2, kSkyDepth = 60, kMoonDepth = 35, kCoinRadius = 0.5f;

// Size grows in a straight line with the distance from the eye: with the eye at z = -20, depth 0
// gives 1, the moon's 35 gives 2.75 and the sky's 60 gives 4.
float ScaleAt(float depth) { return 1 - depth / kEye.z; }

/// Puts an object at a depth, so that it looks as it would at `place` in the plane of the path.
Object& PlaceInDepth(Object& object, Vec2 place, float depth) {
  // The object moves out along the line from the eye through `place` and grows by the same factor,
  // so neither its spot nor its size on screen changes. Behind the path the factor is above 1, so
  // Lerp has to run on past `place`.
  return object.At(Vec3(Lerp(Vec2(kEye), place, ScaleAt(depth)), depth)).Scaled(ScaleAt(depth));
}

/// The world moves it by its body, and learns its size from its trigger.
Object& MakeScrolling(Object& object, Vec2 size) {
  object.Add<Body2D>(Body2D::Kind::Kinematic);
  // Lifting the box by half its height rests its lower edge on the object's origin: a flag 1.45
  // high is covered from y = 0 to 1.45.
  object.Add<BoxCollider2D>(size, Vec2(0, size.y / 2)).isTrigger = true;
  return object;
}

// Builds one view-wide piece of a layer. A layer without a "strip" gets a bare object, which only
// carries its scenery and its trigger.
Object& AddTile(Object& row, const Data& layer, int index) {
  const float top = layer["top"].Float();
  Object& tile = layer.Has("strip")
                     ? AddPicture(row, "Tile", "meadow/" + layer["strip"].String(), kScenery).object
                     : row.AddChild("Tile");
  // Tiles stand edge to edge as seen from the eye: 0, 10.8 and 21.6 in the plane of the path,
  // which at depth 20 become 0, 21.6 and 43.2.
  PlaceInDepth(MakeScrolling(tile, Vec2(kViewWidth, 1)), {kViewWidth * float(index), top},
               layer["depth"].Float());
  const std::vector<Data> pictures = layer["pictures"].Items();
  const std::vector<Data> places = layer["places"].Items(pictures.size());
  for (size_t i = 0; i < places.size(); ++i) {
    // Each tile starts one picture further on, so that neighbours differ: of pictures A, B, C,
    // tile 0 shows A, B, C and tile 1 shows B, C, A at the same places.
    const std::string picture = pictures[(i + index) % pictures.size()].String();
    // Taking `top` off again makes a place's height count from the path, not from the tile. The
    // tile's own scale then carries it out to the layer's depth.
    AddPicture(tile, "Scenery", "scenery/" + picture, kScenery)
        .object.At(Vec3(places[i].AsVec2(), 0) - Vec3(0, top, 0));
  }
  return tile;
}

Object& AddMarker(Object& parent, std::string name, const std::string& picture, Vec2 size) {
  return MakeScrolling(AddPicture(parent, std::move(name), "props/" + picture, kMarkers).object, size);
}

// The trigger sits on the unscaled parent, so neither the face's 0.56 nor its pulse changes the
// radius in which the coin is caught.
Object& AddCoin(Object& parent) {
  Object& coin = parent.AddChild("Coin").Tagged("Star");
  coin.Add<CircleCollider2D>(kCoinRadius).isTrigger = true;
  AddPicture(coin, "Glow", "props/coin_glow", kCoins);
  Object& face = coin.AddChild("Face").Scaled(0.56f);
  face.Add<SpriteRenderer>("ui/coin", kCoins);
  auto& shimmer = face.Add<Fidget>();
  shimmer.pulse = 0.05f;
  shimmer.rock = 10;
  // Coins under one parent shimmer out of step: the phase is 0 for the first child, 0.2 for the
  // second, 0.4 for the third.
  shimmer.phase = 0.2f * float(coin.SiblingIndex());
  return coin;
}

/// "size" is the collider's, a little less than the picture's; "clearance" is the room below it.
Template ObstacleTemplate(const Data& entry) {
  const Vec2 size = entry["size"].AsVec2();
  // Written as a negation so that a size that is not a number is refused too.
  if (!(size.x > 0 && size.y > 0)) entry["size"].Fail("must be above 0");
  const float half = size.x / 2, low = entry.FloatOr("clearance", 0), high = low + size.y;
  // Sloping shoulders forgive a jump that is a little early or late.
  const float shoulder = Lerp(low, high, 0.6f);
  // Six corners, counter-clockwise from the lower left. A size of 1 by 1 with clearance 2 runs
  // from y = 2 to 3, is full width up to 2.6, and narrows to half of it at the top.
  const std::vector<Vec2> outline{{-half, low},     {half, low},       {half, shoulder},
                                  {half / 2, high}, {-half / 2, high}, {-half, shoulder}};
  return
      [outline, name = entry["name"].String(), tag = entry.StringOr("tag", "")](Object& parent) -> Object& {
        // The outline, name and tag are captured by value, because copies are made long after
        // `entry` is gone. The name also picks the picture.
        Object& obstacle = AddPicture(parent, name, "props/" + name, kObstacles).object.Tagged(tag);
        obstacle.Add<Body2D>(Body2D::Kind::Kinematic);
        obstacle.Add<PolygonCollider2D>(outline).isTrigger = true;
        return obstacle;
      };
}

}  // namespace

SpriteRenderer& AddPicture(Object& parent, std::string name, std::string_view sprite, Order order) {
  return parent.AddChild(std::move(name)).Add<SpriteRenderer>(fmt::format("sheep/{}", sprite), order);
}

void AddSky(Object& scene) {
  Object& sky = PlaceInDepth(scene.AddChild("Sky"), {0, 0}, kSkyDepth);
  AddPicture(sky, "Night", "meadow/sky", kScenery).object.At(0, 16.7f);

  // A child of the sky, so the sky's factor of 4 enlarges it too, and an area of kViewWidth still
  // fills the width of the view.
  ParticleSystem& twinkle = AddEffect(sky, "Twinkle", Effect::Twinkle, 0.6f * kEffectScale);
  twinkle.object.At(0, 11);
  twinkle.settings.area = {kViewWidth, 11, 0};
  twinkle.settings.rate = 8;
  twinkle.settings.lifetime = {1.2f, 2.2f};

  // Nearer than the clouds, which would hide its face.
  Object& moonPicture = AddPicture(scene, "Moon", "scenery/moon", kScenery).object;
  auto& moon = PlaceInDepth(moonPicture, {2.7f, 6.7f}, kMoonDepth).Add<Fidget>();
  moon.rock = 5;
  moon.pulse = 0.015f;
  moon.period = 5;

  ParticleSystem& fireflies = AddEffect(scene, "Fireflies", Effect::Twinkle, kEffectScale);
  fireflies.object.At(0, -4.5f);
  // In front of all scenery, but behind the obstacles, coins and sheep, which have later orders.
  fireflies.sortingOrder = kMarkers;
  ParticleSettings& swarm = fireflies.settings;
  swarm.sprites = {LoadSprite("fx/dot")};
  swarm.colors = {Color::Hex(0xfff3a0)};
  swarm.area = {kViewWidth, 7, 0};
  swarm.lifetime = {2, 3.5f};
  swarm.size = {0.22f, 0.42f};
  swarm.sway = 0.25f;
}

void AddParallaxLayers(BackgroundController& world) {
  for (const Data& entry : Data::Load("sheep/layers").Items()) {
    Object& row = world.object.AddChild(entry["name"].String());
    auto& layer = world.parallaxLayers.emplace_back();
    layer.speedMultiplier = entry["speedMultiplier"].Float();
    // The overhang is 2 metres as seen in the plane of the path, so it grows with depth like the
    // tiles: 4 for a layer at depth 20.
    layer.offset = kOverhang * ScaleAt(entry["depth"].Float());
    for (int i = 0; i < kTilesPerLayer; ++i) layer.layerTransform.push_back(AddTile(row, entry, i));
  }
}

void AddProps(BackgroundController& world) {
  constexpr Vec2 kFlagSize{1.7f, 1.45f}, kGoalSize{4, 6.6f};
  world.recordMetersScoreFlag = AddMarker(world.object, "RecordFlag", "flag_record", kFlagSize);
  world.lastDeadMetersFlag = AddMarker(world.object, "LastRunFlag", "flag_last", kFlagSize);
  for (const char* picture : {"goal_rainbow", "goal_bunting", "goal_lanterns"}) {
    world.goals.push_back(AddMarker(world.object, "Goal", picture, kGoalSize));
  }
  // Coins and obstacles are handed over as templates that build a new object under a given parent,
  // whereas the flags and goals above are single objects that already exist.
  world.coinTemplate = &AddCoin;
  for (const Data& entry : Data::Load("Prefabs/SheepMinigame/Obstacles").Items()) {
    world.obstacleTemplates.push_back(ObstacleTemplate(entry));
  }
}

}  // namespace pelora::SheepStage
