/*
 * Assembles the pet's part of the core scene: the status object with its settings and thinking
 * bubble, then the shop, the reward screen and the level-up screen. Last, it fills petHooks,
 * through which other code can ask about the pet without naming these classes. The hooks look up
 * the status instance and the screens' flags at the moment of the call, so they hold no pointer to
 * an object built here.
 */
#include "pet/pet_core_scene.h"

#include "frame/pet_hooks.h"
#include "pet/final_reward_coins_screen.h"
#include "pet/hud.h"
#include "pet/level_up_screen.h"
#include "pet/overlay_scenes.h"
#include "pet/player_status.h"
#include "pet/shop.h"

namespace pelora {
namespace {

// Under a room's own canvas, so that its menus cover the bubble.
constexpr int kBubbleOrder = -10;

void AddPlayerStatus(Object& core) {
  const Data data = Data::Load("pet_status");
  auto& status = core.AddChild("PlayerStatus").Add<PlayerStatus>();
  status.activities = ScriptableActivities::Read(data);
  status.foodBlockSprite = LoadSprite(data["foodBlockSprite"].String());
  status.sleepBlockSprite = LoadSprite(data["sleepBlockSprite"].String());
  status.experienceColor = data["experienceColor"].AsColor();
  status.hungerExperienceColor = data["hungerExperienceColor"].AsColor();
  status.sleepExperienceColor = data["sleepExperienceColor"].AsColor();
  status.popUpWithForcedActivity = data["popUpWithForcedActivity"].Bool();
  // Stored as a recipe: the button is made when a bar calls this, as a child of the bar passed in.
  status.sleepFillButton = [](Object& bar) -> Object& {
    PillButton& button = AddPillButton(bar, "FillSleep", Hue::Sky, "<sprite=1>", {270, 150}, "moon");
    button.label->size = 76;
    return button.object.Pivoted({0.42f, 1});
  };

  Object& canvas = status.object.AddChild("BubbleCanvas").Add<Canvas>(kBubbleOrder).object;
  AddThinkingBubble(canvas, "ActivityButtonFunction", "ui/activities/dish");
}

}  // namespace

void AddPetCore(Object& core) {
  AddPlayerStatus(core);
  AddShop(core);
  AddRewardScreen(core);
  AddLevelUpScreen(core);
  // Assigns the whole struct, so a hook that is not listed here goes back to its default.
  petHooks = {
      .statusExists = [] { return bool(PlayerStatus::instance); },
      .addExperience = &PlayerStatus::AddExperience,
      .celebrationIsShowing = [] { return FinalRewardCoinsScreen::isShowing || LevelUpScreen::isShowing; },
      .shopIsOpen = &Shop::IsOpen};
}

}  // namespace pelora
