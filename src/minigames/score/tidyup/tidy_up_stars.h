// The star counter, and the stars that fly to it from a merged pair.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pelora {

/// It lies on a canvas in the world, so that the stars can set out from a cupboard.
class TidyUpStars : public Component {
 public:
  static inline Ref<TidyUpStars> Instance;

  Ref<Text> coinsText;
  Ref<Image> icon;
  Ref<Object> starContainer;

  /// Both only show stars that the controller has already counted.
  void AddCoins(int amount, Vec3 from);
  void UpdateCoinsText(int coinsToAdd);

 protected:
  void Awake() override;

 private:
  Tween pulse;
};

}  // namespace pelora
