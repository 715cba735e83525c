/*
 * Adds coins to the total at once and lets the label catch up, each call replacing the running
 * count with one that starts from the number on show.
 */
#include "minigames/score/pomplu/pomplu_counters.h"

#include "minigames/score/pomplu/pomplu_pools.h"

namespace pelora {
namespace {

constexpr float kSwollen = 1.5f, kSeconds = 0.3f;

bool BurstIsPlaying(const ParticleSystem& burst) {
  return burst.IsPlaying() || burst.object.Child(0).Require<ParticleSystem>().IsPlaying();
}

}  // namespace

void PompluCoins::AddCoins(int amount) {
  amountOfCoins += amount;
  Tweens::Kill(InstanceId());
  ParticleSystem* burst = FirstFree(ps, BurstIsPlaying);
  // With every burst busy the first one starts over, so `ps` must hold at least one.
  RestartWithChildren(burst ? *burst : *ps.front());
  Tweens::NewSequence(*this)
      .Append(CountUp(*this, currentCoins, amountOfCoins, kSeconds))
      .Join(Tweens::Scale(coinsText->object.Scaled(kSwollen), 1, kSeconds))
      .Join(Tweens::Scale(starIcon->Scaled(kSwollen), 1, kSeconds))
      .SetId(InstanceId())
      .OnUpdate([this] { coinsText->text = std::to_string(currentCoins); })
      .OnKill([this] { coinsText->object.Scaled(1); });
}

}  // namespace pelora
