// The live picture, the switch between cameras, and the still.
#include <utility>

#include "engine/application.h"
#include "frame/audio_manager.h"
#include "frame/log_manager.h"
#include "minigames/activities/photo/camera_controller.h"
#include "services/crash_log.h"
#include "services/permissions.h"

namespace pelora {

void CameraController::InitCam() {
  hasCameraPermission = Permissions::IsGranted(Permissions::kCamera);
  CrashLog::Log(fmt::format("HasCameraPermission: {}", hasCameraPermission));
  if (!hasCameraPermission) return;
  CrashLog::Log("Camera Initialization");
  Guard("InitCam", [this] { CameraInitialization(); });
  LogManager::Log("Camera Initialized");
}

void CameraController::CameraInitialization() {
  if (!hasCameraPermission) return LogManager::Log("User has no permission", LogType::ERROR);
  if (initialized) {
    CrashLog::Log("Camera has been initialized previously");
    // The known cameras, the chosen one and the picture's turn are all kept; only the texture is
    // made again.
    return MakeTexture();
  }
  CrashLog::Log("Looking for cam devices");
  const std::vector<CameraDevice> devices = GetPlatform().cameras->List();
  if (devices.empty()) return LogManager::Log("Device has not cameras", LogType::ERROR);
  CrashLog::Log(fmt::format("Camera devices found: {}", devices.size()));
  for (const CameraDevice& device : devices) {
    // The first camera listed for each side is kept, so a device with three back cameras uses the
    // first of them.
    cameraNames.try_emplace(device.frontFacing ? CameraID::FRONT : CameraID::BACK, device);
  }
  const bool front = cameraNames.contains(CameraID::FRONT);
  CrashLog::Log(front ? "Assing front camera" : "Assing Back camera");
  UseCamera(front ? CameraID::FRONT : CameraID::BACK);
  // Set only after UseCamera, since ApplyBackTransforms reads this flag to tell the first opening
  // from a later switch.
  initialized = true;
  // Counts devices, not sides. Two back cameras leave this false, which is why HasBothCameras also
  // checks that the map holds two entries.
  isOnlyOneCam = devices.size() == 1;
}

void CameraController::UseCamera(CameraID camera) {
  cameraAssigned = camera;
  MakeTexture();
  camera == CameraID::FRONT ? ApplyFrontTransforms() : ApplyBackTransforms();
}

void CameraController::MakeTexture() {
  // The old texture is paused and dropped before the next camera is opened.
  DestroyTexture();
  webCamTexture =
      object.AddChild("LiveTexture").Add<LiveTexture>(cameraNames.at(cameraAssigned), Screen::Size());
  try {
    webCamTexture->Play();
  } catch (const std::runtime_error& error) {
    CrashLog::Log(error.what());
    // The booth opens the camera as it starts and again as the child comes to take a picture: one line says
    // it.
    if (std::exchange(lastOpenFailure, error.what()) != error.what()) {
      EngineLog::Warning("The camera cannot be opened: {}", error.what());
    }
    // A camera that does not open is not an error for the callers: webCamTexture ends up null,
    // HasCamera turns false, and UseCamera still sets the picture's turn.
    return DestroyTexture();
  }
  webCamTexture->onFailed.Add(*this, [this] { DestroyTexture(); });
  camImagen->sprite = webCamTexture->GetSprite();
  onCameraChanged();
}

void CameraController::DestroyTexture() {
  if (!webCamTexture) return;
  webCamTexture->Pause();
  // The reference is cleared before the event goes out, so listeners that ask HasCamera already
  // get false.
  std::exchange(webCamTexture, nullptr)->object.Destroy();
  onCameraChanged();
}

void CameraController::ApplyFrontTransforms() {
  const CameraDevice& device = cameraNames.at(CameraID::FRONT);
  camImagen->object.Turned(device.rotationAngle == 90 ? -90 : 90);
  camImagen->object.localScale = {device.verticallyMirrored ? -1 : 1, -1, 1};
  FitCamImage();
}

void CameraController::ApplyBackTransforms() {
  const CameraDevice& device = cameraNames.at(CameraID::BACK);
  // False while the first camera is being opened: the picture then takes the turn it had in the
  // scene, saved by Start. Only after a switch can a camera reporting 90 lead to -90.
  const bool switched = initialized;
  if (switched) EngineLog::Info("Mirrored: {}", device.verticallyMirrored);
  camImagen->object.Turned(switched && device.rotationAngle == 90 ? -90 : frontTextureRotation);
  camImagen->object.localScale = {1, device.verticallyMirrored ? -1 : 1, 1};
}

void CameraController::FitCamImage() {
  const Vec2 room = camImagen->object.Parent()->Size();
  // The largest whole-numbered square that fits the parent: a room of 810.6 by 900 gives 810.
  camImagen->object.Sized(Vec2(std::trunc(std::min(room.x, room.y))));
}

void CameraController::SwitchCam() {
  AudioManager::PlaySound(SoundID::UI_CLICK);
  CrashLog::Log("Switching camera");
  if (cameraNames.empty()) return LogManager::Log("CameraNames is null", LogType::ERROR);
  if (!HasBothCameras() || !isTakePhotoAllowed) return;
  // Also blocks TakePhoto, which checks the same flag. UnlockSwitch clears the lock after half a
  // second, whether or not the new camera opened.
  isTakePhotoAllowed = false;
  Guard("SwitchCam",
        [this] { UseCamera(cameraAssigned == CameraID::BACK ? CameraID::FRONT : CameraID::BACK); });
  StartRoutine(UnlockSwitch());
}

Routine CameraController::UnlockSwitch() {
  CrashLog::Log("Wait to enable switch cam button again");
  co_await Seconds(0.5f);
  isTakePhotoAllowed = true;
}

void CameraController::TakePhoto() {
  // A camera takes a moment to wake, and until then the still would be blank.
  if (!webCamTexture || !isTakePhotoAllowed || webCamTexture->Pixels().IsEmpty()) return;
  // If the picture is already paused, no second still is made and the press only moves on to the
  // frames.
  if (webCamTexture->IsPlaying()) {
    AudioManager::PlaySound(SoundID::TAKE_PHOTO);
    // Paused before its pixels are copied, so the still comes from a picture that has stopped. The
    // copy then replaces the live sprite on screen.
    webCamTexture->Pause();
    camImagen->sprite = photoCapturedTexture = MakeSprite(webCamTexture->Pixels(), "still");
    onShutter();
  }
  SetPhotoProccessState(PhotoProccessState::FRAME);
}

}  // namespace pelora
