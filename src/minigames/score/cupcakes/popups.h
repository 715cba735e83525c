// The two pop-ups that close a level.
#pragma once

#include "data/audio_ids.h"
#include "data/text_ids.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace pelora::cupcakes {

/// Hidden from the start of the scene until it is shown.
class EndPopup : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;
  /// The panel that bounces.
  Ref<Object> popup;
  Ref<Button> button;
  Ref<Text> titleText, buttonText;
  Ref<Text> customersText, coinsText, cupcakesText, drinksText, iceCreamText;

  void SetData(std::string customers, std::string coins);

 protected:
  void SetUp(TraductionID title, TraductionID caption);
  void Open(SoundID sound);
};

class WinPopup : public EndPopup {
 public:
  static inline Ref<WinPopup> Instance;

  Ref<Object> shine;

  void Show();
  void Continue();

 protected:
  void Start() override;
};

class LosePopup : public EndPopup {
 public:
  static inline Ref<LosePopup> Instance;

  Ref<Button> closeButton;

  void Show() { Open(SoundID::UI_TRANSITION); }
  void Again();
  void Close();

 protected:
  void Start() override;
};

}  // namespace pelora::cupcakes
