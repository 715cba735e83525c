/*
 * Answers the buttons of the options panel: the handlers change a setting, open a link or hand
 * over to the shop. Sound is held in one flag, and a single method flips it and passes it on to
 * the tick, the audio manager, the pet and the save. Opening the panel closes the general canvas
 * UI and closing it opens that again, so the two must stay paired.
 */
#include "rooms/entrance/options_canvas.h"

#include "engine/application.h"
#include "frame/audio_manager.h"
#include "frame/log_manager.h"
#include "frame/translator.h"
#include "services/links.h"

namespace pelora {

void OptionsCanvas::Start() {
  Translator::GetTraduction(shopText, TraductionID::OPTION_SHOP);
  Translator::GetTraduction(soundsText, TraductionID::OPTIONS_SOUNDS);
  Translator::GetTraduction(privacyPolicyText, TraductionID::OPTIONS_PRIVACY);
  Translator::GetTraduction(graphicSettingsText, TraductionID::GRAPHICS);
  // The call below flips the flag, so it starts as the opposite of the saved value: a saved true
  // is stored as false here and comes out true, without a click.
  tickOnOffValue = !SaveManager::GetData(BOOL_Data::SOUND_ENABLED);
  SoundOnOffWithoutSound();
  highGraphicsTickOnOff->object.SetActive(Application::QualityLevel() != 0);
}

void OptionsCanvas::OpenOptions() {
  AudioManager::PlaySound(SoundID::UI_CLICK);
  object.Child(0).SetActive(true);
  canvasController->CloseGeneralCanvasUI();
}

void OptionsCanvas::CloseOptions() {
  AudioManager::PlaySound(SoundID::UI_BACK);
  object.Child(0).SetActive(false);
  canvasController->OpenGeneralCanvasUI();
}

void OptionsCanvas::SoundOnOff() {
  AudioManager::PlaySound(SoundID::UI_CLICK);
  SoundOnOffWithoutSound();
}

void OptionsCanvas::SoundOnOffWithoutSound() {
  if (!tickOnOff) return LogManager::Log("TickOnOff is null", LogType::ERROR);
  const bool on = tickOnOffValue = !tickOnOffValue;
  tickOnOff->object.SetActive(on);
  AudioManager::soundEnabled = on;
  AudioManager::musicEnabled = on;
  if (playerEntrance && on) playerEntrance->UnmuteAudioSource();
  if (playerEntrance && !on) playerEntrance->MuteAudio();
  SaveManager::SetData(BOOL_Data::SOUND_ENABLED, on);
}

void OptionsCanvas::ChangeQualitySettings() {
  // Level 0 goes to 1, and any other level goes to 0.
  const bool high = Application::QualityLevel() == 0;
  highGraphicsTickOnOff->object.SetActive(high);
  Application::SetQualityLevel(high ? 1 : 0);
}

void OptionsCanvas::PrivacyPolicy() {
  AudioManager::PlaySound(SoundID::UI_CLICK);
  Links::OpenPrivacyPolicy();
}

void OptionsCanvas::OpenShop() {
  AudioManager::PlaySound(SoundID::UI_CLICK);
  canvasController->coinsTopText->OpenShop();
  CloseOptions();
}

}  // namespace pelora
