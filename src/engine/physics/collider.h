// The shape of an object, for rays and bodies. It takes its tag and layer from its object.
#pragma once

#include "engine/scene/component.h"

namespace pelora {

class Collider : public Component {
 public:
  virtual Bounds WorldBounds() const = 0;
};

}  // namespace pelora
