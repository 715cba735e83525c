// What the game's pools of effects and displays have in common.
#pragma once

#include "engine/render/particle_system.h"
#include "widgets/particles.h"

namespace pelora {

/// The first of the pool that is not busy, or none.
template <class T, class IsBusy>
T* FirstFree(const std::vector<Ref<T>>& pool, IsBusy isBusy) {
  const auto found = std::ranges::find_if(pool, [&](Ref<T> item) { return !std::invoke(isBusy, *item); });
  return found == pool.end() ? nullptr : found->Get();
}

}  // namespace pelora
