/*
 * Reads the kitchen's foods, with their icons, models and prices. Entries keep the file's order,
 * and the limit on their number is checked once all are read.
 */
#include "data/food_scriptable.h"

#include <climits>

#include "engine/assets/data.h"
#include "engine/assets/model.h"

namespace pelora {
namespace {

// The part before '#' is the model file: "a.glb#Cake" loads a.glb, and without a '#' the whole
// text is the file. The returned function adds the full reference to a parent each time it is
// called.
Template TemplateOf(std::string reference) {
  // Held, so that the file is read with the scene and not at the first bite.
  ModelPtr model = LoadModel(reference.substr(0, reference.find('#')));
  return [reference, model](Object& parent) -> Object& { return AddModel(parent, reference); };
}

}  // namespace

FoodScriptable FoodScriptable::Load() {
  const Data entries = Data::Load("foods")["info"];
  FoodScriptable foods;
  for (const Data& entry : entries.Items()) {
    foods.info.push_back({.id = entry["id"].OneOf<FOOD_ID>(NamesOf<FOOD_ID>()),
                          .icon = LoadSprite(entry["icon"].String()),
                          .foodTemplate = TemplateOf(entry["foodTemplate"].String()),
                          .crumbColor = entry["crumbColor"].AsColor(),
                          .videoReward = entry.BoolOr("videoReward", false),
                          .price = entry["price"].Int(0, INT_MAX),
                          .weight = entry["weight"].Int(0, 10)});
  }
  if (foods.info.size() > kMaxFoods) entries.Fail("holds more than ten foods");
  return foods;
}

}  // namespace pelora
