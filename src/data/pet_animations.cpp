/*
 * Reads two lists that pair an id with an animator name, one for motions and one for eyes, through
 * one shared reader.
 */
#include "data/pet_animations.h"

#include "engine/assets/data.h"

namespace pelora {
namespace {

// Record must be an aggregate with the id first and the name second, since the braces fill it by
// position.
template <class Record, class Id>
std::vector<Record> ReadNames(const Data& list, std::string_view idField) {
  std::vector<Record> records;
  for (const Data& entry : list.Items()) {
    records.push_back({entry[idField].OneOf<Id>(NamesOf<Id>()), entry["animationName"].String()});
  }
  return records;
}

}  // namespace

ScriptableAnimations ScriptableAnimations::Load() {
  return {
      ReadNames<AnimationInfo, AnimationID>(Data::Load("pet/animations")["animationInfo"], "animationID")};
}

ScriptablePlayerEyeAnimation ScriptablePlayerEyeAnimation::Load() {
  return {ReadNames<EyeAnimation, EyeAnimations>(Data::Load("pet/eyes")["animationsInfo"], "eyeAnimationID")};
}

}  // namespace pelora
