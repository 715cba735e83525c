// The entrance in general mode: the mystery box, the cupcake table, and the way into the menus.
#pragma once

#include "engine/animation/animator.h"
#include "rooms/room_canvas_controller.h"
#include "rooms/room_controller.h"

namespace pelora {

class GamesCanvas;
class OptionsCanvas;
class Player_Entrance;

class EntranceController : public RoomController {
 public:
  Ref<OptionsCanvas> options;
  Ref<GamesCanvas> gamesCanvas;
  Ref<Object> gamesCanvasButton;
  Ref<Object> cupcakesTablePosition, misteryBoxPosition, activityButtonPosition;
  /// The box and the table flash together.
  Pulse pulse{.period = 5};

  /// None while she sleeps.
  Ref<Player_Entrance> GetPlayer() const { return player; }

  void ShowTutoHand();
  /// At once.
  void HideUI();
  /// Opens the interface, then the input gate, and shows the next hand.
  Routine ActivateUI();
  Routine ActivateUIWithoutPlaying();
  Routine UntilUIIsOpen();

  void OpenActivityPanel();
  void OpenOptions();
  void OpenShop() override;
  void LoadCupcakes() { LeaveByButton("CupcakesShop"); }
  /// For decoration mode: ends whatever is going on.
  void CloseGeneralMode();

 protected:
  void Start() override;
  bool AcceptsTaps() const override;
  void OnTap(const Tags& tags) override;
  void UpdatePulses() override;
  void OnLeaving() override;

 private:
  Routine BackFromMisteryBox();

  Ref<Player_Entrance> player;
  Ref<Animator> anim = object.Require<Animator>();
};

class EntranceCanvasController : public RoomCanvasController {
 public:
  EntranceCanvasController() : RoomCanvasController(Room::Entrance) {}

  Ref<Object> collectionCanvas;

  void GoToDecorationMode() override;
  /// Once it is open, Pelora listens again and the next hand shows.
  void OpenGeneralCanvasUI() override;
  void OpenCollections() { ShowCollections(true); }
  void CloseCollections() { ShowCollections(false); }

 protected:
  void OnLeaveDecoration() override;

 private:
  EntranceController& Controller() const { return generalCanvas->Require<EntranceController>(); }
  Routine ResumeAudioOnceOpen();
  void ShowCollections(bool shown);
};

}  // namespace pelora
