// The score and the coin label, which count up to their totals.
#pragma once

#include "engine/render/particle_system.h"
#include "widgets/score_label.h"

namespace pelora {

class PompluScore : public ScoreLabel {};

class PompluCoins : public Component {
 public:
  Ref<Object> starIcon;
  Ref<Text> coinsText;
  /// Each burst has a second effect on its child 0.
  std::vector<Ref<ParticleSystem>> ps;

  void AddCoins(int amount);
  /// Including those that the label has yet to show.
  int GetAmountOfCoinsCollected() const { return amountOfCoins; }

 private:
  int amountOfCoins = 0, currentCoins = 0;
};

}  // namespace pelora
