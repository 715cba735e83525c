#include "minigames/score/pomplu/pomplu_counters.h"

#include "engine/tween/tween.h"
#include "minigames/score/pomplu/pomplu_pools.h"

namespace pelora {
namespace {

constexpr float kSwollen = 1.5f, kSeconds = 0.3f;

/// Tweens the progress rather than the number, because a float cannot hold every large score.
Tween CountUp(Tracked& owner, int& shown, int total) {
  return Tweens::Value(owner, 0, 1, kSeconds, [&shown, from = shown, total](float t) {
    shown = int(std::lround(std::lerp(double(from), double(total), double(t))));
  });
}

bool BurstIsPlaying(const ParticleSystem& burst) {
  return burst.IsPlaying() || burst.object.Child(0).Require<ParticleSystem>().IsPlaying();
}

}  // namespace

void PompluScore::AddScore(int amount) {
  amountOfScore += amount;
  Tweens::Kill(InstanceId());
  Tweens::NewSequence(*this)
      .Append(CountUp(*this, currentScore, amountOfScore))
      .Append(Tweens::Scale(coinsText->object.Scaled(kSwollen), 1, kSeconds))
      .SetId(InstanceId())
      .OnUpdate([this] { coinsText->text = GetCommaFormattedText(std::to_string(currentScore)); });
}

std::string PompluScore::GetCommaFormattedText(std::string digits) {
  for (int place = int(digits.size()) - 3; place > 0; place -= 3) digits.insert(place, 1, ',');
  return digits;
}

void PompluCoins::AddCoins(int amount) {
  amountOfCoins += amount;
  Tweens::Kill(InstanceId());
  ParticleSystem* burst = FirstFree(ps, BurstIsPlaying);
  RestartWithChildren(burst ? *burst : *ps.front());
  Tweens::NewSequence(*this)
      .Append(CountUp(*this, currentCoins, amountOfCoins))
      .Join(Tweens::Scale(coinsText->object.Scaled(kSwollen), 1, kSeconds))
      .Join(Tweens::Scale(starIcon->Scaled(kSwollen), 1, kSeconds))
      .SetId(InstanceId())
      .OnUpdate([this] { coinsText->text = std::to_string(currentCoins); })
      .OnKill([this] { coinsText->object.Scaled(1); });
}

}  // namespace pelora
