// The steps from the still to the save, and browsing and buying on the way.
#include "frame/audio_manager.h"
#include "frame/translator.h"
#include "minigames/activities/photo/camera_controller.h"
#include "pet/purchase.h"
#include "services/crash_log.h"

namespace pelora {

using enum PhotoProccessState;

// The shelf refers to frameIndex and does not copy it, so Browse moves the real index even through
// a const shelf.
CameraController::Shelf CameraController::Frames() {
  return {photoFrames.backgrounds, frameIndex, *frameImage, BOOL_Data::CAMERA_BACKGROUND_1_PURCHASED,
          "PHOTO_FRAME",           STICKER};
}

CameraController::Shelf CameraController::Stickers() {
  return {photoStickers.stickers, stickerIndex, *stickerImage, BOOL_Data::CAMERA_STICKER_1_PURCHASED,
          "PHOTO_STICKER",        TO_SAVE};
}

// Shows the controls that belong to the state, then points the shared buttons at that state's
// actions. The previous, next and select buttons serve both frames and stickers, so they must be
// bound anew on every change.
void CameraController::SetPhotoProccessState(PhotoProccessState state) {
  CrashLog::Log(fmt::format("SetPhotoProcessState: {}", NameOf(state)));
  selectionPanel->SetActive(state == FRAME || state == STICKER);
  buttonBack->object.SetActive(state != TAKE);
  buttonCameraSwitch->object.SetActive(state == TAKE);
  buttonTakePhoto->object.SetActive(state == TAKE);
  buttonSave->object.SetActive(state == TO_SAVE);
  stickerImage->object.SetActive(state == STICKER || state == TO_SAVE);

  if (state == TAKE) {
    frameImage->sprite = photoFrames.backgrounds[frameIndex].sprite;
    // After a still has been taken this brings the live picture back: once the cameras are known,
    // CameraInitialization only makes a new texture.
    if (hasCameraPermission) Guard("InitCam", [this] { CameraInitialization(); });
  } else {
    backButtonAction = [this, state] {
      // Stepping back relies on the order of the enum: STICKER leads to FRAME, and FRAME to TAKE.
      // The state is captured by value, so the action keeps the one it was made for.
      SetPhotoProccessState(state + -1);
      AudioManager::PlaySound(SoundID::UI_BACK);
    };
  }
  if (state == FRAME || state == STICKER) {
    const bool frames = state == FRAME;
    prevButtonAction = [=, this] { frames ? PrevFrame() : PrevSticker(); };
    nextButtonAction = [=, this] { frames ? NextFrame() : NextSticker(); };
    selectButtonAction = [=, this] { frames ? SelectFrame() : SelectSticker(); };
    Show(frames ? Frames() : Stickers());
  }

  CrashLog::Log(fmt::format("Adding Listeners: {}", NameOf(state)));
  const auto bind = [this](Button& button, const Action& action) {
    // Without this, each change of state would add one more listener, and a single click would run
    // the actions of earlier states too.
    button.onClick.RemoveAll(*this);
    button.onClick.Add(*this, action);
  };
  bind(*buttonPrev, prevButtonAction);
  bind(*buttonNext, nextButtonAction);
  bind(*selectionButton, selectButtonAction);
  bind(*buttonBack, backButtonAction);
  onStateEntered(state);
}

void CameraController::Show(const Shelf& shelf) {
  const PhotoItem& item = shelf.items[shelf.index];
  // The purchase flags run in the order of the list: item 3 is looked up at firstFlag + 3.
  // Reordering the items would therefore hand their ownership to others.
  const bool owned = SaveManager::GetData(shelf.firstFlag + shelf.index);
  shelf.image.sprite = item.sprite;
  Translator::GetTraduction(objectName, item.name);
  ShowPrice(*objectPrice, {item.price, item.rewardVideo}, owned ? Ownership::Owned : Ownership::Locked);
  onItemShown(shelf.image, shelf.index, owned);
}

void CameraController::Browse(const Shelf& shelf, int step) {
  AudioManager::PlaySound(SoundID::UI_CLICK);
  // Browsing stops at either end and does not wrap: with 5 items, a step forward from index 4
  // stays at 4.
  shelf.index = std::clamp(shelf.index + step, 0, int(shelf.items.size()) - 1);
  Show(shelf);
}

void CameraController::Select(const Shelf& shelf) {
  AudioManager::PlaySound(SoundID::UI_CLICK);
  const PhotoItem& item = shelf.items[shelf.index];
  // The state moves on only in the callback. It copies the next state, because the shelf is a
  // temporary of SelectFrame or SelectSticker and may be gone by then.
  BuyOrWatch({.price = {item.price, item.rewardVideo},
              .ownedFlag = shelf.firstFlag + shelf.index,
              .reason = fmt::format("{} {}", shelf.reason, NameOf(item.name)),
              .canAddExperience = true},
             *this, [this, next = shelf.next](Payment) { SetPhotoProccessState(next); });
}

}  // namespace pelora
