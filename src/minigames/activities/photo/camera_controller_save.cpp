// From the screen to a JPEG in the album.
#include "engine/application.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/scene_manager.h"
#include "minigames/activities/photo/camera_controller.h"
#include "services/crash_log.h"
#include "services/gallery.h"
#include "services/time_text.h"

namespace pelora {
namespace {

constexpr int kJpegQuality = 75;

// Any answer other than Granted counts as a refusal.
bool AskForPermission() {
  EngineLog::Info("Gallery permission: {}", NameOf(*Gallery::writePermission));
  EngineLog::Info("Requesting permission");
  CrashLog::Log("Requesting the gallery permission");
  const GalleryPermission answer = Gallery::RequestWritePermission();
  CrashLog::Log(fmt::format("Request permission result: {}", NameOf(answer)));
  return answer == GalleryPermission::Granted;
}

}  // namespace

// Settles the permission before closing the input gate, so a refusal leaves the booth usable. Once
// closed, the gate is opened again by startOver at the end of SaveRoutine, or right here if the
// routine could not be started.
void CameraController::SavePhoto() {
  if (!CustomInputManager::inputAllowed) return;
  if (*Gallery::writePermission == GalleryPermission::Granted) {
    EngineLog::Info("Saving to Gallery");
  } else if (!AskForPermission()) {
    return;
  }
  CustomInputManager::inputAllowed = false;
  if (!Guard("SaveToGalleryButton", [this] { SaveToGalleryButton(); }))
    CustomInputManager::inputAllowed = true;
}

void CameraController::SaveToGalleryButton() {
  AudioManager::PlaySound(SoundID::UI_CLICK);
  CrashLog::Log("Save to gallery pressed");
  StartRoutine(SaveRoutine());
}

Routine CameraController::SaveRoutine() {
  co_await EndOfFrame();
  bool saved = false;
  // Hidden only around the capture. The guard keeps a failure inside, so the hints come back in
  // either case.
  overPhoto->SetActive(false);
  // Whatever goes wrong, the transition must run: it opens the gate again.
  Guard("CapturePhoto", [&] { saved = CapturePhoto(); });
  overPhoto->SetActive(true);
  savedTextInfo->SetActive(false);
  // Sent only when the gallery has taken the photo; the transition below runs regardless and leads
  // back to the start.
  if (saved) onSaved();

  EngineLog::Info("Is going to reproduce RunTransition");
  const auto startOver = [this] {
    EngineLog::Info("success");
    CustomInputManager::inputAllowed = true;
    // Entering TAKE also replaces the paused texture with a new live one.
    SetPhotoProccessState(PhotoProccessState::TAKE);
  };
  SceneManager::SetSprite("Photo");
  SceneManager::RunTransition(TransitionType::MINIGAMES, {*this, startOver});
}

bool CameraController::CapturePhoto() {
  CrashLog::Log("Taking ScreenShot");
  const Bitmap capture = Screen::Capture();
  CrashLog::Log("Cutting up screenshot");
  // The layout is measured in canvas units and the capture in pixels; the scale factor leads from
  // one to the other.
  const auto pixels = [this](float units) { return int(std::lrint(units * canvas->ScaleFactor())); };
  // Half the space the frame leaves free on each axis. With a canvas of 1080 by 2400, a frame of
  // 972 by 2400 at local y 0 and a scale factor of 1, the margin is (54, 0) and the photo is the
  // 972 square at x 54, y 0.
  const Vec2 margin = (canvas->object.Size() - frame->Size()) / 2.0f;
  // Capping the side at the capture's own size keeps the upper limits of the two clamps below from
  // going under zero, so the square lies within the capture even when rounding would push it out.
  const int side = std::min({pixels(frame->Size().x), capture.width, capture.height});
  const int x = std::clamp(pixels(margin.x), 0, capture.width - side);
  const int y = std::clamp(pixels(margin.y + frame->localPosition.y), 0, capture.height - side);
  EngineLog::Info("x: {0}\ny: {1} \nwidth: {2} \nheight: {3}\ntotal width: {4}\ntotal height: {5}", x, y,
                  side, side, capture.width, capture.height);

  CrashLog::Log("Encoding to JPG");
  const std::string jpeg =
      GetPlatform().images->EncodeJpeg(capture.Cropped({x, y}, Int2(side)), kJpegQuality);
  if (!SavingPhotoToGallery(jpeg)) return false;
  EngineLog::Info("Image Saved");
  return true;
}

// Reads the permission afresh and writes nothing unless it is Granted. The result is false both
// for that case and when the gallery returns no path, and SaveRoutine then skips onSaved.
bool CameraController::SavingPhotoToGallery(std::string_view jpeg) {
  const GalleryPermission permission = Gallery::writePermission;
  CrashLog::Log(fmt::format("Gallery permission: {}", NameOf(permission)));
  if (permission == GalleryPermission::Denied)
    EngineLog::Info("The photo cannot be saved: permission denied");
  if (permission != GalleryPermission::Granted) return false;

  const std::string name = FormatTime(Application::Now(), "MirritPhoto_{}{}{}{}{}{}.jpg");
  EngineLog::Info("Saving photo: {}", name);
  CrashLog::Log("Saving Photo");
  const auto path = Gallery::SaveImage(jpeg, "MirritGallery", name);
  EngineLog::Info("Saving state: {}, path: {}", path.has_value(), path.value_or("").string());
  CrashLog::Log(path ? "Success saving image" : "Failure saving image");
  return path.has_value();
}

}  // namespace pelora
