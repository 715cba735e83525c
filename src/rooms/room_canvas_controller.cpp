/*
 * Moves a room between its general and its decoration canvas. Either way in is refused while the
 * input gate is closed; otherwise it closes the gate and starts a routine that glides the camera,
 * swaps the canvases and opens the gate again, so the two glides cannot overlap. The
 * OnEnterDecoration and OnLeaveDecoration hooks run before the camera moves.
 */
#include "rooms/room_canvas_controller.h"

#include "engine/animation/animator.h"
#include "frame/analytics_manager.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/custom_tween.h"
#include "frame/log_manager.h"
#include "frame/save_manager.h"
#include "rooms/room_decorator.h"

namespace pelora {
namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr std::string_view kGeneralAnimator = "generalCanvasAmimatorController";
constexpr std::string_view kDecorationAnimator = "decorationCanvasAnimatorController";

}  // namespace

// Needs a RoomDecorator on the decoration canvas. A room whose override skips this version has to
// open the gate in another way.
void RoomCanvasController::Awake() {
  decorationCanvas->Require<RoomDecorator>().LoadConfiguration();
  CustomInputManager::inputAllowed = true;
}

void RoomCanvasController::GoToDecorationMode() {
  if (!CustomInputManager::inputAllowed) return;
  AudioManager::PlaySound(SoundID::UI_ZOOM_IN);
  AudioManager::PlayMusic(MusicID::ACTIVITY);
  // Closed before the routine starts, so a second tap during the glide is ignored.
  CustomInputManager::inputAllowed = false;
  StartRoutine(GlideToDecoration());
  AnalyticsManager::SendEnterActivity(fmt::format("ENTER_IN_DECORATION_{}", info.activity));
}

Routine RoomCanvasController::GlideToDecoration() {
  pelora->SetActive(false);
  CloseGeneralCanvasUI();
  OnEnterDecoration();
  co_await CustomTween::Play(kGlideSeconds, [this](float t) {
    PlaceBetween(cameraAspectRatio->object, *originalCamTransform, *decorationCamTransform, t);
    cameraAspectRatio->ChangeToNormalFOV(t);
  });
  // The canvas stays active until here so that its closing animation can play during the glide.
  generalCanvas->SetActive(false);
  decorationCanvas->SetActive(true);
  OpenDecorationCanvasUI();
  CustomInputManager::inputAllowed = true;
}

void RoomCanvasController::GoToGeneralMode() {
  if (!CustomInputManager::inputAllowed) return;
  AudioManager::PlaySound(SoundID::UI_ZOOM_OUT);
  AudioManager::StopMusic();
  CustomInputManager::inputAllowed = false;
  decorationCanvas->Require<RoomDecorator>().Close();
  StartRoutine(GlideBack());
  AnalyticsManager::SendEnterActivity(fmt::format("ENTER_IN_{}", info.activity));
}

Routine RoomCanvasController::GlideBack() {
  // GlideToDecoration hid her in any case; if she is asleep she stays hidden.
  if (!SaveManager::playerIsSleeping) pelora->SetActive(true);
  CloseDecorationCanvasUI();
  OnLeaveDecoration();
  co_await CustomTween::Play(kGlideSeconds, [this](float t) {
    // The same two poses in reverse order: t = 0 is the decoration view and t = 1 the original
    // one.
    PlaceBetween(cameraAspectRatio->object, *decorationCamTransform, *originalCamTransform, t);
    cameraAspectRatio->ChangeToNewFOV(t);
  });
  decorationCanvas->SetActive(false);
  // Activated first, so that the opening animation starts on a canvas that is already active.
  generalCanvas->SetActive(true);
  OpenGeneralCanvasUI();
  CustomInputManager::inputAllowed = true;
}

// A canvas without an animator is logged and otherwise left as it is; animatorName serves only
// that message.
void RoomCanvasController::PlayOn(Object& canvas, std::string_view state, std::string_view animatorName) {
  if (auto* animator = canvas.Get<Animator>()) return animator->Play(state);
  LogManager::Log(fmt::format("{} is null", animatorName), LogType::ERROR);
}

void RoomCanvasController::ShowGeneralCanvas() {
  // The state's name depends on the room: "BedroomCanvasAnimation_Open" in the bedroom,
  // "GeneralCanvasAnimation_Open" in the other three.
  PlayOn(*generalCanvas, fmt::format("{}_Open", info.generalCanvasAnimation), kGeneralAnimator);
}

void RoomCanvasController::HideGeneralCanvas() {
  PlayOn(*generalCanvas, fmt::format("{}_Close", info.generalCanvasAnimation), kGeneralAnimator);
}

void RoomCanvasController::OpenDecorationCanvasUI() {
  PlayOn(*decorationCanvas, "DecorationCanvasAnimation_Open", kDecorationAnimator);
}

void RoomCanvasController::CloseDecorationCanvasUI() {
  PlayOn(*decorationCanvas, "DecorationCanvasAnimation_Close", kDecorationAnimator);
}

}  // namespace pelora
