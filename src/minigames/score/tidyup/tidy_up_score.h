// A score label that counts up, with its digits in groups of three.
#pragma once

#include "engine/ui/text.h"

namespace pelora {

class TidyUpScore : public Component {
 public:
  Ref<Text> coinsText;

  void AddScore(int amount);
  int GetScore() const { return amountOfScore; }
  static std::string GetCommaFormattedText(std::string text);

 private:
  int amountOfScore = 0;
  /// What the label shows, on its way to the total.
  float currentScore = 0;
};

}  // namespace pelora
