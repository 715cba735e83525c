/*
 * Builds the entrance's three panels: the games menu, the options and the more-games list. Each
 * begins with a hidden modal canvas from AddPanel, and the last two put a window on it with
 * AddDialog. A builder adds the component that runs its panel, gives it the labels and pictures
 * that it will change, and binds the buttons to its methods. The labels are created empty, so
 * their words have to be set from elsewhere.
 */
#include "rooms/entrance/entrance_menus_scene.h"

#include "engine/ui/scroll_list.h"
#include "pet/hud.h"
#include "rooms/entrance/collections.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

// One row of the menu's table. The function is a pointer to a member, which the card's button
// calls on the GamesCanvas being built.
struct MenuEntry {
  const char* name;
  void (GamesCanvas::*open)();
  /// Of ui/activities.
  const char* picture;
};

// Cards follow this order, left to right and then down. These eleven entries leave the twelfth
// cell of a grid of three by four for the logo; one more would push the logo into a fifth row.
constexpr MenuEntry kMenu[] = {
    {"OpenCupCakes", &GamesCanvas::OpenCupCakes, "cupcakes"},
    {"OpenPomplu", &GamesCanvas::OpenPomplu, "pomplu"},
    {"OpenSheep", &GamesCanvas::OpenSheep, "sheep"},
    {"OpenDishWashing", &GamesCanvas::OpenDishWashing, "dish"},
    {"OpenCakeFactory", &GamesCanvas::OpenCakeFactory, "cake"},
    {"OpenGardening", &GamesCanvas::OpenGardening, "watering"},
    {"OpenDressing", &GamesCanvas::OpenDressing, "dress"},
    {"OpenTidyUp", &GamesCanvas::OpenTidyUp, "tidy_up"},
    {"OpenCamera", &GamesCanvas::OpenCamera, "camera"},
    {"OpenEating", &GamesCanvas::OpenEating, "eat"},
    {"OpenSleeping", &GamesCanvas::OpenSleeping, "sleep"},
};

ScreenCanvas AddPanel(Object& owner) {
  const ScreenCanvas panel = AddScreenCanvas(owner, owner.name + "Panel", 10);
  panel.canvas.modal = true;
  // Only the canvas is hidden. The owner, which carries the panel's component, is left active, so
  // Collections can fill its list before the panel is first opened.
  panel.object.Hidden();
  return panel;
}

/// Looks like a round button, but is only a picture.
Object& AddEmblem(Object& parent, Hue hue, std::string_view icon, float size) {
  Object& disc = parent.AddChild("Emblem").Sized(Vec2(size));
  disc.Add<Image>(RoundSprite(hue));
  // The icon takes 0.56 of the disc: about 115 in a heading of 206, and 84 in a row's emblem of
  // 150.
  AddDecoration(disc, "Icon", fmt::format("ui/icons/{}", icon), Vec2(size * 0.56f));
  return disc;
}

/// A window over the dimmed room, with an icon as its heading.
Object& AddDialog(const ScreenCanvas& panel, Vec2 size, Hue hue, std::string_view icon) {
  // Added before the window so that it lies behind it. The pop-in is put on the window alone,
  // which leaves the dimmer out of the movement.
  AddDimmer(panel.object);
  Object& window = AddWindow(panel.safe, "Window", size).At(0, -70);
  PopsInWhenShown(window);
  Object& rosette = AddDecoration(window, "Heading", "ui/rosette", Vec2(270)).object;
  AddEmblem(rosette.Anchored(Anchor::kTop, {0, -10}), hue, icon, 206);
  return window;
}

/// A row of the options, all of which is the button.
struct OptionRow {
  // Places count from the top: 0 sits at 290 and 3 at -370. With cards 210 high and a pitch of
  // 220, a gap of 10 remains between rows.
  OptionRow(OptionsCanvas& options, Object& window, int place, std::string name,
            void (OptionsCanvas::*operation)(), Hue hue, std::string_view icon)
      : object(AddCard(window, std::move(name), {780, 210}, hue).object.At(0, 290 - 220 * float(place))),
        label(AddLabel(object, "Label", "", 62, {320, 130})) {
    object.Add<Button>().Calls(options, operation).pressedScale = {0.97f, 0.92f};
    AddEmblem(object, hue, icon, 150).At(-280, 4);
    label.alignment = Anchor::kLeft;
    label.object.At(-26, 6);
  }

  /// Answers the picture that shows it on.
  Image& AddSwitch(std::string tickName) const {
    constexpr Vec2 kSize{210, 120};
    // The "on" picture is a child of the "off" one and has the same size, so it covers it when
    // shown and uncovers it when hidden. Only the "on" picture is returned, as it is the one to
    // toggle.
    return AddDecoration(AddDecoration(object, "Switch", "ui/panel/toggle_off", kSize).object.At(248, 4),
                         std::move(tickName), "ui/panel/toggle_on", kSize);
  }
  void AddPicture(std::string_view sprite) const {
    AddDecoration(object, "Picture", sprite, Vec2(150)).object.At(248, 6);
  }

  // Has to stay declared before the label, whose initialiser already uses it: members are
  // initialised in the order of their declaration.
  Object& object;
  Text& label;
};

Object& AddCollectionPanel(Object& parent) {
  // Collections::Init reaches the picture, the name and the button as children 0, 1 and 2, so they
  // must be added in this order with nothing ahead of them.
  Object& card = AddCard(parent, "CollectionPanel", {780, 280}, Hue::Sky).object;
  AddDecoration(card, "Picture", "ui/gift", Vec2(200)).object.At(-245, 6);
  AddLabel(card, "GameName", "", 52, {300, 200}).object.At(20, 6);
  AddRoundButton(card, "OpenGameUrl", Hue::Leaf, "play").object.At(272, 4);
  return card;
}

}  // namespace

