// The accept button of the terms scene "Condiciones", which the start-up does not open.
#pragma once

#include "engine/scene/component.h"

namespace pelora {

class PrivacyPolicy : public Component {
 public:
  void PressAccept();

 private:
  bool isClicked = false;
};

}  // namespace pelora
