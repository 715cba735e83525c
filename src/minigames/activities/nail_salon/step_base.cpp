/*
 * Turns the finger's movement into strokes of polish on the chosen nail. Each frame CustomUpdate
 * compares the last point with the new one: depending on which lies inside the painting rectangle,
 * it paints between them, or first trims the stroke to the nail's edge through EnterNail,
 * LeaveNail or CrossNail. These end in Paint, which draws and raises onPaint. On arrival from the
 * selection, input waits until the hand has finished moving.
 */
#include "minigames/activities/nail_salon/step_base.h"

#include "engine/input/input.h"
#include "minigames/activities/nail_salon/nail_saloon_controller.h"

namespace pelora {
namespace {

/// In texels.
constexpr float kBrushSize = 30;
/// How far an entering finger's ray is set back, so that it surely begins outside the nail.
constexpr float kRunUp = 10;

}  // namespace

void Step_Base::Init(NailSaloonController& controller) {
  Step::Init(controller);
  cam = Camera::Main();
  LeadBackTo(NailStep::SELECTION);
  textureUsedForPainting = nailPolishes.at(kOpeningPolish).drawTexture;
  for (NailPolish& polish : nailPolishes)
    polish.AddListener(*this, [this, &polish] { Pick(polish.drawTexture); });
}

void Step_Base::Pick(TexturePtr polish) {
  textureUsedForPainting = std::move(polish);
  nail->SetBrushTexture(textureUsedForPainting);
}

void Step_Base::Enter(const Step& previous) {
  nail->SetBrushTexture(textureUsedForPainting);
  // The tap that left this step was pressed here and released elsewhere.
  hasPreviousPos = false;
  // Coming from an earlier step the hand must first move in; coming back from a later one starts
  // no move and leaves input as it was.
  if (previous.nailStep < nailStep) StartRoutine(MoveCameraToNailPos());
  ChangeDownbar_Enter(*downBar, 1);
  nail->EnableBaseCollider();
}

void Step_Base::Exit() { ChangeDownbar_Exit(*downBar, 1); }

Routine Step_Base::MoveCameraToNailPos() {
  inputAllowed = false;
  Hand& hand = *nailSaloonController->hand;
  hand.MoveToNailView(*nail);
  co_await While([&] { return hand.CorutineIsRunning(); });
  inputAllowed = true;
}

void Step_Base::CustomUpdate() {
  if (!inputAllowed) return;
  if (!Input::Held()) {
    hasPreviousPos = false;
    return;
  }
  // The nail's depth from the camera puts the point on the nail's own plane.
  screenPos = cam->ScreenToWorldPoint({Input::Position(), cam->object.ToLocal(nail->object.Position()).z});
  const Rect rect = nail->PaintingRect();
  const glm::bvec2 within = glm::greaterThan(screenPos, rect.min) && glm::lessThan(screenPos, rect.max);
  const bool inside = glm::all(within);

  if (hasPreviousPos && inside) {
    previousIsOut ? EnterNail() : Paint(false);
  } else if (hasPreviousPos) {
    previousIsOut ? CrossNail() : LeaveNail(!within.x);
  }
  hasPreviousPos = true;
  previousIsOut = !inside;
  // After LeaveNail has found an edge this is the edge, not the finger, so EnterNail must set its
  // ray back to begin outside.
  previousPos = screenPos;
}

void Step_Base::EnterNail() {
  // Equal points have no direction to normalise.
  if (previousPos == screenPos) return;
  // Going from (0, 0) to (3, 4), the start moves back to (-6, -8).
  previousPos += kRunUp * glm::normalize(previousPos - screenPos);
  previousPos = nail->FindEdge(previousPos, screenPos - previousPos).value_or(previousPos);
  Paint(false);
}

void Step_Base::LeaveNail(bool sideways) {
  EngineLog::Info("Caso: Acaba de salir {}", sideways ? "HOR" : "VER");
  const auto exit = nail->FindEdge(screenPos, previousPos - screenPos);
  if (!exit) return;
  EngineLog::Info("There was a hit");
  screenPos = *exit;
  // No next stroke begins at the edge to cover the last disc, hence `true`.
  Paint(true);
}

void Step_Base::CrossNail() {
  const Vec2 travel = screenPos - previousPos;
  // Casting from both ends finds both edges of a nail crossed within one frame.
  const auto entry = nail->FindEdge(previousPos, travel);
  const auto exit = nail->FindEdge(screenPos, -travel);
  if (!entry || !exit) return;
  EngineLog::Info("There was a hit");
  previousPos = *entry;
  screenPos = *exit;
  Paint(true);
}

void Step_Base::Paint(bool applyInLimit) {
  if (nail->DrawLine(screenPos, previousPos, applyInLimit, kBrushSize)) onPaint(screenPos);
}

}  // namespace pelora
