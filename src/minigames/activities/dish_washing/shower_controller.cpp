/*
 * Runs a `Hose` straight from the input: a press that reaches a collider grabs it and starts the
 * water, dragging bends it, and a release lets it swing.
 */
#include "minigames/activities/dish_washing/shower_controller.h"

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"

namespace pelora {

void ShowerController::Start() {
  hose.maxDisplacementInPixels = 0.8f * Screen::Size().x;
  hose.UpdateShowerConstraints();
}

void ShowerController::Update() {
  auto& water = hose.head->Require<ParticleSystem>();
  if (Input::Pressed() && HasShowerCollision(Input::Position())) {
    hose.Grab(Input::Position());
    water.Play();
  }
  if (Input::Held() && hose.IsHeld()) {
    EngineLog::Info("ONPRESS");
    hose.DragTo(Input::Position());
  }
  if (Input::Released()) {
    water.Stop();
    hose.LetGo();
  }
  if (hose.IsFree()) EngineLog::Info("ISFREE");
  // Does nothing while the hose is held or at rest.
  hose.Swing();
}

}  // namespace pelora
