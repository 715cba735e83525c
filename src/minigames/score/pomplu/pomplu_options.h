// The options over the running game: play again or go home, each after a yes. Neither pays any coins.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace pelora {

class PompluOptions : public Component {
 public:
  enum class ActionID { RELOAD, MAIN_MENU };

  Ref<Object> canvas;
  Ref<Image> background;
  Ref<Object> reloadButton, exitButton;
  /// The panel asks by showing one of its pictures, which are listed by `ActionID`.
  Ref<Object> exitPanel;
  std::array<Ref<Object>, 2> exitPanelPictures;
  Event<> onOpen, onClose, onLeave;

  void OpenOptions();
  void CloseOptions();
  bool IsOpen() const { return isOpen; }

  void ReloadLevel() { ShowExitOrReloadPanel(ActionID::RELOAD); }
  void ExitLevel() { ShowExitOrReloadPanel(ActionID::MAIN_MENU); }
  /// The yes button: does what was asked for.
  void Accept() { actionID == ActionID::RELOAD ? AcceptReloadPanel() : AcceptExitPanel(); }
  void CancelExitPanel();

 private:
  void ShowExitOrReloadPanel(ActionID action);
  void AcceptReloadPanel() { Leave("Minigame_Pomplu"); }
  void AcceptExitPanel() { Leave("Entrance"); }
  void Leave(std::string sceneName);
  void SetAsking(bool asking);

  ActionID actionID = ActionID::RELOAD;
  bool isOpen = false, isLoadingScene = false;
};

}  // namespace pelora
