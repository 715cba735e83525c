/*
 * Moves the hand between its resting place and the close-ups of its nails, and steps through skins
 * and nail shapes. Start records the resting place, which both moves rely on.
 */
#include "minigames/activities/nail_salon/hand.h"

#include "engine/input/input.h"
#include "frame/custom_tween.h"
#include "minigames/activities/nail_salon/step.h"

namespace pelora {

void Hand::Start() {
  originalPos = object.Position();
  originalRot = object.Rotation();
}

void Hand::Update() {
  for (int i = 0; i < int(nails.size()); ++i) {
    if (Input::KeyPressed(std::to_string(i + 1))) MoveToNailViewByIndex(i);
  }
  if (Input::KeyPressed("Space")) BackToHandView();
}

void Hand::Move(RoutineCallback<float> place) {
  if (!CorutineIsRunning())
    move = StartRoutine(CustomTween::Play(Step::timeOfDownbarTransition, std::move(place)));
}

void Hand::MoveToNailView(Nail& nail) {
  // The path begins at the resting place, so the hand should be there when this is called.
  Move([this, &nail](float t) {
    object.SetPosition(Lerp(originalPos, nail.nailView->Position(), t));
    object.SetRotation(Lerp(originalRot, nail.nailView->Rotation(), t));
  });
}

void Hand::BackToHandView() {
  // Captures where the hand is now, so the way back starts from any close-up.
  Move([this, position = object.Position(), rotation = object.Rotation()](float t) {
    object.SetPosition(Lerp(position, originalPos, t));
    object.SetRotation(Lerp(rotation, originalRot, t));
  });
}

void Hand::ChangeSkin() {
  // Wraps round: three skins give 0, 1, 2, 0. The list must not be empty, as the remainder by zero
  // is undefined.
  skinIndex = (skinIndex + 1) % skinTextures.size();
  handRenderer->sprite = skinTextures[skinIndex];
}

void Hand::ChangeNails() {
  nailIndex = (nailIndex + 1) % nailTexture.size();
  for (const Ref<Nail>& nail : nails) nail->ChangeNail(nailTexture[nailIndex]);
}

void Hand::PlayTutoParticleSystem() {
  for (const Ref<Nail>& nail : nails) nail->PlayTutoparticleSystem();
}

}  // namespace pelora
