// The cake factory: five choices build one cake, which is then cut, shown off, pictured and paid for.
#pragma once

#include "data/save_keys.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "minigames/activities/cake_factory/cake_items.h"
#include "minigames/activities/cake_factory/cake_model.h"
#include "pet/coin_label.h"

namespace pelora {

PELORA_NAMED_ENUM(CakeStep, BISCUIT, CREAM, COVER, TOPING, DECORATION, BOX, END)

/// Sits on the scene's canvas.
class CakeFactoryController : public Component, public CakeItems {
 public:
  using Parts = CakeStep;

  Ref<Object> cakeTransform, trTopping, trDecoration;
  CakeParts biscuitParts, creamParts, coverParts, boxParts;
  /// Has the states "OpeningCake" and "CreamFill".
  Ref<Animator> cakeAnimator;
  /// Where the slice is pulled out to.
  Ref<Object> cakePortionPos;
  Ref<ParticleSystem> coverParticleSystem, decorationParticleSystem;
  std::vector<Ref<ParticleSystem>> confettiParticleSystem, fireworkdParticleSystem;
  /// Inactive until the picture is taken.
  Ref<Camera> cakeCamera;
  std::shared_ptr<RenderTarget> cakeRenderTexture;

  /// Each child is a slot. A slot's child 0 is its button, with the icon and the name as children, and its
  /// child 1 the price tag, whose child 0 is the text.
  Ref<Object> buttonsParent;
  Ref<Object> downBar;
  Ref<Text> title;
  /// Has the coin listeners and `OpenShop`.
  Ref<CoinLabel> coins;

  /// Raised when the bar has been filled for a step, with the number of its choices.
  Event<Parts, int> onPageChanged;

  Parts actualPart = Parts::BISCUIT;
  Ref<Object> trPortion;
  /// The bonus from the choices, and a point for each item that was bought.
  int plusMoneySelected = 0, experienceGained = 0;

  /// Puts that entry of the current step's kind on the cake, and goes on.
  void Select(int value);
  void LoadKitchen();

  // For trying the finale's pieces out.
  void TweenTest();
  void PlayFireworks(int value);

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The bar.
  std::vector<CakeOffer> Offers() const;
  void ChangePages();
  void SubscribeButtons(const std::vector<CakeOffer>& offers);
  void Choose(int index, const CakeOffer& offer);

  // The steps.
  void Apply(int value);
  Routine GoToNextPhase();
  Routine OpenCake();
  Routine FillCake();
  Routine PourIcing();
  Routine PopToppingsIn();

  // The finale.
  void CreatePortion();
  Routine Finale();
  Routine GrowDecoration();
  Routine SliceAndSpin();
  void Celebrate();
  Routine Fireworks();
  Routine CreateCakeSprite();
  void TurnCake(float degrees);

  Ref<Canvas> canvas;
};

}  // namespace pelora
