// The café's front, which the child passes before and after each level.
#pragma once

#include "engine/ui/text_field.h"
#include "minigames/score/cupcakes/gift.h"
#include "pet/pointing_hand.h"

namespace pelora::cupcakes {

class CCShopController : public Component {
 public:
  std::shared_ptr<const CCConfig> config;
  Ref<Text> playText, calendarText;
  /// A level chooser for those who test levels; the child never sees it.
  Ref<TextField> levelText;
  Template handTemplate;
  Ref<Object> playPosition;
  Ref<CCGift> gift;

  void OpenCupCakes();
  void OpenEntrance();
  void PutHand(Object& where) { lastHand.Put(handTemplate, where, 0.5f); }
  void QuitLastHand() { lastHand.Quit(); }

 protected:
  void Start() override;

 private:
  void ShowGift();
  void SaveChosenLevel();

  PointingHand lastHand;
  bool tutorial_hasPressedPlay = false;
};

}  // namespace pelora::cupcakes