GamesCanvas& AddGamesMenu(Object& scene, EntranceCanvasController& canvasController) {
  auto& games = scene.AddChild("Games").Add<GamesCanvas>();
  games.canvasController = canvasController;
  const ScreenCanvas panel = AddPanel(games.object);
  panel.canvas.opaque = true;
  AddBackdrop(panel.object, "ui/celebration/morning");

  Object& row = AddTopRow(panel.safe, false).Pivoted({0.5f, 1.3f});
  AddBackButton(row, "CloseGames").Calls(games, &GamesCanvas::CloseGames);
  const Plate ribbon = AddRibbon(row, "GamesTitle", "", {660, 184});
  ribbon.object.At(0, -10);
  games.title = ribbon.label;

  constexpr Vec2 kPitch{340, 385};
  constexpr Hue kHues[] = {Hue::Pink, Hue::Sky, Hue::Cream, Hue::Lilac, Hue::Leaf};
  // The row comes from an integer division, so place 4 is column 1 of row 1 and lands at (0,
  // 192.5). Place 0 lands at (-340, 577.5) and place 11 at (340, -577.5).
  const auto cell = [&](int place) { return Vec3(kPitch * Vec2(place % 3 - 1, 1.5f - float(place / 3)), 0); };
  Object& grid = panel.safe.AddChild("Entries").At(0, -100);
  int place = 0;
  for (const MenuEntry& entry : kMenu) {
    // Five hues over three columns keep neighbours different: the card to the right is one hue
    // further on, and the card below is three.
    Object& card = AddCard(grid, entry.name, {330, 372}, kHues[place % 5]).object.At(cell(place));
    card.Add<Button>().Calls(games, entry.open);
    PopsInWhenShown(card, 0.02f * float(place));
    Image& picture =
        AddDecoration(card, "Picture", fmt::format("ui/activities/{}", entry.picture), Vec2(280));
    auto& fidget = picture.object.At(0, 8).Add<Fidget>();
    fidget.rock = 2.5f;
    fidget.period = 3;
    // The loop's only increment stands here, after the last use of the old value. The factor gives
    // each picture a phase of its own, so they do not rock in step.
    fidget.phase = 0.37f * float(place++);
  }
  // The count has reached 11 by now, which is the cell after the last card.
  AddDecoration(grid, "Logo", "ui/logo", Vec2(310)).object.At(cell(place));
  return games;
}

OptionsCanvas& AddOptionsScreen(Object& scene, EntranceCanvasController& canvasController) {
  auto& options = scene.AddChild("Options").Add<OptionsCanvas>();
  options.canvasController = canvasController;
  Object& window = AddDialog(AddPanel(options.object), {940, 1140}, Hue::Sky, "gear");
  AddCloseButton(window, "CloseOptions").Calls(options, &OptionsCanvas::CloseOptions);

  // The row is a local helper that ends with this function. Its card and label belong to the
  // window, so the options screen can keep hold of the label and the switch.
  const OptionRow sound(options, window, 0, "SoundOnOff", &OptionsCanvas::SoundOnOff, Hue::Pink, "sound_on");
  options.soundsText = sound.label;
  options.tickOnOff = sound.AddSwitch("SoundTick");

  const OptionRow graphics(options, window, 1, "ChangeQualitySettings", &OptionsCanvas::ChangeQualitySettings,
                           Hue::Lilac, "quality");
  options.graphicSettingsText = graphics.label;
  options.highGraphicsTickOnOff = graphics.AddSwitch("GraphicsTick");

  const OptionRow shop(options, window, 2, "OpenShop", &OptionsCanvas::OpenShop, Hue::Leaf, "shop");
  options.shopText = shop.label;
  shop.AddPicture("ui/coin_pile");

  const OptionRow privacy(options, window, 3, "PrivacyPolicy", &OptionsCanvas::PrivacyPolicy, Hue::Sky,
                          "shield");
  options.privacyPolicyText = privacy.label;
  privacy.AddPicture("ui/panel/lock_badge");
  return options;
}

Object& AddMoreGamesPanel(Object& scene, EntranceCanvasController& canvasController, Object& openButton) {
  auto& collections = scene.AddChild("Collections").Add<Collections>();
  const ScreenCanvas panel = AddPanel(collections.object);
  Object& window = AddDialog(panel, {940, 1240}, Hue::Sun, "more_games");
  AddCloseButton(window, "CloseCollections")
      .Calls(canvasController, &EntranceCanvasController::CloseCollections);
  // Hidden here, and shown again by Collections::Init with the first entry.
  collections.openButton = openButton.Hidden();

  auto& list =
      window.AddChild("List").Stretched({70, 80}, {70, 160}).Add<ScrollList>(ScrollList::Axis::Vertical);
  auto& grid = list.content.Add<GridLayout>();
  // Repeats the card size in AddCollectionPanel, so the two have to change together.
  grid.cellSize = {780, 280};
  grid.spacing = Vec2(10);
  grid.columns = 1;
  grid.fitsObject = true;
  collections.trContent = list.content;
  // The function itself serves as the template: Init builds a fresh card from it for each game,
  // and no sample card has to lie in the scene.
  collections.collectionPanel = AddCollectionPanel;
  // The caller needs the canvas and not the Collections object, because ShowCollections switches
  // it on and off.
  return panel.object;
}

}  // namespace pelora
