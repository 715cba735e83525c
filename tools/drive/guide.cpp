/*
 * Walks the game by tapping what is in sight, choosing from tables of button names looked up by
 * the active scene. GoHome and Visit both hand TapUntil a test for arrival and a function that
 * lists buttons. TapUntil asks for that list anew on each turn, so one call can pass through
 * several scenes, and TapFirstOf taps the first name on it that is in sight. Visit starts from the
 * entrance and calls itself for the scene that the target is entered from.
 */
#include "drive/guide.h"

#include "drive/flow.h"
#include "drive/sight.h"
#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/pet_hooks.h"
#include "frame/save_manager.h"

namespace pelora {
namespace {

using Names = std::vector<std::string_view>;

constexpr int kPatienceSeconds = 120, kFramesBetweenTaps = 3;
/// With nothing to tap for this many turns, Pelora may have walked out: a tap on the floor calls her back.
constexpr int kTurnsBeforeCalling = 10;

/// What may come up over any scene.
const Names kInterruptions = {"CloseAd", "AllowPermission", "Continue", "CloseShop"};

// clang-format off
/// What leads towards the entrance; the first that can be tapped is taken.
const std::map<std::string_view, Names> kWaysOut = {
    {"Splash", {"CallLoadMainSceneButton", "PrevYear"}},
    {"EntranceTutorial", {"LoadKitchen", "Door"}},
    {"KitchenTutorial", {"LoadEntrance", "FOOD_10"}},
    {"BedroomTutorial", {"LoadEntrance", "Lamp"}},
    {"Entrance", {"CloseOptions", "CloseGames", "CloseCollections", "GoToGeneralMode"}},
    {"Kitchen", {"LoadEntrance", "GoToGeneralMode", "GoToGeneralModeFromFeeding"}},
    {"BedRoom", {"LoadEntrance", "GoToGeneralMode", "BackToGeneralMode"}},
    {"Garden", {"LoadEntrance", "GoToGeneralMode"}},
    {"Minigame_Pomplu", {"Accept", "ExitLevel", "Exit"}},
};
// clang-format on

/// The other scenes are left by the button with one of these icons; going on is the last resort.
const Names kIconsOfLeaving = {"ui/icons/close", "ui/icons/back", "ui/icons/home", "ui/icons/yes",
                               "ui/icons/play"};

// The buttons stand in order of preference and are tapped only while `from` is the active scene.
struct WayIn {
  Names buttons;
  std::string_view from = "Entrance";
};

// The entry comes before the button that opens the panel: while the panel is shut only the second
// can be found, and once it is open the entry wins. In the other order the panel's button could be
// tapped again instead.
WayIn ByMenu(std::string_view entry) { return {{entry, "OpenActivityPanel"}}; }

// Chains are followed through `from`: Minigame_Cupcakes first visits CupcakesShop, which is itself
// reached by the menu at the entrance.
const std::map<std::string_view, WayIn> kWaysIn = {
    {"Kitchen", {{"LoadKitchen"}}},
    {"BedRoom", {{"LoadBedroom"}}},
    {"Garden", {{"LoadGarden"}}},
    {"CupcakesShop", ByMenu("OpenCupCakes")},
    {"Minigame_Cupcakes", {{"OpenCupCakes"}, "CupcakesShop"}},
    {"Minigame_Pomplu", ByMenu("OpenPomplu")},
    {"Minigame_Sheep", ByMenu("OpenSheep")},
    {"Minigame_TidyUp", ByMenu("OpenTidyUp")},
    {"Minigame_CakeFactory", ByMenu("OpenCakeFactory")},
    {"Minigame_Dishwashing", ByMenu("OpenDishWashing")},
    {"Minigame_Dressing", ByMenu("OpenDressing")},
    {"Minigame_Watering", ByMenu("OpenGardening")},
    {"Photo", ByMenu("OpenCamera")},
};

// The name alone is not enough, as it may match while a transition still runs.
bool IsUp(std::string_view scene) { return Scenes::Active().name == scene && !IsTransitionRunning(); }

// A match by name or tag decides at once: an object with a Button counts only while it can be
// clicked, one without counts by being in sight. Otherwise a clickable button answers to the name
// of its icon's sprite, as with "ui/icons/back".
bool Answers(const Sighting& seen, std::string_view name) {
  if (seen.name == name || seen.tag == name) return seen.button || !seen.object->Get<Button>();
  const Object* icon = seen.button ? seen.object->Find("Icon") : nullptr;
  const Image* image = icon ? icon->Get<Image>() : nullptr;
  return image && image->sprite && image->sprite->name == name;
}

}  // namespace

bool Guide::KnowsTheWayTo(std::string_view scene) { return scene == "Entrance" || kWaysIn.contains(scene); }

void Guide::GoHome() {
  // Looked up on every turn, since a tap may have led to another scene with other exits.
  const auto waysOut = [] {
    const auto known = kWaysOut.find(Scenes::Active().name);
    return known == kWaysOut.end() ? kIconsOfLeaving : known->second;
  };
  TapUntil([this] { return IsHome(); }, waysOut);
}

void Guide::Visit(std::string_view scene) {
  GoHome();
  if (scene == "Entrance") return;
  // The games menu stays shut while she sleeps.
  if (SaveManager::playerIsSleeping && scene != "BedRoom") {
    // This inner visit does not come back into this branch, because BedRoom is exempt from it.
    Visit("BedRoom");
    TapUntil([] { return !SaveManager::playerIsSleeping; }, [] { return Names{"Lamp"}; });
  }
  // `at` throws for a scene without an entry, so ask KnowsTheWayTo first.
  const WayIn& way = kWaysIn.at(scene);
  Visit(way.from);
  // Outside `from`, for instance while the new scene loads, the list is empty and only
  // interruptions are tapped.
  TapUntil([&] { return IsUp(scene); }, [&] { return IsUp(way.from) ? way.buttons : Names(); });
}

bool Guide::IsHome() const {
  if (!IsUp("Entrance") || !IsInputAllowed() || petHooks->OverlayIsShowing()) return false;
  // Being in the right scene is not enough: if something covers the button to the kitchen, it is
  // in sight but cannot be clicked.
  const std::optional<Sighting> wayOn = driver.See("LoadKitchen");
  return wayOn && wayOn->button;
}

void Guide::TapUntil(const std::function<bool()>& arrived, const std::function<Names()>& choices) {
  // Measured in unscaled time, so that a game with its clock stopped still reaches the limit.
  const double deadline = Time::UnscaledNow() + kPatienceSeconds;
  for (int idleTurns = 0; !arrived();) {
    if (Time::UnscaledNow() > deadline) {
      throw std::runtime_error(fmt::format("there is no way on from {} by {} (input {}, transition {})",
                                           Scenes::Active().name, fmt::join(choices(), ", "),
                                           IsInputAllowed(), IsTransitionRunning()));
    }
    if (onScene) onScene(Scenes::Active().name);
    // Interruptions go first, since they may cover the scene's own buttons. During a transition
    // they are the only candidates.
    Names names = kInterruptions;
    if (!IsTransitionRunning()) std::ranges::copy(choices(), std::back_inserter(names));
    if (TapFirstOf(names)) {
      idleTurns = 0;
    } else if (++idleTurns % kTurnsBeforeCalling == 0) {
      // Reached on idle turns 10, 20, 30 and so on. On a screen of 270 by 480 the point is (135,
      // 312).
      driver.TapAt(Screen::Size() * Vec2(0.5f, 0.65f));
    }
    for (int frame = 0; frame < kFramesBetweenTaps; ++frame) driver.Frame(Time::kLongestFrame);
  }
}

bool Guide::TapFirstOf(const Names& names) {
  const std::vector<Sighting> sights = driver.Look();
  // The order of the names decides, not the order of the sightings, which is what gives the tables
  // their priorities.
  for (const std::string_view name : names) {
    const auto found =
        std::ranges::find_if(sights, [&](const Sighting& seen) { return Answers(seen, name); });
    if (found == sights.end()) continue;
    driver.TapAt(VisibleCenter(found->rect));
    return true;
  }
  return false;
}

bool IsWayOut(const Sighting& seen) {
  const auto answers = [&](std::string_view name) { return Answers(seen, name); };
  return seen.button && !petHooks->OverlayIsShowing() && std::ranges::none_of(kInterruptions, answers) &&
         (seen.name.starts_with("Load") || answers("ui/icons/back") || answers("ui/icons/home"));
}

}  // namespace pelora
