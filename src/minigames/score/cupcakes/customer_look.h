// What a customer looks like: a head, ears, perhaps a hat, fur, clothes and eyes that blink.
#pragma once

#include "engine/assets/data.h"
#include "engine/render/mesh_renderer.h"

namespace pelora::cupcakes {

struct CCCustomerControllerConfig {
  explicit CCCustomerControllerConfig(const Data& data = Data::Load("cafe/customers"));

  std::vector<MaterialPtr> flurMaterials, clothMaterials, eyesMaterials;
  MaterialPtr happyMaterial, sadMaterial;

  MaterialPtr GetRandomFlurMaterial() const;
  MaterialPtr GetRandomClothMaterial() const;
  MaterialPtr GetRandomEyesMaterial() const;
};

class CustomerLook : public Component {
 public:
  std::shared_ptr<const CCCustomerControllerConfig> config;
  /// All hidden until SetSkin.
  std::vector<Ref<Object>> heads, ears, hats;
  std::vector<Ref<MeshRenderer>> flur, cloth;
  Ref<MeshRenderer> eyes;

  /// Picks everything at random and starts blinking.
  void SetSkin();
  /// Keeps that face from now on.
  void SetMood(bool happy);

 private:
  Routine Blink(MaterialPtr eyesMaterial);
};

}  // namespace pelora::cupcakes
