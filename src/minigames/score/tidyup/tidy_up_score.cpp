/*
 * Keeps a running score and lets its label count up to it, with commas between the thousands.
 */
#include "minigames/score/tidyup/tidy_up_score.h"

#include "engine/tween/tween.h"

namespace pelora {

void TidyUpScore::AddScore(int amount) {
  // The total jumps at once; the shown number catches up over 0.3 s.
  amountOfScore += amount;
  Tweens::NewSequence(*this)
      .Append(Tweens::Field(*this, currentScore, float(amountOfScore), 0.3f))
      .Append(Tweens::Scale(coinsText->object, 1, 0.3f))
      .SetId(InstanceId())
      .OnStart([this] { coinsText->object.Scaled(1.5f); })
      .OnUpdate(
          [this] { coinsText->text = GetCommaFormattedText(std::to_string(std::lround(currentScore))); });
}

std::string TidyUpScore::GetCommaFormattedText(std::string text) {
  // Works from the right: "1234567" gets commas at 4, then 1, while "123" starts at 0 and stays as
  // it is.
  for (int at = int(text.size()) - 3; at > 0; at -= 3) text.insert(text.begin() + at, ',');
  return text;
}

}  // namespace pelora
