// The first thing a new player does: knock on the door, meet Pelora, and tap her hunger icon.
#pragma once

#include "engine/animation/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pet/player.h"
#include "rooms/tutorial_thoughts.h"

namespace pelora {

class PlayerStatusTutorial;

/// None of her behaviour states ever runs here.
class PlayerTutorial : public Player {
 public:
  /// Enabled for the length of the greeting.
  Ref<TimelinePlayer> timelineDirector;
  Ref<Object> cameraOriginalPos, cameraEndPositions;
  /// Her model.
  Ref<Object> pelora;
  Ref<Animator> anim, doorAnimator;
  Ref<Image> handImage;
  Ref<PlayerStatusTutorial> playerStatus;
  bool doorKnocked = false;

  void PlayHungryAnimation();

 protected:
  void Start() override;
  void Update() override;

 private:
  Routine Knock();
  Routine Greet();

  Ref<Camera> cam;
};

/// The tutorial's own status bar, apart from the real `PlayerStatus`.
class PlayerStatusTutorial : public TutorialThoughts {
 public:
  Ref<Text> levelText;
  Ref<Image> hungerImage, experienceBackground;
  Ref<Button> levelButton;
  /// Carries a disabled `HintPulse`.
  Ref<Image> hand;
  Ref<PlayerTutorial> playerTutorial;

  /// Turns the level badge into the hunger icon, and points at it.
  void BlockForHunger() { StartRoutine(ShowHunger()); }
  void LoadKitchen();

 protected:
  void Awake() override { levelButton->interactable = false; }
  bool IsThinking() const override;
  void OnThought() override { playerTutorial->PlayHungryAnimation(); }

 private:
  Routine ShowHunger();
};

}  // namespace pelora
