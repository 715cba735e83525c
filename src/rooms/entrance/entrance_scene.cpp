/*
 * Assembles the entrance: tap zones, controllers, a Pelora who listens, the record button, the
 * corner buttons and the three panels. BuildEntrance creates the controllers and Pelora first and
 * links them afterwards, since they refer to one another. The panels come last because they need
 * the canvas controller, and the more-games panel also needs the button that opens it.
 */
#include "rooms/entrance/entrance_scene.h"

#include "rooms/entrance/entrance_menus_scene.h"
#include "rooms/entrance/entrance_timelines.h"
#include "rooms/entrance/mistery_box_scene.h"
#include "rooms/room_scene.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

Player_Entrance& AddTalkingPelora(Object& scene, Object& set) {
  const PeloraModel model = AddPelora(scene);
  model.object.Add<AudioSource>();
  auto& pelora = model.object.Add<Player_Entrance>();
  pelora.timeLineDirector = model.object.Add<TimelinePlayer>();
  // This "Pelora" is looked up in the set's model; it is not the pet that AddPelora has just made.
  pelora.originalPosition = set.Require("Pelora");
  pelora.misteryBox = AddMisteryBox(set);

  // A trip outlasts its surprise, so that a tap meant for a balloon cannot open what is behind it.
  const EntranceStage stage(set, model);
  pelora.heartsParticleSystem = stage.hearts;
  pelora.sayHelloTimeLine = stage.Greeting();
  pelora.confettiAnimation = stage.BoxTrip({"Armature_dance2", "Armature_clap"});
  pelora.misteryBoxAnimations = {
      stage.BoxTrip({"Armature_clap", "Armature_dance1", "Armature_jump", "Armature_happy"}),
      stage.BoxTrip({"Armature_jump", "Armature_Look", "Armature_dance2", "Armature_clap"}),
      stage.BoxTrip({"Armature_happy", "Armature_wobble", "Armature_jump", "Armature_blush"})};
  return pelora;
}

/// Rings spread from the record button for as long as she listens.
class ListeningWaves : public ParticleSystem {
 public:
  explicit ListeningWaves(Player& pet)
      : ParticleSystem({.sprites = {LoadSprite("fx/ring")},
                        .burst = 1,
                        .duration = 0.4f,
                        .lifetime = 0.9f,
                        .size = kMainButtonSize,
                        .endSize = 2.2f,
                        .fadeOut = 0.7f}),
        pet(pet) {}

 protected:
  // Play is called again only when the last emission is over, so a ring starts about every 0.4
  // seconds while she listens. Each lives for 0.9, which leaves two or three visible at once. When
  // she stops listening no new ring starts, and those already out fade by themselves.
  void Update() override {
    if (pet->GetState() == Player::State::HEARING && !IsEmitting()) Play();
  }

 private:
  Ref<Player> pet;
};

void AddRecordButton(Object& parent, Player_Entrance& pelora) {
  // The waves share the button's anchor and are added before it, so the rings come out from behind
  // it.
  parent.AddChild("Waves").Anchored(Anchor::kBottom, {0, kActionRowY}).Add<ListeningWaves>(pelora);
  Button& button = AddRoundButton(parent, "RecordButton", Hue::Coral, "microphone", kMainButtonSize);
  button.object.Anchored(Anchor::kBottom, {0, kActionRowY});
  // Moved to the first place among the button's children, so that the glaze lies under the icon
  // and not over it.
  AddDecoration(button.object, "Glaze", "ui/round/glaze").object.Stretched().SetSiblingIndex(0);
  // She sizes and pales it herself.
  button.pressedScale = Vec2(1);
  button.disabledTint = kWhite;
  // Press and release are bound separately, because she has to know both when a hold begins and
  // when it ends.
  button.onPress.Add(pelora, [&pelora] { pelora.OnPressedButton(); });
  button.onRelease.Add(pelora, [&pelora] { pelora.OnExitButton(); });
  pelora.recordingButton = button.object.Require<Image>();
  pelora.recordingIcon = button.object.Require("Icon").Require<Image>();
}

}  // namespace

void BuildEntrance(Object& scene) {
  const RoomScene room(scene, Room::Entrance);
  const RoomSet& set = room.set;
  // The zone names are the very strings that EntranceController::OnTap looks for among a tap's
  // tags, so a new name has to be given in both places.
  set.AddTapZone("MisteryBox", {-16.5f, 6.5f, 4}, {12, 13, 12});
  set.AddTapZone("CupcakesTable", {18, 12, 17}, {13, 24, 14});

  auto& canvasController = room.canvas.Add<EntranceCanvasController>();
  auto& controller = room.general.object.Add<EntranceController>();
  Player_Entrance& pelora = AddTalkingPelora(scene, set.model);
  // Compose returns the top row that it lays out, and the two corner buttons below are hung on it.
  Object& topRow = room.Compose(canvasController, controller, room.decoration.object.Add<EntranceDecorator>(),
                                pelora.object);
  pelora.entranceControllerRef = controller;
  pelora.canvasController = canvasController;
  AddRecordButton(room.general.bottom, pelora);

  // The centre of a standard button whose edge is 24 in from the right. The more-games button is
  // 150 wide but uses the same centre, so it sits straight below the gear, 180 down.
  constexpr float kCorner = -24 - kButtonSize / 2;
  AddRoundButton(topRow, "OpenOptions", Hue::Sky, "gear")
      .Calls(controller, &EntranceController::OpenOptions)
      .object.Anchored(Anchor::kRight, {kCorner, 0});
  Object& moreGames = AddRoundButton(topRow, "OpenCollections", Hue::Sun, "more_games", 150)
                          .Calls(canvasController, &EntranceCanvasController::OpenCollections)
                          .object.Anchored(Anchor::kRight, {kCorner, -180});
  Object& gamesButton = AddRoundButton(room.general.bottom, "OpenActivityPanel", Hue::Sky, "gamepad")
                            .Calls(controller, &EntranceController::OpenActivityPanel)
                            .object.Anchored(Anchor::kBottomLeft, {kActionRowInset, kActionRowY});

  // The panel's builder also hides the moreGames button until there is a game to show. The canvas
  // that it returns is the one that ShowCollections swaps with the general canvas.
  canvasController.collectionCanvas = AddMoreGamesPanel(scene, canvasController, moreGames);
  controller.gamesCanvas = AddGamesMenu(scene, canvasController);
  controller.options = AddOptionsScreen(scene, canvasController);
  controller.options->playerEntrance = pelora;
  controller.gamesCanvasButton = gamesButton;
  // A child of the button, so the hand's place follows the button wherever the screen's corner
  // puts it.
  controller.activityButtonPosition = gamesButton.AddChild("HandGames").At(15, -15);
  controller.misteryBoxPosition = room.AddHandTarget("HandMisteryBox");
  controller.cupcakesTablePosition = room.AddHandTarget("HandCupcakesTable");
  // The box has separate renderers for its body and lid, and both must be listed for it to flash
  // as a whole.
  controller.pulse.renderers = {set.Renderer("MisteryBoxBody"), set.Renderer("MisteryBoxLid"),
                                set.Renderer("CupcakesTable")};
}

}  // namespace pelora
