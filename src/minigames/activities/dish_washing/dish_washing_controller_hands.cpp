// The child's part of dish washing: the soap and the shower.
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "frame/audio_manager.h"
#include "minigames/activities/dish_washing/dish_washing_controller.h"
#include "widgets/motion.h"

namespace pelora {
namespace {

std::optional<RayHit> UnderFinger(int layer) {
  return Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::Position()), kAnyDistance, MaskOf(layer));
}

bool FingerReachesShower() {
  std::vector<std::string> tags;
  for (const Hit2D& hit : Hose::Reach(Input::Position())) tags.push_back(hit.collider->object.tag);
  int index = 0;
  return DishWashingController::HasStringInArray(tags, "Shower", index);
}

}  // namespace

bool DishWashingController::HasStringInArray(std::span<const std::string> texts, std::string_view text,
                                             int& index) {
  const auto found = std::ranges::find(texts, text);
  if (found != texts.end()) index = int(found - texts.begin());
  return found != texts.end();
}

void DishWashingController::TakeSoap() {
  soapTutorial.Hesitate();
  if (!Input::Pressed()) return;
  // The first `TestRubbing` measures the finger's travel from here.
  actualMousePos = Input::Position();
  const auto hit = UnderFinger(kSoapLayer);
  if (!hit || hit->collider->object.tag != "Soap") return;
  EngineLog::Info("Soap Found!");
  EngineLog::Info("Soap success");
  actualDishState = PUT_SOAP;
  soapTutorial.Hide();
  Bounce(soap->Child(0), 0.25f);
  AudioManager::PlaySound(SoundID::DISH_RUB);
}

void DishWashingController::PutSoap() {
  // Not `Released`: the finger may have left while something covered the scene.
  if (!Input::Held()) {
    // `soapingCounter` keeps its value, so a child who lets go early goes on with the dish where
    // it was.
    soap->SetPosition(soapOriginalPos);
    Bounce(soap->Child(0));
    return StopSoaping(TAKE_SOAP);
  }
  // The ray is cast every `framesToCheckSoap` frames: with 2, the counter goes 0, 1, 2 and the
  // third call tests, then the fifth, and so on.
  if (counterToCheckSoap >= framesToCheckSoap) {
    counterToCheckSoap = 0;
    TestRubbing();
  }
  const Camera& camera = *Camera::Main();
  // Keeps the soap at its own distance from the camera, so that it slides in its plane under the
  // finger.
  const float depth = soap->Position().z - camera.object.Position().z;
  soap->SetPosition(camera.ScreenToWorldPoint({Input::Position(), depth}));
  ++counterToCheckSoap;
}

void DishWashingController::TestRubbing() {
  const Vec2 previousMousePos = std::exchange(actualMousePos, Input::Position());
  const auto hit = UnderFinger(kDishLayer);
  if (!hit) {
    bubblesParticleSystem->Stop();
  } else if (!bubblesParticleSystem->IsEmitting()) {
    bubblesParticleSystem->Play();
  }
  // A finger that rests on the dish makes no foam; it counts as hesitation, as does one that has
  // left the dish.
  if (hit && glm::distance(previousMousePos, actualMousePos) >= 1e-5f) {
    Rub(hit->point);
  } else {
    rubbingTutorial.Hesitate();
  }
}

void DishWashingController::Rub(Vec3 point) {
  rubbingTutorial.Hide();
  // Stands for all the frames since the last test: at 60 frames per second and a test every 2,
  // about 0.033 s.
  const float seconds = Time::Delta() * float(framesToCheckSoap);
  soapingCounter += seconds;
  counterToPutFoam += seconds;

  const float soaped = Clamp01(soapingCounter / soapingTime);
  // The stains fade in step with the rubbing: after 3 of 6 s their alpha is 0.5.
  for (SpriteRenderer* stain : dishTr->Child(0).GetAllInChildren<SpriteRenderer>()) {
    stain->color = kWhite.WithAlpha(1 - soaped);
  }
  // It tickles: a whole number of wiggles, so that the dish ends upright.
  dishTr->Turned(2.5f * std::sin(glm::radians(soaped * 9 * 360)));

  if (counterToPutFoam > timeToPutFoam) {
    counterToPutFoam = 0;
    foam->PutFoam(point);
    if (!AudioManager::instance->IsPlayingSound(SoundID::DISH_FOAM))
      AudioManager::PlaySound(SoundID::DISH_FOAM);
  }
  if (soapingCounter > soapingTime) {
    soapingCounter = 0;
    // Hidden until `FinishDish` brings it back for the next dish; the state stays `NONE` until the
    // shower is down.
    soap->SetActive(false);
    StopSoaping(NONE);
    StartRoutine(ShowShower());
  }
}

void DishWashingController::StopSoaping(DishWashingGameState next) {
  actualDishState = next;
  bubblesParticleSystem->Stop();
  AudioManager::StopSounds();
  rubbingTutorial.Hide();
}

void DishWashingController::Rinse() {
  washingTutorial.Hesitate();
  if (Input::Pressed() && FingerReachesShower()) {
    hose.Grab(Input::Position());
    Bounce(*hose.head, 0.12f);
    drops->Play();
    AudioManager::PlaySoundFadeIn(SoundID::TAP_WATERING, true, true, 0.1f);
  }
  // The second test catches a release that was not seen, such as one while something covered the
  // scene.
  if (Input::Released() || (hose.IsHeld() && !Input::Held())) TurnWaterOff();
  if (!hose.IsHeld()) return;

  // `Hide` leaves the count alone, so it is cleared here and the full delay runs again after the
  // hose is let go.
  washingTutorial.waited = 0;
  washingTutorial.Hide();
  hose.DragTo(Input::Position());
  counterToQuitOneFoam += Time::Delta();
  if (counterToQuitOneFoam <= timeToQuitOneFoam) return;

  counterToQuitOneFoam = 0;
  foam->RinseOldest();
  // `RinseOldest` takes a blob off the count at once, though it falls for another second. Without
  // any foam the dish is clean after the first interval.
  if (foam->AppliedCount() > 0) return;
  TurnWaterOff();
  AudioManager::StopSounds();
  actualDishState = DISH_CLEAN;
}

void DishWashingController::TurnWaterOff() {
  hose.LetGo();
  drops->Stop();
  washingTutorial.Hide();
  AudioManager::FadeOutSound(SoundID::TAP_WATERING, 0.1f);
}

}  // namespace pelora
