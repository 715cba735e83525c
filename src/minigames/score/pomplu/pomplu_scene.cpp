/*
 * Builds the whole scene in code and wires its parts into one controller. The camera comes early,
 * since the size of its view decides how large the tokens are and how high they spawn. The tokens
 * are all made up front, hidden, as a pool that the controller holds. The box, the chain marks,
 * the effects and the HUD follow, each filling in fields of the controller that the builder passes
 * along.
 */
#include "minigames/score/pomplu/pomplu_scene.h"

#include "engine/physics/physics_2d.h"
#include "minigames/score/pomplu/pomplu_scene_parts.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

constexpr Vec2 kReferenceView{10.8f, 19.2f};
constexpr float kViewBottom = -8, kFloor = -4.92f;
constexpr float kWallThickness = 20, kBoxHeight = 120;
/// Of the ball in a token's picture, in world units.
constexpr float kDrawnRadius = 0.92f;

/// Keeps the box's walls on the edges of the view, and its floor at the bottom, when the window changes.
class BoxView : public Component {
 public:
  // Updates at once, so that the view already has its final size when the builder measures it.
  explicit BoxView(float width) : width(width) { Update(); }

 protected:
  void Update() override {
    auto& camera = object.Require<Camera>();
    // The orthographic size is half the view's height. A width of 10.8 at an aspect of 0.5625
    // gives 9.6, and the camera then sits at y = -8 + 9.6 = 1.6, which keeps the lower edge at -8.
    camera.orthographicSize = width / camera.Aspect() / 2;
    object.At({0, kViewBottom + camera.orthographicSize, -20});
  }

 private:
  float width;
};

Camera& AddBoxCamera(Object& scene) {
  Camera& camera = AddMainCamera(scene);
  camera.orthographic = true;
  // The view is never smaller than the reference in either direction. At an aspect of 0.5 the
  // width stays 10.8 and the height becomes 21.6; at 0.75 the width becomes 14.4 and the height
  // stays 19.2.
  camera.object.Add<BoxView>(std::max(kReferenceView.x, kReferenceView.y * camera.Aspect()));
  return camera;
}

void AddGarden(Object& scene, Camera& camera) {
  Object& garden = scene.AddChild("Garden");
  garden.Add<Canvas>(camera, 30.0f, PompluOrder::kGarden);
  AddBackdrop(garden, "pomplu/garden/backdrop").blocksPointer = false;

  struct Flyer {
    const char* sprite;
    Vec2 place;
    float scale;
    Color color;
    float period, rock;
  };
  const Flyer flyers[] = {
      {"cloud", {0.13f, 0.925f}, 1.1f, kWhite, 6, 0},
      {"cloud", {0.56f, 0.96f}, 0.8f, kWhite, 7, 0},
      {"cloud", {0.9f, 0.91f}, 1, kWhite, 5, 0},
      {"butterfly", {0.41f, 0.7f}, 0.6f, Palette::kSun, 1.9f, 16},
      {"butterfly", {0.53f, 0.725f}, 0.5f, Palette::kPink, 2.3f, -14},
  };
  for (const Flyer& flyer : flyers) {
    Image& image = AddDecoration(garden, flyer.sprite, fmt::format("pomplu/garden/{}", flyer.sprite));
    image.color = flyer.color;
    auto& fidget = image.object.Anchored(flyer.place).Scaled(flyer.scale).Add<Fidget>();
    fidget.bob = 14;
    fidget.rock = flyer.rock;
    fidget.period = flyer.period;
  }
}

// Closed at the top too, and thick, so that no shuffle can throw a token out.
void AddBox(Object& scene, PompluController& controller) {
  Object& box = scene.AddChild("Box");
  const auto addWall = [&](const char* name, Vec2 size, float y) -> BoxCollider2D& {
    return box.AddChild(name).At(0, y).Add<BoxCollider2D>(size);
  };
  // Both side walls are made at x = 0 and handed to the controller; only their size and height are
  // settled here.
  controller.leftCollider = addWall("LeftWall", {kWallThickness, kBoxHeight}, 0);
  controller.rightCollider = addWall("RightWall", {kWallThickness, kBoxHeight}, 0);
  // Colliders are placed by their centres, so half the thickness is taken off to bring the floor's
  // upper face to `kFloor`: the centre lies at -14.92.
  addWall("Floor", {kBoxHeight, kWallThickness}, kFloor - kWallThickness / 2);
  // The centre at 70 puts the lid's underside at 60, just where the walls end.
  addWall("Lid", {kBoxHeight, kWallThickness}, (kBoxHeight + kWallThickness) / 2);
  box.AddChild("Basket").At(0, kViewBottom).Add<SpriteRenderer>("pomplu/garden/basket", PompluOrder::kBasket);
}

