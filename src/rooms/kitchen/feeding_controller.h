// The food cards, and the meal that a tap on one of them serves.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "pet/coin_label.h"
#include "rooms/kitchen/player_kitchen.h"

namespace pelora {

/// What the kitchen and its tutorial have in common. On the feeding canvas.
class FoodPanel : public Component {
 public:
  using FoodInfo = FoodScriptable::FoodInfo;

  /// Child i is the card of food i: a button whose children are the icon, the plate of the price label, the
  /// coin mark and the slider "Weight".
  Ref<Object> trSeedContent;
  FoodScriptable foodScriptable;
  Ref<Player_Kitchen> player;
  Ref<Object> originalFoodPos, endPosition;
  std::vector<Ref<Object>> eatingPositions;
  Ref<ParticleSystem> eatingParticleSystem;
  /// For the show that goes with it.
  Event<> onLastBite;

  /// Fills the cards in, opens the input gate and hides the panel.
  virtual void Init();
  virtual void OpenFeedingController() {}
  /// Closes the input gate, which Pelora opens when she has finished. Nothing while it is closed.
  void EatingProcess(int cardIndex);

 protected:
  virtual void OnCardTapped(int cardIndex) = 0;
  /// Every food is free unless the panel says otherwise.
  virtual void ShowPrice(const FoodInfo& food, Text& label, Object& coinMark) const;
  /// After the last bite.
  virtual Routine FinishMeal() { return {}; }
  /// Takes away what is left of a meal.
  void OnDisable() override;

 private:
  void FillFoodInfo(Object& card, const FoodInfo& food) const;
  Routine EatingAnimation(Ref<Object> food, Color crumbColor);

  std::vector<Ref<Object>> served;
};

class FeedingController : public FoodPanel {
 public:
  Ref<Object> experienceBar;
  Ref<CoinLabel> coinsEatingText;
  /// The meals, other than of owned foods, since the kitchen last granted them.
  int experienceGained = 0;

  void OpenFeedingController() override;
  void OpenShop() { coinsEatingText->OpenShop(); }
  int GetExperienceGained() const { return experienceGained; }
  void ResetExperienceGained() { experienceGained = 0; }

 protected:
  void OnCardTapped(int cardIndex) override;
  void ShowPrice(const FoodInfo& food, Text& label, Object& coinMark) const override;
};

}  // namespace pelora
