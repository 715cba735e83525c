// Numbers that count up to their totals.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace pelora {

/// Carries `shown`, a field of `owner`, from its present value to `total`.
Tween CountUp(Tracked& owner, int& shown, int total, float seconds);

/// Swells with each gain, and shows its digits in groups of three.
class ScoreLabel : public Component {
 public:
  Ref<Text> coinsText;

  void AddScore(int amount);
  /// Including what the label has yet to show.
  int GetScore() const { return amountOfScore; }
  /// "5040" gives "5,040".
  static std::string GetCommaFormattedText(std::string digits);

 private:
  int amountOfScore = 0, currentScore = 0;
};

}  // namespace pelora
