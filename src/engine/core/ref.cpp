#include "engine/core/ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/log.h"

namespace pelora {
namespace {

struct Slot {
  Tracked* target = nullptr;
  uint32_t generation = 0;
  uint32_t nextFree = 0;
};

// Slot 0 stands for none. The table outlives every game and every static, so that old references stay dead.
std::vector<Slot>& Slots() {
  static auto* slots = new std::vector<Slot>(1);
  return *slots;
}

uint32_t firstFree = 0;

}  // namespace

Tracked::Tracked() {
  auto& slots = Slots();
  if (firstFree == 0) {
    firstFree = uint32_t(slots.size());
    slots.emplace_back();
  }
  Slot& slot = slots[firstFree];
  slot.target = this;
  id = {firstFree, ++slot.generation};
  firstFree = slot.nextFree;
}

Tracked::~Tracked() {
  Slot& slot = Slots()[id.index];
  slot.target = nullptr;
  slot.nextFree = firstFree;
  firstFree = id.index;
}

Tracked* Tracked::Resolve(Id id) {
  const Slot& slot = Slots()[id.index];
  return slot.generation == id.generation ? slot.target : nullptr;
}

void ThrowMissingReference(const std::type_info& type) {
  throw std::logic_error("missing reference to " + TypeName(type));
}

}  // namespace pelora