// The token is scaled as a whole, and its collider has the drawn radius before scaling. A radius
// of 0.69 gives a scale of 0.75, and picture and collider shrink together.
PompluToken& AddToken(Object& parent, float radius, float mass) {
  Object& token = parent.AddChild("Token").Scaled(radius / kDrawnRadius).Hidden();
  token.layer = kTokenLayer;
  token.AddChild("Face").Add<SpriteRenderer>();
  const auto addPoint = [&](const char* name) -> Object& {
    Object& point = token.AddChild(name).At({0, 0, -0.5f}).Hidden();
    return point.Add<SpriteRenderer>("pomplu/garden/blue_point", PompluOrder::kChainMarks).object;
  };
  addPoint("BluePoint");
  Object& badge = addPoint("StarPoint").AddChild("Badge").At(-0.66f, 0.7f);
  badge.Add<SpriteRenderer>("pomplu/garden/star_badge", PompluOrder::kChainStar);

  auto& collider = token.Add<CircleCollider2D>(kDrawnRadius);
  collider.friction = 0.15f;
  collider.bounciness = 0.18f;
  auto& body = token.Add<Body2D>();
  body.mass = mass;
  body.damping = 0.3f;
  body.angularDamping = 3;
  return token.Add<PompluToken>();
}

void AddChainMarks(Object& scene, PompluController& controller) {
  auto& line = scene.AddChild("ChainLine").Add<LineRenderer>();
  line.sprite = LoadSprite("pomplu/garden/line");
  line.startWidth = line.endWidth = 0.7f;
  line.sortingOrder = PompluOrder::kChainMarks;
  controller.lineRenderer = line;

  Text& length =
      AddTitle(scene.AddChild("ChainLabel").Scaled(kPompluUnitsPerCanvasUnit), "ChainLength", "", 130);
  length.sortingOrder = PompluOrder::kChainLength;
  length.object.Hidden();
  controller.txt_pompluTokenMovements = length;
}

}  // namespace

void BuildPompluScene(Object& scene) {
  const PompluSettings settings = PompluSettings::Load();
  Physics2D::SetGravity({0, -settings.gravity});
  Camera& camera = AddBoxCamera(scene);
  AddGarden(scene, camera);

  // The tokens grow with the view, so that the pile fills as much of every screen.
  const Vec2 view = camera.ViewSize(), growth = view / kReferenceView;
  // The root of the growth in area, so a token's area grows in step with the view's. A view of
  // 10.8 by 21.6 has 1.125 times the reference area, which makes the radius about 1.06 times as
  // large.
  const float radius = settings.tokenRadius * std::sqrt(growth.x * growth.y);

  auto& controller = scene.AddChild("PompluController").Add<PompluController>();
  controller.tokenInfoList = settings.tokenInfoList;
  controller.maxDistanceBetweenNodes = settings.maxDistanceBetweenNodes;
  // The top edge of the view plus one and a half radii: a token centred there has its lowest point
  // half a radius out of sight.
  controller.spawningLineHeight = kViewBottom + view.y + 1.5f * radius;
  Object& pool = scene.AddChild("Tokens");
  for (int i = 0; i < settings.tokenCount; ++i) {
    controller.allTokens.push_back(AddToken(pool, radius, settings.tokenMass));
  }

  AddBox(scene, controller);
  AddChainMarks(scene, controller);
  AddPompluEffects(scene, controller);
  AddPompluHud(scene, camera, controller);
  // `tokenChanger` is set by `AddPompluHud`, so this has to come after it.
  controller.tokenChanger->numberOfElementsConnectedToLevelUp = settings.numberOfElementsConnectedToLevelUp;
}

}  // namespace pelora
