/*
 * Switches the bedroom between its general and in-bed views and works its lamp. SwitchLight and
 * ChangeMaterials both go through ShowLight, which picks the materials from lightIsTurned and
 * leaves the tint to Darken. The darkness field keeps the last value shown, so a new fade starts
 * from wherever the old one stopped.
 */
#include "rooms/bedroom/bedroom_views.h"

#include "frame/audio_manager.h"
#include "frame/save_manager.h"
#include "widgets/motion.h"

namespace pelora {

void BedroomViews::ShowView(BedroomStates view) {
  bedRoomState = view;
  // Of the two Peloras exactly one is active. In the general view with playerIsSleeping set, inBed
  // is false but lying is true, so the room shows with her still in bed.
  const bool inBed = IsInBed(), lying = inBed || SaveManager::playerIsSleeping;
  generalRoomCamera->object.SetActive(!inBed);
  generalObjectsParent->SetActive(!inBed);
  generalUI->SetActive(!inBed);
  inBedCamera->object.SetActive(inBed);
  inBedObjectsParent->SetActive(inBed);
  inBedUI->SetActive(inBed);
  player->object.SetActive(!lying);
  player_inBed->object.SetActive(lying);
  cam = inBed ? inBedCamera : generalRoomCamera;
}

void BedroomViews::ChangeMaterials() {
  ShowLight(0);
  RestHighlights();
}

void BedroomViews::SwitchLight(bool on) {
  // Set first, because ShowLight reads the field.
  lightIsTurned = on;
  AudioManager::PlaySound(on ? SoundID::TURN_LIGHT_ON : SoundID::TURN_LIGHT_OFF);
  ShowLight(0.3f);
  Bounce(lampMeshRenderer->object, 0.1f);
  if (on) {
    player_inBed->Wakeup();
  } else {
    player_inBed->Sleep();
  }
}

void BedroomViews::ShowLight(float seconds) {
  lamp.renderers = {lampMeshRenderer};
  lamp.counter = 0;
  lampMeshRenderer->SetMaterial(lightIsTurned ? turnOnMaterial : turnOffMaterial);
  for (const auto& eye : eyes) eye->SetMaterial(lightIsTurned ? eyesMat1 : eyesMat2);
  window->SetMaterial(lightIsTurned ? dayView : nightView, 1);
  lightInBedPanel->SetActive(lightIsTurned);
  uiTurnOffLights->SetActive(!lightIsTurned);
  Darken(!lightIsTurned, seconds);
}

void BedroomViews::Darken(bool dark, float seconds) {
  // The blue of the night would turn her apricot muddy, so she gets some of the light back.
  static constexpr Color kNight{0.6f, 0.58f, 0.88f}, kMoonlight{1.4f, 1.36f, 1.06f};
  const auto show = [this, fur = player_inBed->object.GetAllInChildren<MeshRenderer>()](float value) {
    darkness = value;
    generalRoomCamera->lightTint = inBedCamera->lightTint = Lerp(kWhite, kNight, darkness);
    for (MeshRenderer* part : fur) part->color = Lerp(kWhite, kMoonlight, darkness);
  };
  // An older fade has to end before the instant case too, or it would go on to overwrite the value
  // set there.
  dimming.Kill();
  if (seconds <= 0) return show(dark ? 1 : 0);
  dimming = Tweens::Value(*player_inBed, darkness, dark ? 1 : 0, seconds, show).SetOwner(*this);
}

}  // namespace pelora
