#include "rooms/entrance/games_canvas.h"

#include "frame/ads_manager.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/save_manager.h"
#include "frame/translator.h"
#include "services/permissions.h"

namespace pelora {
namespace {

using enum TransitionType;

constexpr GamesCanvas::Entry kCamera{"OpenCamera", "Photo", MINIGAMES, "camera"};

}  // namespace

std::span<const GamesCanvas::Entry> GamesCanvas::Entries() {
  static constexpr Entry kEntries[] = {
      {"OpenCupCakes", "CupcakesShop", BETWEEN_ROOMS, "cupcakes"},
      {"OpenPomplu", "Minigame_Pomplu", MINIGAMES, "pomplu"},
      {"OpenSheep", "Minigame_Sheep", MINIGAMES, "sheep"},
      {"OpenDishWashing", "Minigame_Dishwashing", MINIGAMES, "dish"},
      {"OpenCakeFactory", "Minigame_CakeFactory", MINIGAMES, "cake"},
      {"OpenGardening", "Minigame_Watering", MINIGAMES, "watering"},
      {"OpenDressing", "Minigame_Dressing", MINIGAMES, "dress"},
      {"OpenTidyUp", "Minigame_TidyUp", BETWEEN_ROOMS, "tidy_up"},
      kCamera,
      {"OpenEating", "Kitchen", BETWEEN_ROOMS, "eat", &SaveManager::playerTouchedEatingActivity},
      {"OpenSleeping", "BedRoom", BETWEEN_ROOMS, "sleep", &SaveManager::playerTouchedSleepingActivity},
  };
  return kEntries;
}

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
  AdsManager::RemoveBannerLoadListener(*this);
  AdsManager::ShowBanner();
}

void GamesCanvas::Open(const Entry& entry) {
  if (entry.scene == kCamera.scene) return OpenCamera();
  if (!SaveManager::playerIsSleeping) Load(entry);
}

void GamesCanvas::OpenCamera() {
  if (!CustomInputManager::inputAllowed) return;
  if (Permissions::IsGranted(Permissions::kCamera)) return LoadPhotoBooth();
  cameraPermissionRequested = true;
  Permissions::Request(Permissions::kCamera);
}

void GamesCanvas::OnFocus(bool focused) {
  if (!focused || !std::exchange(cameraPermissionRequested, false)) return;
  if (Permissions::IsGranted(Permissions::kCamera)) LoadPhotoBooth();
}

void GamesCanvas::LoadPhotoBooth() {
  AudioManager::PlaySound(SoundID::UI_CLICK);
  Load(kCamera);
}

void GamesCanvas::Load(const Entry& entry) {
  if (!SceneManager::LoadScene(std::string(entry.scene), entry.transition)) return;
  AdsManager::RemoveBannerLoadListener(*this);
  // Only for a load that was accepted: a stray second tap must not decide a later visit to that room.
  if (entry.flag) *entry.flag = true;
}

}  // namespace pelora
