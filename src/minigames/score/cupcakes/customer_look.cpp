/*
 * A random skin is put together once from the model's parts and the configured materials, and a
 * routine then makes the eyes blink until a mood fixes the face.
 */
#include "minigames/score/cupcakes/customer_look.h"

#include "engine/core/random.h"

namespace pelora::cupcakes {
namespace {

constexpr int kChancesOfNoHat = 3;

std::vector<MaterialPtr> ReadMaterials(const Data& data) {
  std::vector<MaterialPtr> materials;
  for (const Data& item : data.Items()) materials.push_back(ReadMaterial(item));
  // Random::Pick needs something to choose from, so an empty list is reported while loading and
  // not when a customer appears.
  if (materials.empty()) data.Fail("there must be a material");
  return materials;
}

}  // namespace

CCCustomerControllerConfig::CCCustomerControllerConfig(const Data& data)
    : flurMaterials(ReadMaterials(data["flurMaterials"])),
      clothMaterials(ReadMaterials(data["clothMaterials"])),
      eyesMaterials(ReadMaterials(data["eyesMaterials"])),
      happyMaterial(ReadMaterial(data["happyMaterial"])),
      sadMaterial(ReadMaterial(data["sadMaterial"])) {}

MaterialPtr CCCustomerControllerConfig::GetRandomFlurMaterial() const { return Random::Pick(flurMaterials); }
MaterialPtr CCCustomerControllerConfig::GetRandomClothMaterial() const {
  return Random::Pick(clothMaterials);
}
MaterialPtr CCCustomerControllerConfig::GetRandomEyesMaterial() const { return Random::Pick(eyesMaterials); }

// It only switches parts on and never off, so it is meant for a fresh customer whose variants are
// all hidden.
void CustomerLook::SetSkin() {
  const MaterialPtr fur = config->GetRandomFlurMaterial(), knit = config->GetRandomClothMaterial();
  for (const auto& part : flur) part->SetMaterial(fur);
  for (const auto& part : cloth) part->SetMaterial(knit);
  Random::Pick(heads)->SetActive(true);
  Random::Pick(ears)->SetActive(true);
  // The numbers past the last hat mean a bare head: with 5 hats the draw is 0 to 7, and 5, 6 and 7
  // give none.
  const size_t hat = Random::Range(0, int(hats.size()) + kChancesOfNoHat);
  if (hat < hats.size()) hats[hat]->SetActive(true);
  StartRoutine(Blink(config->GetRandomEyesMaterial()));
}

void CustomerLook::SetMood(bool happy) {
  // The blinking has to stop first, or its next step would paint over the mood.
  StopAllRoutines();
  eyes->SetMaterial(happy ? config->happyMaterial : config->sadMaterial);
}

Routine CustomerLook::Blink(MaterialPtr eyesMaterial) {
  while (true) {
    eyes->SetMaterial(eyesMaterial);
    // Open for 1, 2 or 3 seconds, as the upper bound is excluded; the happy material then doubles
    // as the closed eyes.
    co_await Seconds(float(Random::Range(1, 4)));
    eyes->SetMaterial(config->happyMaterial);
    co_await Seconds(0.25f);
  }
}

}  // namespace pelora::cupcakes
