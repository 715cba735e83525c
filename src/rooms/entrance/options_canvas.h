// The options screen: sound, graphics, privacy, and a way into the shop.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rooms/entrance/player_entrance.h"

namespace pelora {

/// Its child 0 is the panel. Starting applies the saved sound setting.
class OptionsCanvas : public Component {
 public:
  /// Each is shown while its switch is on.
  Ref<Image> tickOnOff, highGraphicsTickOnOff;
  Ref<Text> shopText, soundsText, privacyPolicyText, graphicSettingsText;
  Ref<RoomCanvasController> canvasController;
  /// May be left empty.
  Ref<Player_Entrance> playerEntrance;

  bool IsOpen() const { return object.Child(0).IsActiveSelf(); }
  void OpenOptions();
  void CloseOptions();

  void SoundOnOff();
  void SoundOnOffWithoutSound();
  void ChangeQualitySettings();
  void PrivacyPolicy();
  void OpenShop();

 protected:
  void Start() override;

 private:
  bool tickOnOffValue = true;
};

}  // namespace pelora
