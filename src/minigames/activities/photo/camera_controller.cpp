// The start, the way out and the size of the frame.
#include "minigames/activities/photo/camera_controller.h"

#include "engine/application.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/scene_manager.h"
#include "services/crash_log.h"

namespace pelora {

void CameraController::Start() {
  // Brings the angle into 0 to 360, so -90 is kept as 270. It must be read before InitCam, which
  // may turn the picture for the front camera.
  frontTextureRotation = std::fmod(EulerAngles(camImagen->object.localRotation).z + 360, 360.0f);
  InitCam();
  Input::SetMultiTouch(true);
  CustomInputManager::inputAllowed = true;
  // Needed before the TAKE state is set, because that writes the frame's sprite.
  frameImage = frame->Require<Image>();
  SetPhotoProccessState(PhotoProccessState::TAKE);
  CrashLog::Log("Set Frame Size");
  SetFrameSize();
  CrashLog::Log("Set Money listeners");
  coins->SetMoneyListeners(starsText);
  AudioManager::PlayMusic(MusicID::ACTIVITY);
  CrashLog::Log("Start func completed");
}

void CameraController::LateUpdate() {
  // SetFrameSize records the size it fitted, so this runs once per change of the canvas and not
  // every frame.
  if (object.Size() != fittedSize) SetFrameSize();
}

void CameraController::SetFrameSize() {
  fittedSize = object.Size();
  // A 1080 by 2400 screen has a ratio of 2.22 and gives the frame 0.9 of its width; a 768 by 1024
  // one has 1.33 and gives 0.7. Dividing by the scale factor turns pixels into canvas units.
  const float share = Screen::Height() / Screen::Width() > 1.7f ? 0.9f : 0.7f;
  frame->Sized(Screen::Size() * Vec2(share, 1) / canvas->ScaleFactor());
  bigFrame->Scaled(GetScaleByAspect());
  bounds = mainCam->ViewSize() / 2.0f;
  onFrameSized();
  FitCamImage();
}

float CameraController::GetScaleByAspect() {
  struct Aspect {
    float ratio, scale;
  };
  // In the order of `AspectRatio`; the first of two that are as near wins.
  static constexpr Aspect kAspects[] = {{1.7777778f, 0.99f}, {2.1111112f, 0.90f}, {1.8f, 0.98f},
                                        {1.6f, 0.95f},       {2.2222223f, 0.93f}, {2.3333333f, 0.91f},
                                        {0.75f, 1.0f}};
  const float ratio = Screen::Height() / Screen::Width();
  // A ratio of 2.0 is 0.11 from 2.11 and 0.2 from 1.8, so it takes the scale 0.90.
  return std::ranges::min(kAspects, {}, [&](Aspect aspect) { return std::abs(aspect.ratio - ratio); }).scale;
}

void CameraController::Exit() {
  // A transition would drop the load, and nothing would open the gate again.
  if (!CustomInputManager::inputAllowed || SceneManager::IsTransitionRunning()) return;
  AudioManager::StopMusic();
  CrashLog::Log("Exit Photo Scene");
  CustomInputManager::inputAllowed = false;
  Input::SetMultiTouch(false);
  StopAllRoutines();
  SceneManager::LoadScene("Entrance", TransitionType::BETWEEN_ROOMS);
}

}  // namespace pelora
