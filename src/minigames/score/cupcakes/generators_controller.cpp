/*
 * Decides which generators and slots are open at the current level, and finds them by config.
 * UnlockListed locks everything and then opens what the levels so far list, so it can be run again
 * from any state.
 */
#include "minigames/score/cupcakes/generators_controller.h"

#include "minigames/score/cupcakes/game_manager.h"

namespace pelora::cupcakes {
namespace {

template <class Thing>
Thing* WithConfig(const std::vector<Ref<Thing>>& things, const auto* config) {
  // Compares addresses, not contents, so the scene must use the very config objects that the
  // levels list.
  const auto found = std::ranges::find_if(things, [&](const auto& thing) { return thing->config == config; });
  return found == things.end() ? nullptr : found->Get();
}

/// Locks them all, then unlocks and answers those that are listed up to the current level.
template <class Thing>
std::vector<Ref<Thing>> UnlockListed(const std::vector<Ref<Thing>>& things, auto CCLevelConfig::*list) {
  for (const auto& thing : things) thing->Lock();
  std::vector<Ref<Thing>> unlocked;
  const CCConfig& game = *CCGameManager::Instance->config;
  // At level 2 this covers levels 0, 1 and 2. Level() + 1 must not exceed the number of levels, as
  // span does not promise a check.
  for (const CCLevelConfig& level : std::span(game.levels).first(game.Level() + 1)) {
    for (const auto* config : level.*list) {
      if (Thing* thing = WithConfig(things, config)) unlocked.emplace_back(thing)->Unlock();
    }
  }
  return unlocked;
}

}  // namespace

void CCGeneratorsController::UnlockGenerators() {
  unlockedGenerators = UnlockListed(generators, &CCLevelConfig::generators);
}

void CCGeneratorsController::UnlockTargets() { UnlockListed(targets, &CCLevelConfig::targets); }

void CCGeneratorsController::StopTimers() {
  for (const auto& generator : generators) {
    // Topping generators are not DishGenerators and have no timers, so the cast leaves them out.
    if (auto* maker = dynamic_cast<DishGenerator*>(generator.Get())) maker->StopTimers();
  }
}

Generator* CCGeneratorsController::GetGenerator(const GeneratorConfig* config) const {
  return WithConfig(generators, config);
}

DishTarget* CCGeneratorsController::GetTarget(const TargetConfig* config) const {
  return WithConfig(targets, config);
}

}  // namespace pelora::cupcakes
