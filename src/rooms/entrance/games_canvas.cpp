/*
 * Opens and closes the games menu and loads what is chosen there. The banner is hidden while the
 * menu is open, at once or as soon as it loads, and the listener for that is dropped on closing or
 * on loading a scene. The photo booth may first need a permission, in which case it is loaded when
 * the app gets its focus back.
 */
#include "rooms/entrance/games_canvas.h"

#include "frame/ads_manager.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/translator.h"
#include "services/permissions.h"

namespace pelora {

void GamesCanvas::Start() { Translator::GetTraduction(title, TraductionID::GAMES); }

void GamesCanvas::OpenGames() {
  if (SaveManager::playerIsSleeping) return;
  AudioManager::PlaySound(SoundID::UI_CLICK);
  object.Child(0).SetActive(true);
  canvasController->CloseGeneralCanvasUI();
  if (AdsManager::BannerIsLoaded()) {
    AdsManager::HideBanner();
  } else {
    AdsManager::AddBannerLoadListener(*this, AdsManager::HideBanner);
  }
}

void GamesCanvas::CloseGames() {
  AudioManager::PlaySound(SoundID::UI_BACK);
  object.Child(0).SetActive(false);
  canvasController->OpenGeneralCanvasUI();
  // Must go before the banner is shown, or a banner that loads late would be hidden with the menu
  // already closed.
  AdsManager::RemoveBannerLoadListener(*this);
  AdsManager::ShowBanner();
}

void GamesCanvas::Open(std::string scene, TransitionType transition, RunStatic<bool>* intent) {
  if (SaveManager::playerIsSleeping) return;
  // Only for a load that was accepted: a stray second tap must not decide a later visit to that room.
  if (Load(std::move(scene), transition) && intent) *intent = true;
}

void GamesCanvas::OpenCamera() {
  if (!CustomInputManager::inputAllowed) return;
  if (Permissions::IsGranted(Permissions::kCamera)) return LoadPhotoBooth();
  cameraPermissionRequested = true;
  Permissions::Request(Permissions::kCamera);
}

void GamesCanvas::OnFocus(bool focused) {
  // Losing focus leaves the request noted; the first return of focus uses it up, whether or not
  // the permission was given.
  if (!focused || !std::exchange(cameraPermissionRequested, false)) return;
  if (Permissions::IsGranted(Permissions::kCamera)) LoadPhotoBooth();
}

void GamesCanvas::LoadPhotoBooth() {
  AudioManager::PlaySound(SoundID::UI_CLICK);
  Load("Photo", MINIGAMES);
}

bool GamesCanvas::Load(std::string scene, TransitionType transition) {
  AdsManager::RemoveBannerLoadListener(*this);
  return SceneManager::LoadScene(std::move(scene), transition);
}

}  // namespace pelora
