#include "rooms/kitchen/kitchen_canvas_controller.h"

#include "frame/analytics_manager.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/custom_tween.h"
#include "frame/scene_manager.h"
#include "rooms/kitchen/kitchen_controller.h"

namespace pelora {
namespace {

constexpr float kZoomSeconds = 0.5f, kFeedingHeight = 45, kFeedingFieldOfView = 25;
constexpr std::string_view kFeedingAnimator = "feedingCanvasAnimatorController";

}  // namespace

void FeedingModeController::Awake() { feedingCanvas->Require<FoodPanel>().Init(); }

void FeedingModeController::Start() {
  cameraInitPos = MainCamera().object.Position();
  cameraInitFov = MainCamera().fieldOfView;
}

void FeedingModeController::GoToFeedingMode() {
  if (!CustomInputManager::inputAllowed) return;
  CustomInputManager::inputAllowed = false;
  generalCanvas->SetActive(false);
  feedingCanvas->SetActive(true);
  feedingCanvas->Require<FoodPanel>().OpenFeedingController();
  OpenFeedingCanvasUI();
  AudioManager::PlaySound(SoundID::UI_ZOOM_IN);
  StartRoutine(AllowInputOnceOpen(feedingCanvas));
  OnEnterFeeding();
}

void FeedingModeController::GoToGeneralModeFromFeeding() {
  if (!CustomInputManager::inputAllowed) return;
  CustomInputManager::inputAllowed = false;
  OnLeaveFeeding();
  generalCanvas->SetActive(true);
  feedingCanvas->SetActive(false);
  OpenGeneralCanvasUI();
  StartRoutine(ZoomOutCam());
  AudioManager::PlaySound(SoundID::UI_ZOOM_OUT);
  StartRoutine(AllowInputOnceOpen(generalCanvas));
}

Routine FeedingModeController::AllowInputOnceOpen(Ref<Object> canvas) {
  co_await While([&] { return canvas->IsActive() && canvas->Require<Animator>().NormalizedTime() < 0.98f; });
  // Pelora opens the gate as soon as she waits again, so a way out may have been taken while the canvas slid
  // in: the gate is then the next scene's to open.
  if (canvas->IsActive() && !SceneManager::IsLeavingScene()) CustomInputManager::inputAllowed = true;
}

Routine FeedingModeController::ZoomInCam() {
  // When the scene opens in feeding mode, the start pose may not have been recorded yet.
  co_await NextFrame();
  co_await CustomTween::Play(kZoomSeconds, [this](float t) {
    MainCamera().object.SetPosition(
        {cameraInitPos.x, Lerp(cameraInitPos.y, kFeedingHeight, t), cameraInitPos.z});
    MainCamera().fieldOfView = Lerp(cameraInitFov, kFeedingFieldOfView, t);
  });
}

Routine FeedingModeController::ZoomOutCam() {
  const Vec3 position = MainCamera().object.Position();
  const float fieldOfView = MainCamera().fieldOfView;
  co_await CustomTween::Play(kZoomSeconds, [&](float t) {
    MainCamera().object.SetPosition(Lerp(position, cameraInitPos, t));
    cameraAspectRatio->ChangeToNewFOVFromOther(t, fieldOfView);
  });
}

void FeedingModeController::OpenFeedingCanvasUI() {
  PlayOn(*feedingCanvas, "feedingCanvasAnimation_Open", kFeedingAnimator);
}

void FeedingModeController::CloseFeedingCanvasUI() {
  PlayOn(*feedingCanvas, "feedingCanvasAnimation_Close", kFeedingAnimator);
}

void KitchenCanvasController::Awake() {
  // The feeding part leaves the room's own waking to the kitchen, and its tutorial does without it.
  RoomCanvasController::Awake();  // NOLINT(bugprone-parent-virtual-call)
  FeedingModeController::Awake();
}

void KitchenCanvasController::OnEnterDecoration() {
  generalCanvas->Require<KitchenController>().GoToDecoratorMode();
}

void KitchenCanvasController::OnEnterFeeding() { AnalyticsManager::SendEnterActivity("ENTER_IN_FEEDING"); }

void KitchenCanvasController::OnLeaveFeeding() {
  generalCanvas->Require<KitchenController>().BackFromFeeding();
  AnalyticsManager::SendEnterActivity("ENTER_IN_KITCHEN");
}

}  // namespace pelora
