// The real core under a bare room: Pelora, the top bar, and a floor that counts what reaches it.
#pragma once

#include "engine/input/input.h"
#include "frame/custom_input_manager.h"
#include "frame/scene_manager.h"
#include "pet/hud.h"
#include "pet/pelora_model.h"
#include "pet/player.h"
#include "pet/player_status.h"
#include "support/play.h"
#include "widgets/widgets.h"

namespace pelora {

using View = PlayerStatus::InfoToVisualize;

/// Stays in whatever state a test puts her in.
class StillPet : public Player {
  void Update() override {}
};

class PracticeRoom : public Component {
 public:
  Ref<Object> bar;
  Ref<Player> pet;
  /// Clicks on the floor, and presses seen by polling.
  int touches = 0;

  static void Build(Object& scene) {
    AddMainCamera(scene).object.At({0, 20, -90});
    const ScreenCanvas screen = AddScreenCanvas(scene, "Canvas", -20);
    auto& room = screen.object.Add<PracticeRoom>();
    AddGroup(screen.safe, "Floor").Add<Button>().onClick.Add(room, [&room] { ++room.touches; });
    room.bar = AddRoomTopBar(screen.safe).experienceBar;
    room.pet = AddPelora(scene).object.Add<StillPet>();
  }

 protected:
  void Start() override {
    pet->InitStates();
    pet->ChangeState(Player::State::IDLE);
    PlayerStatus::SetPlayer(*pet);
    PlayerStatus::SetExperienceBar(*bar, View::EXPERIENCE);
    CustomInputManager::inputAllowed = true;
  }
  void Update() override { touches += Input::Pressed(); }
};

class PracticeRoomTest : public PlayTest {
 protected:
  static constexpr Vec2 kMiddle{270, 480};

  void Enter(std::vector<std::string> preferences = {}) {
    preferences.push_back("AGE_SELECTED=1");
    Start({}, preferences);
    for (const char* scene : {"Entrance", "Kitchen", "BedRoom", "CupcakesShop", "Minigame_Dishwashing",
                              "Minigame_CakeFactory", "Minigame_Watering"}) {
      Scenes::Register(scene, &PracticeRoom::Build);
    }
    if (adjustCore) {
      ASSERT_TRUE(WaitUntil([] { return bool(PlayerStatus::instance); }));
      adjustCore();
    }
    ASSERT_TRUE(WaitForScene("Entrance", 20));
    game->Step(0.5f);
  }

  static PracticeRoom& Room() { return The<PracticeRoom>(); }
  static float Fill() { return Room().bar->Child(0).Require<Image>().fillAmount; }
  static void Show(View view) { PlayerStatus::SetExperienceBar(*Room().bar, view); }
  std::string PictureOf(std::string_view name) {
    return Sees(name) ? game->See(name)->sprite.value_or("") : "";
  }

  void SitThroughVideo(float seconds = 6) {
    game->Step(seconds);
    Tap("CloseAd");
    game->Step(0.3f);
  }

  /// Runs once the managers are in office, before the first room is asked for.
  Action adjustCore;
};

}  // namespace pelora
