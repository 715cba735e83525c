#include "frame/transition_views.h"

#include "frame/transition.h"
#include "services/draw_order.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

// Not opaque: the new scene is drawn beneath it, so that its textures are ready before it is uncovered.
Object& AddCover(Object& parent, std::string name) {
  Object& cover = parent.AddChild(std::move(name)).Hidden();
  cover.Add<Canvas>(DrawOrder::kTransitions);
  return cover;
}

void AddStates(Object& cover, Clip enter, Clip leave) {
  cover.Add<Animator>().AddState(std::move(enter)).AddState(std::move(leave)).unscaledTime = true;
}

/// Two curtains swing shut under a valance, and a badge with the house pins them together.
void AddCurtains(Object& parent) {
  constexpr float kShut = 6, kOpen = 1000, kSwagWidth = 360;
  Object& cover = AddCover(parent, "BetweenRoomsTransition");
  Clip enter(BetweenRoomsTransition::kStates.enter), leave(BetweenRoomsTransition::kStates.leave);

  for (const auto& [name, side] : {std::pair{"RightCurtain", 1.0f}, std::pair{"LeftCurtain", -1.0f}}) {
    Image& curtain = AddImage(cover, name, "frame/transitions/curtain");
    curtain.tiled = true;
    // It hangs from its top inner corner, and is long enough to stay off the floor as it swings.
    curtain.object.layout = {Anchor::kBottom, Anchor::kTop, {0.93f, 1}, {774, 240}};
    curtain.object.localScale.x = -side;
    const Vec3 shut(side * kShut, 60, 0), open(side * kOpen, 60, 0);
    enter.Position(name, {{0, open}, {0.42f, shut, Ease::OutCubic}})
        .Turn(name, {{0, 0.0f}, {0.2f, side * 6}, {0.52f, 0.0f}});
    leave.Position(name, {{0.12f, shut}, {0.6f, open, Ease::InQuad}})
        .Turn(name, {{0.2f, 0.0f}, {0.6f, side * -4}});
  }

  Object& valance = cover.AddChild("Valance").Anchored(Anchor::kTop);
  for (const float swag : {-1.5f, -0.5f, 0.5f, 1.5f}) {
    AddImage(valance, "Swag", "frame/transitions/valance")
        .object.Pivoted(Anchor::kTop)
        .At(swag * kSwagWidth, 0);
  }
  const Vec3 lowered(0), raised(0, 410, 0);
  enter.Position("Valance", {{0, raised}, {0.35f, lowered, Ease::OutCubic}});
  leave.Position("Valance", {{0.3f, lowered}, {0.6f, raised, Ease::InCubic}});

  AddImage(cover, "Badge", "frame/transitions/home_badge");
  enter.Scale("Badge", {{0.26f, 0.0f}, {0.56f, 1.0f, Ease::OutBack}})
      .Turn("Badge", {{0.26f, 25.0f}, {0.56f, 0.0f, Ease::OutBack}});
  leave.Scale("Badge", {{0, 1.0f}, {0.24f, 0.0f, Ease::InBack}});
  AddStates(cover, std::move(enter), std::move(leave));
}

void AddStars(Object& sky) {
  static constexpr Vec3 kPlacesAndSizes[] = {{0.14f, 0.76f, 120}, {0.42f, 0.79f, 60}, {0.84f, 0.75f, 96},
                                             {0.07f, 0.6f, 56},   {0.94f, 0.4f, 60},  {0.17f, 0.25f, 88},
                                             {0.56f, 0.22f, 58},  {0.85f, 0.26f, 120}};
  for (const Vec3 star : kPlacesAndSizes) {
    auto& fidget = AddImage(sky, "Star", "frame/transitions/twinkle", Vec2(star.z))
                       .object.Anchored(Vec2(star))
                       .Add<Fidget>();
    fidget.rock = 16;
    fidget.pulse = 0.12f;
    fidget.phase = star.x;
  }
}

/// A sky edged with clouds rises over the scene, shows the activity on a medallion, and rises on.
void AddRisingSky(Object& parent) {
  constexpr float kTravel = 2860;  // The tallest canvas and half a cloud bank.
  Object& cover = AddCover(parent, "MinigamesTransition");
  Object& sky = AddImage(cover, "Sky", "frame/transitions/sky").object.Stretched();
  Object& medallion = sky.AddChild("Medallion");
  AddImage(medallion, "Rays", "frame/transitions/rays", Vec2(1240)).object.Add<Fidget>().spin = -25;
  AddImage(medallion, "Rosette", "frame/transitions/medallion");
  // Her face stands in until an activity has been picked.
  AddDecoration(medallion, "ActivityIcon", "ui/pelora_face", Vec2(450));
  AddStars(sky);
  for (const Vec2 edge : {Anchor::kTop, Anchor::kBottom})
    AddImage(sky, "Clouds", "frame/transitions/cloud_bank").object.Anchored(edge);

  Clip enter(MinigamesTransition::kStates.enter), leave(MinigamesTransition::kStates.leave);
  enter.Position("Sky", {{0, {0, -kTravel, 0}}, {0.55f, Vec3(0), Ease::OutCubic}})
      .Scale("Medallion", {{0.15f, 0.3f}, {0.6f, 1.0f, Ease::OutBack}})
      .Scale("ActivityIcon", {{0.3f, 0.0f}, {0.7f, 1.0f, Ease::OutBack}});
  leave.Position("Sky", {{0.3f, Vec3(0)}, {0.8f, {0, kTravel, 0}, Ease::InCubic}})
      .Turn("ActivityIcon", {{0, 0.0f}, {0.12f, 7.0f}, {0.32f, -7.0f}, {0.5f, 0.0f}});
  AddStates(cover, std::move(enter), std::move(leave));
}

}  // namespace

void AddTransitions(Object& parent) {
  parent.AddChild("SplashTransition").Hidden();
  AddCurtains(parent);
  AddRisingSky(parent);
}

}  // namespace pelora
