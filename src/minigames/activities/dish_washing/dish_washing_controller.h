// Dish washing: each dish in turn is soaped, rinsed and sent off shining, and the last one pays.
#pragma once

#include <deque>
#include <span>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "minigames/activities/dish_washing/foam.h"
#include "minigames/activities/dish_washing/hesitation_hint.h"
#include "minigames/activities/dish_washing/hose.h"

namespace pelora {

inline constexpr int kSoapLayer = 8, kDishLayer = 9;

/// On the scene's canvas.
class DishWashingController : public Component {
 public:
  /// `NONE` while something moves and nothing is asked of the child.
  enum class DishWashingGameState { NONE, LOADING_DISH, TAKE_SOAP, PUT_SOAP, SHOWER, DISH_CLEAN };

  /// In washing order. Each has a sprite and a collider, and its first child holds the stains.
  std::deque<Ref<Object>> dishQueue;
  Ref<Object> dishFinalPos;
  MaterialPtr dishMaterial;

  /// Its first child is its body.
  Ref<Object> soap;
  Ref<Foam> foam;
  /// Seconds of rubbing for a dish and for a blob, and of rinsing for a blob.
  float soapingTime = 0, timeToPutFoam = 0, timeToQuitOneFoam = 0;
  int framesToCheckSoap = 2;

  Ref<Object> shower, originalShowerPos, endShowerPos;
  Hose hose;

  Ref<ParticleSystem> bubblesParticleSystem, drops, dishCleanParticleSystem;
  Ref<Animator> sinkAnimator;
  Ref<MeshRenderer> curtainsMeshRenderer, wallMeshRenderer;
  HesitationHint soapTutorial{4}, rubbingTutorial{2}, washingTutorial{4};
  /// The coin label and the buttons.
  Ref<Object> controls;
  /// For the show that goes with it.
  Event<> onDishClean;

  DishWashingGameState State() const { return actualDishState; }
  void Back();
  /// `index` receives the place of the first match, and is left alone without one.
  static bool HasStringInArray(std::span<const std::string> texts, std::string_view text, int& index);

 protected:
  void Awake() override { sinkAnimator->SetEnabled(false); }
  void Start() override;
  void Update() override;

 private:
  using enum DishWashingGameState;

  // What the child does.
  void TakeSoap();
  void PutSoap();
  void TestRubbing();
  void Rub(Vec3 point);
  void StopSoaping(DishWashingGameState next);
  void Rinse();
  void TurnWaterOff();

  // What happens in between.
  void TakeNextDish();
  void LoadDish();
  Routine ShowShower();
  Routine HideShower();
  Routine SlideShower(Vec3 from, Vec3 to);
  Routine FinishDish();
  Routine Shine();
  Routine ShowRewardedPanel();

  DishWashingGameState actualDishState = NONE;
  Ref<Object> dishTr;
  float soapingCounter = 0, counterToPutFoam = 0, counterToQuitOneFoam = 0;
  int counterToCheckSoap = 0;
  Vec2 actualMousePos{0};
  Vec3 soapOriginalPos{0};
};

}  // namespace pelora
