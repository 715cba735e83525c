/*
 * Counts a shown number up to its total while the label swells. The total changes at once and the
 * shown number follows by tween, so gains in quick succession are never lost.
 */
#include "widgets/score_label.h"

namespace pelora {

// Tweens the progress rather than the number, because a float cannot hold every large score.
Tween CountUp(Tracked& owner, int& shown, int total, float seconds) {
  return Tweens::Value(owner, 0, 1, seconds, [&shown, from = shown, total](float t) {
    // `shown` is held by reference and must outlive the tween; `from` is its value at the call.
    shown = int(std::lround(std::lerp(double(from), double(total), double(t))));
  });
}

void ScoreLabel::AddScore(int amount) {
  constexpr float kSeconds = 0.3f;
  amountOfScore += amount;
  // The new count sets out from wherever the old one stopped: with 40 shown of 100, a gain of 50
  // counts from 40 to 150.
  Tweens::Kill(InstanceId());
  Tweens::NewSequence(*this)
      .Append(CountUp(*this, currentScore, amountOfScore, kSeconds))
      .Append(Tweens::Scale(coinsText->object.Scaled(1.5f), 1, kSeconds))
      .SetId(InstanceId())
      .OnUpdate([this] { coinsText->text = GetCommaFormattedText(std::to_string(currentScore)); });
}

std::string ScoreLabel::GetCommaFormattedText(std::string digits) {
  // Goes from right to left, so that a comma never shifts the places still to come: "1234567" gets
  // one at 4, then at 1.
  for (int place = int(digits.size()) - 3; place > 0; place -= 3) digits.insert(place, 1, ',');
  return digits;
}

}  // namespace pelora
