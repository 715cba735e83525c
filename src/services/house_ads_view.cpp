#include "services/activity_slides.h"
#include "services/draw_order.h"
#include "services/house_ads.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

/// `Fidget` follows the game's time, which stands still under an advertisement.
void Loop(Object& object, Clip clip) {
  object.Add<Animator>().AddState(std::move(clip.Looping())).unscaledTime = true;
}

Object& AddBanner(Object& parent) {
  constexpr float kSecondsEach = 12;
  Object& canvas = parent.AddChild("BannerCanvas").Add<Canvas>(DrawOrder::kBanner).object;
  const Vec2 size = AdMediation::kBannerSize * HouseAds::kCanvasUnitsPerUnit;
  Object& banner = AddImage(canvas, "Banner", "frame/prompts/banner", size).object.Hidden();
  AddDecoration(banner, "AdLogo", "ui/logo", {200, 128}).object.At(-340, 6);
  for (int slot = 0; slot < 4; ++slot) {
    AddActivitySlides(banner, 122, kSecondsEach, slot * 2).object.At(-110 + 158 * float(slot), 3);
  }
  return banner;
}

void AddPoster(Object& screen) {
  AddImage(screen, "AdBackdrop", "frame/prompts/backdrop").object.Stretched();
  Object& stage = screen.AddChild("Stage").At(0, -70);
  Loop(AddDecoration(stage, "Rays", "frame/transitions/rays", Vec2(1400)).object,
       Clip("Turn").Turn("", {{0, 0.0f}, {2.5f, -30.0f, Ease::Linear}}));
  AddDecoration(stage, "Rosette", "frame/transitions/medallion", Vec2(880));
  Loop(AddActivitySlides(stage, 500, HouseAdScreen::kClipSeconds / 4).object,
       Clip("Rock").Turn("", {{0, -4.0f}, {0.8f, 4.0f}, {1.6f, -4.0f}}));
  for (const Vec3 star :
       {Vec3(-440, 360, 110), Vec3(450, 330, 70), Vec3(-400, -470, 76), Vec3(420, -430, 120)}) {
    Loop(AddDecoration(stage, "Star", "frame/transitions/twinkle", Vec2(star.z)).object.At(star.x, star.y),
         Clip("Twinkle").Scale("", {{0, 1.0f}, {star.z / 150, 0.75f}, {star.z / 75, 1.0f}}));
  }
  for (const float x : {-480.0f, 0.0f, 480.0f}) {
    AddDecoration(screen, "Bunting", "frame/prompts/bunting").object.Anchored(Anchor::kTop, {x, -70});
  }
  AddDecoration(screen, "AdLogo", "ui/logo", {640, 414}).object.Anchored({0.5f, 0.8f});
  AddDecoration(screen, "Clouds", "frame/transitions/cloud_bank").object.Anchored(Anchor::kBottom, {0, -20});
}

HouseAdScreen& AddScreen(Object& parent, std::function<bool()> soundIsOn) {
  auto& ad =
      parent.AddChild("Advertisement").Add<HouseAdScreen>(DrawOrder::kAdvertisements, std::move(soundIsOn));
  ad.canvas.opaque = true;
  AddPoster(ad.canvas.object);

  Object& safe = AddSafeArea(ad.canvas.object);
  const Vec2 foot(0, 270);
  ad.gift = AddDecoration(safe, "Gift", "frame/prompts/gift_plate").object.Anchored(Anchor::kBottom, foot);
  ad.ring = AddDecoration(*ad.gift, "ProgressRing", "frame/prompts/ring");
  ad.ring->fill = Image::Fill::Radial;
  ad.ring->color = Palette::kMint;

  ad.leaveButton = AddRoundButton(safe, "CloseAd", Hue::Coral, "close")
                       .Calls(ad, &HouseAdScreen::CloseAd)
                       .object.Anchored(Anchor::kTopRight, {-120, -120});
  ad.doneButton = AddRoundButton(safe, "CloseAd", Hue::Leaf, "yes", 300)
                      .Calls(ad, &HouseAdScreen::CloseAd)
                      .object.Anchored(Anchor::kBottom, foot);
  Loop(*ad.doneButton, Clip("Beckon").Scale("", {{0, 1.0f}, {0.45f, 1.1f}, {0.9f, 1.0f}}));
  return ad;
}

}  // namespace

HouseAds& AddHouseAds(Object& parent, std::function<bool()> soundIsOn) {
  auto& ads = parent.AddChild("HouseAds").Add<HouseAds>();
  ads.banner = AddBanner(ads.object);
  ads.screen = AddScreen(ads.object, std::move(soundIsOn));
  return ads;
}

}  // namespace pelora
