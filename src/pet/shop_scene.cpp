// The shop is a market stall that Pelora keeps.
#include "frame/audio_manager.h"
#include "pet/hud.h"
#include "pet/overlay_scenes.h"
#include "pet/purchase.h"
#include "pet/shop.h"
#include "services/draw_order.h"

namespace pelora {
namespace {

/// The offer in pictures: a television, an arrow, coins.
Object& AddShopOffer(Object& window) {
  // Wide enough for the largest cells that ShopContentSizeFitter sets: 2 × 330 plus the gap of 110
  // makes 770 of 820.
  Object& cells = window.AddChild("Cells").Sized({820, 330}).At(0, 30);
  cells.Add<ShopContentSizeFitter>();
  cells.Add<GridLayout>().spacing = {110, 0};
  AddDecoration(AddCard(cells, "Video", Vec2(300), Hue::Sky).object, "Picture", "ui/television")
      .object.Stretched(Vec2(26), Vec2(22));
  Object& coins = AddCard(cells, "Coins", Vec2(300), Hue::Pink).object;
  AddDecoration(coins, "Picture", "ui/coin_pile").object.Stretched({24, 60}, {24, 20});
  // Built from the constant that SetUp pays out, so the tag and the gain cannot drift apart.
  AddPriceTag(coins, "Gain", fmt::format("+{}", Shop::kCoinsForVideo), {220, 120})
      .object.Anchored(Anchor::kBottom, {0, 20});

  // A child of the window rather than of the cells, or the grid would lay it out as a third card.
  // It shares their centre and so sits in the gap.
  Image& arrow = AddDecoration(window, "Arrow", "ui/icons/forward", Vec2(100));
  arrow.color = Palette::kPink;
  arrow.object.At(0, 30).Add<Fidget>().pulse = 0.08f;
  return coins;
}

}  // namespace

// Fills in the refs that Shop works with. `storeText`, `starsText` and `videoForStarsButton` must
// be set before Shop::SetUp runs, as it uses all three.
void AddShop(Object& core) {
  auto& shop = core.AddChild("Shop").Add<Shop>();
  const ScreenCanvas panel = AddOverlayPanel(shop.object, DrawOrder::kShop);
  AddDimmer(panel.object, 0.75f);

  Object& stall = panel.safe.AddChild("Stall").At(0, -250);
  PopsInWhenShown(stall);
  AddDecoration(stall, "Keeper", "ui/pelora_face", Vec2(380)).object.At(0, 630).Add<Fidget>().rock = 4;
  Object& window = AddWindow(stall, "Window", {940, 960});
  AddDecoration(window, "Awning", "ui/panel/awning", {1020, 225}).object.Anchored(Anchor::kTop, {0, -80});
  // Left blank here, as SetUp puts the translated title into this label.
  const Plate title = AddRibbon(window, "ShopTitle", "", {620, 170});
  title.object.Anchored(Anchor::kTop, {0, -40});
  shop.storeText = title.label;

  ParticleSystem& stars = AddEffect(AddShopOffer(window), "Stars", Effect::Stars, 1.4f);
  shop.videoForStarsButton =
      AddPillButton(window, "VideoForStars", Hue::Leaf, PriceText({.video = true}), {520, 200});
  shop.videoForStarsButton->object.Anchored(Anchor::kBottom, {0, 180}).Add<Fidget>().pulse = 0.02f;

  // Children tap the pictures rather than the button under them.
  window.Require("Cells").Add<Button>().onClick.Add(shop, [&shop] { shop.videoForStarsButton->onClick(); });

  Object& row = AddTopRow(panel.safe);
  shop.closeButton = AddBackButton(row, "CloseShop", "close");
  // Owned by the button, not the shop, so ClearListenersToCloseButton, which removes the shop's
  // own listeners, leaves closing in place.
  shop.closeButton->onClick.Add(*shop.closeButton, &Shop::CloseShop);
  const Plate balance = AddBalance(row);
  shop.starsText = balance.label;
  // The captured references point into the shop's own panel, so they must not outlive it.
  shop.onCoinsEarned.Add(shop, [&stars, &counter = balance.object] {
    stars.Play();
    Bounce(counter);
    AudioManager::PlaySound(SoundID::UI_COINS_UP, true);
  });
}

}  // namespace pelora
