// What runs on the reward screen only because it outlives the scenes: coin counts and delayed experience.
#include "frame/custom_tween.h"
#include "frame/log_manager.h"
#include "pet/final_reward_coins_screen.h"
#include "pet/player_status.h"

namespace pelora {
namespace {

Routine GrantLater(float seconds, int points) {
  co_await Seconds(seconds);
  PlayerStatus::AddExperience(points);
}

}  // namespace

void FinalRewardCoinsScreen::AddExperienceAfter(float seconds, int points) {
  instance->StartRoutine(GrantLater(seconds, points));
}

void FinalRewardCoinsScreen::CoinsAddSpendProccess(int prevCoins, int currentCoins, Ref<Text> label,
                                                   float duration) {
  if (!instance) return LogManager::Log("FinalRewardCoinsScreen instance is null.", LogType::ERROR);
  if (!label) return;
  instance->StopCounting(*label);
  const auto show = [=](float progress) {
    // A float cannot hold every large amount, and the count must end on the very one.
    const double coins =
        progress < 1 ? Lerp(float(prevCoins), float(currentCoins), progress) : double(currentCoins);
    if (label) label->text = std::to_string(int64_t(coins));
  };
  instance->counts.emplace_back(label, instance->StartRoutine(CustomTween::Play(duration, show)));
}

void FinalRewardCoinsScreen::ShowCoins(int coins, Text& label) {
  if (instance) instance->StopCounting(label);
  label.text = std::to_string(coins);
}

void FinalRewardCoinsScreen::StopCounting(const Text& label) {
  for (const auto& [counted, count] : counts) {
    if (counted.Get() == &label) count.Stop();
  }
  std::erase_if(counts, [](const auto& entry) { return !entry.second.IsRunning(); });
}

}  // namespace pelora
