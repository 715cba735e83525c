/*
 * Reads the activities and loads each one's sprite, in file order.
 */
#include "data/activities.h"

namespace pelora {

ScriptableActivities ScriptableActivities::Read(const Data& data) {
  // Spelled in the order of ActivityID; MAX is left out, as it is no activity.
  static constexpr std::string_view kNames[] = {"DISH_WASHING", "CAKE_MAKING", "GARDENING", "CUPCAKES",
                                                "EATING",       "SLEEP",       "SHEEP"};
  ScriptableActivities list;
  if (!data.Has("activities")) return list;
  for (const Data& entry : data["activities"].Items()) {
    list.activities.push_back({entry["id"].OneOf<ActivityID>(kNames), LoadSprite(entry["sprite"].String())});
  }
  return list;
}

}  // namespace pelora
