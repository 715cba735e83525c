// The more-games panel, filled from the remote configuration.
#pragma once

#include "engine/scene/object.h"

namespace pelora {

class Collections : public Component {
 public:
  Ref<Object> trContent;
  /// One game: a picture on child 0, a text on child 1 and a button on child 2.
  Template collectionPanel;
  /// Hidden until the list has an entry, so that no child is led to an empty panel.
  Ref<Object> openButton;

 protected:
  void Start() override { StartRoutine(FillWhenReady()); }

 private:
  Routine FillWhenReady();
  void Init();
};

}  // namespace pelora
