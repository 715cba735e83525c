// The photo booth: a live picture, a still, a frame, a sticker and the save. It sits on the booth's canvas.
#pragma once

#include <map>
#include <string>

#include "data/save_keys.h"
#include "engine/input/input.h"
#include "engine/render/live_texture.h"
#include "engine/ui/canvas.h"
#include "minigames/activities/photo/photo_items.h"
#include "minigames/activities/photo/picture_poser.h"
#include "pet/coin_label.h"
#include "widgets/buttons.h"

namespace pelora {

PELORA_NAMED_ENUM(PhotoProccessState, TAKE, FRAME, STICKER, TO_SAVE)

class CameraController : public PicturePoser {
 public:
  using PhotoProccessState = pelora::PhotoProccessState;
  enum class CameraID { FRONT, BACK };
  enum class AspectRatio {
    ASPECT_16_9,
    ASPECT_19_9,
    ASPECT_18_10,
    ASPECT_16_10,
    ASPECT_20_9,
    ASPECT_21_9,
    ASPECT_3_4
  };

  ScriptablePhotoBackgrounds photoFrames;
  ScriptablePhotoStickers photoStickers;

  /// Orthographic, and looking at the world's origin.
  Ref<Camera> mainCam;
  Ref<Canvas> canvas;
  /// Its parent is the photo's square. It starts at the turn that stands a back camera's picture up.
  Ref<Image> camImagen;
  Ref<Image> stickerImage;
  /// Stands on the canvas's bottom edge; the photo is the square at its foot.
  Ref<Object> frame;
  Ref<Object> bigFrame, selectionPanel, savedTextInfo;
  /// Hints and sparkles, which are kept out of the saved photo.
  Ref<Object> overPhoto;
  Ref<Button> buttonCameraSwitch, buttonTakePhoto, buttonBack, buttonSave;
  Ref<Button> buttonPrev, buttonNext, selectionButton;
  Ref<Text> objectName, objectPrice, starsText;
  Ref<CoinLabel> coins;

  // For what only dresses the scene.
  Event<PhotoProccessState> onStateEntered;
  /// The picture that now shows a frame or sticker, its place in the list, and whether it is owned.
  Event<Image&, int, bool> onItemShown;
  /// `HasCamera` may have changed.
  Event<> onCameraChanged;
  Event<> onFrameSized, onShutter, onSaved;

  void TakePhoto();
  void SwitchCam();
  bool HasCamera() const { return bool(webCamTexture); }
  bool HasBothCameras() const { return !isOnlyOneCam && cameraNames.size() == 2; }
  void SavePhoto();
  void Exit();
  void OpenShop() { coins->OpenShop(); }
  void SetFrameSize();
  static float GetScaleByAspect();

  void SetPhotoProccessState(PhotoProccessState state);
  void PrevFrame() { Browse(Frames(), -1); }
  void NextFrame() { Browse(Frames(), 1); }
  void SelectFrame() { Select(Frames()); }
  void PrevSticker() { Browse(Stickers(), -1); }
  void NextSticker() { Browse(Stickers(), 1); }
  void SelectSticker() { Select(Stickers()); }

  /// Poses the sticker by this frame's touches.
  void MoveTo();
  using PicturePoser::Rotate, PicturePoser::Scale;

 protected:
  Renderer& Picture() override { return *stickerImage; }
  void Start() override;
  void LateUpdate() override;

 private:
  /// What browsing frames and browsing stickers differ in.
  struct Shelf {
    const std::vector<PhotoItem>& items;
    int& index;
    Image& image;
    BOOL_Data firstFlag;
    std::string_view reason;
    PhotoProccessState next;
  };

  // The live picture.
  void InitCam();
  void CameraInitialization();
  void UseCamera(CameraID camera);
  void MakeTexture();
  void DestroyTexture();
  void ApplyFrontTransforms();
  void ApplyBackTransforms();
  void FitCamImage();
  Routine UnlockSwitch();

  // The choices.
  Shelf Frames();
  Shelf Stickers();
  void Show(const Shelf& shelf);
  void Browse(const Shelf& shelf, int step);
  void Select(const Shelf& shelf);

  // The gestures.
  void Move1(const Touch& touch);
  void Move2(const Touch& first, const Touch& second);
  void Scale(const Touch& first, const Touch& second);
  void Rotate(const Touch& first, const Touch& second);
  Vec3 WorldPoint(Vec2 screen) const { return mainCam->ScreenToWorldPoint({screen, 0}); }

  // The save.
  void SaveToGalleryButton();
  Routine SaveRoutine();
  bool CapturePhoto();
  bool SavingPhotoToGallery(std::string_view jpeg);

  Ref<LiveTexture> webCamTexture;
  std::string lastOpenFailure;
  std::map<CameraID, CameraDevice> cameraNames;
  CameraID cameraAssigned = CameraID::FRONT;
  bool initialized = false, isOnlyOneCam = false, hasCameraPermission = false, isTakePhotoAllowed = true;
  float frontTextureRotation = 0;
  SpritePtr photoCapturedTexture;
  Vec2 fittedSize{0};

  Ref<Image> frameImage;
  int frameIndex = 0, stickerIndex = 0;
  Action prevButtonAction, nextButtonAction, selectButtonAction, backButtonAction;

  Vec2 bounds{0};
  Vec3 lastTouch{0}, scaleLastDistance{0}, rotationLastVector{0};
};

}  // namespace pelora
