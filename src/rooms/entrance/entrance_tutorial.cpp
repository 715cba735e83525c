/*
 * Runs the first meeting from a tap on the door to the way into the kitchen. The tap starts two
 * routines side by side, the knock and the greeting; the greeting plays the timeline while the
 * camera moves, then hands over to the status bar, which shows the hunger icon and lets its badge
 * be tapped.
 */
#include "rooms/entrance/entrance_tutorial.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "frame/analytics_manager.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/custom_tween.h"
#include "frame/save_manager.h"
#include "frame/scene_manager.h"
#include "rooms/camera_aspect_ratio.h"
#include "rooms/hint_pulse.h"

namespace pelora {

void PlayerTutorial::Start() {
  InitStates();
  cam = Camera::Main();
  pelora->SetActive(false);
  doorAnimator->SetEnabled(false);
  timelineDirector->SetEnabled(false);
  // LoadKitchen does nothing while this is false.
  CustomInputManager::inputAllowed = true;
}

void PlayerTutorial::Update() {
  // The flag lets only the first knock through, so the routines cannot start twice.
  if (doorKnocked || !Input::Pressed()) return;
  const auto hit = Physics::Raycast(cam->ScreenPointToRay(Input::Position()));
  if (!hit || hit->collider->object.tag != "Door") return;
  doorKnocked = true;
  handImage->object.SetActive(false);
  StartRoutine(Knock());
  StartRoutine(Greet());
}

Routine PlayerTutorial::Knock() {
  doorAnimator->SetEnabled(true);
  doorAnimator->Play("Door_Knock");
  AudioManager::PlaySound(SoundID::KNOCK);
  co_await Seconds(0.25f);
  AudioManager::PlaySound(SoundID::KNOCK);
}

Routine PlayerTutorial::Greet() {
  co_await Seconds(1.5f);
  timelineDirector->SetEnabled(true);
  timelineDirector->Play();
  pelora->SetActive(true);
  co_await CustomTween::Play(
      2, [this](float t) { PlaceBetween(cam->object, *cameraOriginalPos, *cameraEndPositions, t); });
  // The camera's 2 seconds run alongside the timeline; this waits for whatever is left of it.
  co_await While([this] { return timelineDirector->IsPlaying(); });
  // IsThinking is false for as long as the director is enabled.
  timelineDirector->SetEnabled(false);
  playerStatus->BlockForHunger();
}

void PlayerTutorial::PlayHungryAnimation() {
  AudioManager::PlaySound(SoundID::ACTION_CALL_HUNGRY);
  anim->Play("Armature_attention call-hungry");
}

Routine PlayerStatusTutorial::ShowHunger() {
  hungerImage->object.SetActive(true);
  co_await CustomTween::Play(0.5f, [this](float t) {
    // The two swap by scale: at t = 0.25 the icon is at a quarter of its size and the text at
    // three quarters.
    hungerImage->object.Scaled(t);
    levelText->object.Scaled(1 - t);
    experienceBackground->color = Lerp(kWhite, Color::Hex(0xa999ff), t);
  });
  AudioManager::PlaySound(SoundID::UI_EXPERIENCEBAR_BLOCK);
  levelText->object.SetActive(false);
  // Comes before the hand's fade, so a quick child need not wait for the hint.
  levelButton->interactable = true;

  hand->object.SetActive(true);
  co_await CustomTween::Play(1, [this](float t) { hand->color = kWhite.WithAlpha(t); });
  // The pulse starts only when the fade is over.
  hand->object.Require<HintPulse>().SetEnabled(true);
}

void PlayerStatusTutorial::LoadKitchen() {
  if (!CustomInputManager::inputAllowed) return;
  AnalyticsManager::SendFTUE("HUNGER_ICON_TOUCHED");
  SaveManager::playerTouchedEatingActivity = true;
  SceneManager::LoadScene("KitchenTutorial");
}

bool PlayerStatusTutorial::IsThinking() const {
  // The link may still be empty, as it is set after this component has been added.
  return playerTutorial && playerTutorial->doorKnocked && !playerTutorial->timelineDirector->IsEnabled();
}

}  // namespace pelora
