// The first run's kitchen: one free meal, and then on to the entrance.
#pragma once

#include "engine/ui/image.h"
#include "rooms/kitchen/feeding_controller.h"
#include "rooms/kitchen/kitchen_canvas_controller.h"
#include "rooms/tutorial_thoughts.h"

namespace pelora {

/// She wears no saved outfit, is unknown to the pet status, and never leaves her place at the table.
class PlayerKitchenTutorial : public Player_Kitchen {
 public:
  void ChangeState(State state) override;
  void PlaySleepingAnimation() { object.Child(0).Require<Animator>().Play("Armature_stretch"); }

 protected:
  void Start() override;
};

/// On the general canvas.
class KitchenControllerTutorial : public Component {
 public:
  Ref<FeedingModeController> canvasController;
  Ref<PlayerKitchenTutorial> player;

  void LoadEntrance();
  void BackFromFeeding() { player->ChangeState(Player::State::IDLE); }

 protected:
  void Start() override;
};

class KitchenCanvasControllerTutorial : public FeedingModeController {
 protected:
  void OnLeaveFeeding() override { generalCanvas->Require<KitchenControllerTutorial>().BackFromFeeding(); }
};

/// A hunger bar that the first meal fills.
class PlayerStatusFeedingTutorial : public Component {
 public:
  Ref<Image> slider;

  void Eat();
  void UpdateBar();

 private:
  int counter = 0;
};

/// Only the last food's card answers, and after that meal the kitchen comes back by itself.
class FeedingControllerTutorial : public FoodPanel {
 public:
  Ref<FeedingModeController> canvasController;
  Ref<Image> firstHand;
  Ref<PlayerStatusFeedingTutorial> playerStatusFeeding;

  void Init() override;

 protected:
  void OnCardTapped(int cardIndex) override;
  Routine FinishMeal() override;
};

class PlayerStatusKitchenTutorial : public TutorialThoughts {
 public:
  Ref<PlayerKitchenTutorial> playerTutorial;

 protected:
  bool IsThinking() const override { return bool(playerTutorial); }
  void OnThought() override { playerTutorial->PlaySleepingAnimation(); }
};

}  // namespace pelora
