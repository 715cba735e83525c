// The present that shows, on the café's front, what the next level adds.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/score/cupcakes/config.h"

namespace pelora::cupcakes {

class CCGift : public Component {
 public:
  Ref<Animator> animator;
  /// Its three looks: one item, two items, and an item with its amount in words.
  std::array<Ref<Object>, 3> objects;
  std::vector<Ref<Image>> images;
  Ref<Text> amountText;
  Ref<Image> bg;

  void SetGift(const CCGiftData& data);
  /// The gift counts as given only once the whole reveal has played.
  void OpenGift();
};

}  // namespace pelora::cupcakes
