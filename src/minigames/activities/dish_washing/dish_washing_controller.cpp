/*
 * Washes one dish after another as a state machine: `Update` runs the step of the present state,
 * and the steps set the next one. Steps that only move things set `NONE` first and hand over when
 * their tween or routine ends, so that no step is started twice. The dish in hand has already left
 * `dishQueue`, so an empty queue in `FinishDish` means that it was the last. That one leads to the
 * reward, the others back to loading.
 */
#include "minigames/activities/dish_washing/dish_washing_controller.h"

#include "engine/application.h"
#include "engine/core/log.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/custom_tween.h"
#include "frame/scene_manager.h"
#include "pet/final_reward_coins_screen.h"
#include "pet/saved_furniture.h"
#include "pet/shop.h"
#include "widgets/motion.h"

namespace pelora {
namespace {

constexpr int kCoins = 100, kExperience = 2;
constexpr float kExitX = -20;

void CallAddExperience() { FinalRewardCoinsScreen::AddExperienceAfter(1, kExperience); }

}  // namespace

void DishWashingController::Start() {
  CustomInputManager::inputAllowed = true;
  soapOriginalPos = soap->Child(0).Position();
  // Twice the blobs that one dish takes: 6 s of soaping with a blob each 0.5 s would give 24.
  // Rinsed blobs go to the back of the pool while they still fall, so the next dish draws on the
  // rested half.
  foam->FillPool(int(std::nearbyint(soapingTime / timeToPutFoam * 2)));
  TakeNextDish();
  actualDishState = LOADING_DISH;
  hose.maxDisplacementInPixels = 0.4f * Screen::Size().x;
  hose.UpdateShowerConstraints();
  ShowSavedFurniture(*curtainsMeshRenderer, INT_Data::KITCHEN_CURTAINS);
  ShowSavedFurniture(*wallMeshRenderer, INT_Data::KITCHEN_WALL);
  AudioManager::PlayMusic(MusicID::ACTIVITY);
}

void DishWashingController::Update() {
  if (!CustomInputManager::inputAllowed) return;
  switch (actualDishState) {
    case NONE: break;
    case LOADING_DISH: LoadDish(); break;
    case TAKE_SOAP: TakeSoap(); break;
    case PUT_SOAP: PutSoap(); break;
    case SHOWER: Rinse(); break;
    case DISH_CLEAN: StartRoutine(FinishDish()); break;
  }
  hose.Swing();
}

void DishWashingController::TakeNextDish() {
  dishTr = dishQueue.front()->Tagged("Dish");
  dishQueue.pop_front();
}

void DishWashingController::LoadDish() {
  actualDishState = NONE;
  // Of the dishes, only the one in hand is on this layer, so the ray in `TestRubbing` ignores
  // those that wait.
  dishTr->layer = kDishLayer;
  const Vec3 position = dishTr->Position(), scale = dishTr->localScale;
  const Quat rotation = dishTr->Rotation();
  StartRoutine(CustomTween::Play(0.5f, [=, this](float t) {
    dishTr->SetPosition(Lerp(position, dishFinalPos->Position(), t));
    dishTr->SetRotation(Lerp(rotation, dishFinalPos->Rotation(), t));
    dishTr->localScale = Lerp(scale, Vec3(1), t);
    if (t < 1) return;
    Bounce(*dishTr, 0.07f);
    actualDishState = TAKE_SOAP;
  }));
}

Routine DishWashingController::ShowShower() {
  co_await SlideShower(originalShowerPos->Position(), endShowerPos->Position());
  actualDishState = SHOWER;
}

Routine DishWashingController::HideShower() {
  return SlideShower(endShowerPos->Position(), originalShowerPos->Position());
}

Routine DishWashingController::SlideShower(Vec3 from, Vec3 to) {
  shower->SetActive(true);
  // `from` and `to` are taken by value, so they live in the routine's frame for as long as the
  // tween reads them by reference.
  co_await CustomTween::Play(0.8f, [&](float t) { shower->SetPosition(Lerp(from, to, t)); });
}

Routine DishWashingController::FinishDish() {
  actualDishState = NONE;
  StartRoutine(HideShower());
  dishTr->Require<SpriteRenderer>().material = dishMaterial;
  dishCleanParticleSystem->Play();
  Bounce(*dishTr, 0.1f);
  onDishClean();
  const RoutineHandle shine = StartRoutine(Shine());

  if (dishQueue.empty()) {
    sinkAnimator->SetEnabled(true);
    EngineLog::Info("Completed");
    co_await shine;
    controls->SetActive(false);
    co_await ShowRewardedPanel();
    co_return;
  }

  soap->SetPosition(soapOriginalPos);
  soap->SetActive(true);
  Bounce(soap->Child(0));
  AudioManager::PlaySound(SoundID::DISH_CLEAN);
  // The beam of rays in the scene also lasts 3 s.
  co_await Seconds(3);

  dishCleanParticleSystem->Stop();
  // Kept because `TakeNextDish` points `dishTr` at the next dish while this one still has to
  // leave.
  Object& finished = *dishTr;
  TakeNextDish();
  finished.layer = 0;
  co_await Tweens::MoveX(finished, kExitX, 0.3f).SetEase(Ease::InBack);
  finished.SetActive(false);
  actualDishState = LOADING_DISH;
}

Routine DishWashingController::Shine() {
  // The dishes share one material, and the dish before left it at 1.
  dishMaterial->SetFloat("_LerpValue", 0);
  co_await Seconds(0.2f);
  co_await Tweens::Value(*this, 0, 1, 0.5f, [this](float t) { dishMaterial->SetFloat("_LerpValue", t); });
}

Routine DishWashingController::ShowRewardedPanel() {
  using Reward = FinalRewardCoinsScreen;
  co_await Seconds(1.5f);
  // Opened at the last moment, the shop would follow the child into the kitchen.
  co_await While([] { return Shop::IsOpen(); });
  SaveManager::AddCoins(kCoins, "DISH_WASH_MINIGAME", true);
  Reward::SetReward(kCoins, Reward::instance->activitiesSprites.at(0), "Kitchen");
  Reward::ShowRewardScreen(CallAddExperience);
}

void DishWashingController::Back() {
  // A load that is turned down must leave the game running.
  if (!CustomInputManager::inputAllowed || !SceneManager::LoadScene("Kitchen")) return;
  AudioManager::StopMusic();
  StopAllRoutines();
}

}  // namespace pelora
