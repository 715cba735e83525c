#include "minigames/activities/photo/photo_scene.h"

#include "engine/application.h"
#include "minigames/activities/photo/camera_controller.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

using enum PhotoProccessState;

/// What the buttons take below the photo, and the banner and the top row above it.
constexpr float kRoomBelow = 520, kRoomAbove = 410, kGarlandHeight = 240;
/// The photo's side that the booth's trimmings are drawn for.
constexpr float kUsualSide = 972;
constexpr float kStickerSide = 840;

/// A touch that begins on it, and so on no button, poses the sticker until the last finger has left.
class GesturePad : public PointerHandler {
 public:
  Ref<CameraController> booth;
  Event<> onTouched;

  void OnPointerDown(const PointerEvent&) override {
    following = booth->stickerImage->object.IsActive();
    if (following) onTouched();
  }

 protected:
  void Update() override {
    following = following && !Input::Touches().empty();
    if (following) booth->MoveTo();
  }

 private:
  bool following = false;
};

/// Only in the picture, as the object's own scale is the child's to set.
void Pop(Object& picture, float from) {
  Tweens::Kill(picture.InstanceId());
  Tweens::Value(picture, from, 1, 0.3f, [&picture](float scale) { picture.drawScale = Vec2(scale); })
      .SetEase(Ease::OutBack)
      .SetId(picture.InstanceId());
}

void AddRoom(Object& canvas) {
  AddBackdrop(canvas, "photo/booth/wall");
  AddDecoration(canvas, "Stage", "photo/booth/stage")
      .object.Pivoted(Anchor::kBottom)
      .Anchored(Anchor::kBottom);
  for (const float side : {-1.0f, 1.0f}) {
    Object& curtain = AddDecoration(canvas, "Curtain", "photo/booth/curtain").object;
    curtain.Pivoted(Anchor::kBottomLeft).Anchored({(side + 1) / 2, 0}, {0, 250}).localScale.x = -side;
  }
  AddDecoration(canvas, "Valance", "photo/booth/valance").object.Pivoted(Anchor::kTop).Anchored(Anchor::kTop);
}

/// Only the rim of a square picture, in four strips: blending its middle, which the photo hides, would be
/// wasted.
Object& AddRim(Object& parent, std::string name, std::string_view spriteName, float width) {
  Object& rim = parent.AddChild(std::move(name));
  const SpritePtr whole = LoadSprite(spriteName);
  if (!whole) return rim;
  const float low = width / whole->size.x, high = 1 - low;
  for (const Rect& part : {Rect{{0, 0}, {high, low}}, Rect{{high, 0}, {1, high}}, Rect{{low, high}, {1, 1}},
                           Rect{{0, low}, {low, 1}}}) {
    const Vec2 size = part.Size() * whole->size, center = (part.Center() - 0.5f) * whole->size;
    Image& strip = AddDecoration(rim, "Strip", "", size);
    strip.sprite = std::make_shared<Sprite>(
        Sprite{.name = whole->name, .texture = whole->texture, .size = size, .uv = part});
    strip.object.At(center.x, center.y);
  }
  return rim;
}

/// What lies round the photo and behind it; the answer is centred on the photo and scaled with it.
Object& AddTrimmings(Object& canvas, CameraController& booth) {
  Object& trimmings = canvas.AddChild("Trimmings").Anchored(Anchor::kBottom);
  AddDecoration(trimmings, "Garland", "photo/booth/garland").object.At(0, 730).Add<Fidget>().bob = 4;
  booth.bigFrame = AddRim(trimmings, "BigFrame", "photo/booth/ruffle", 110);
  auto& crest = AddDecoration(trimmings, "Crest", "photo/booth/crest").object.At(0, 600).Add<Fidget>();
  crest.rock = 3;
  crest.period = 3;
  AddRim(trimmings, "Bezel", "photo/booth/bezel", 74);

  constexpr int kBulbsEachSide = 8;
  constexpr float kReach = kUsualSide / 2 + 25;
  for (int i = 0; i < 4 * kBulbsEachSide; ++i) {
    const Vec3 onTop(kReach * (2.0f * float(i % kBulbsEachSide) / kBulbsEachSide - 1), kReach, 0);
    Object& bulb = AddDecoration(trimmings, "Bulb", "photo/booth/bulb").object;
    auto& glow = bulb.At(Euler(0, 0, -90.0f * float(i / kBulbsEachSide)) * onTop).Add<Fidget>();
    glow.pulse = 0.16f;
    glow.phase = float(i) / -4;
  }
  return trimmings;
}

Object& AddPhoto(Object& canvas, CameraController& booth) {
  Object& photo = canvas.AddChild("Photo").Anchored(Anchor::kBottom);
  booth.camImagen = AddDecoration(photo, "CamImage", "photo/booth/blank");
  booth.camImagen->cover = true;
  booth.camImagen->object.Turned(-90);

  Object& noCamera = AddDecoration(photo, "NoCamera", "photo/booth/blank").object.Stretched();
  auto& sleeper =
      AddDecoration(noCamera, "Sleeper", "photo/booth/no_camera", Vec2(620)).object.At(0, -30).Add<Fidget>();
  sleeper.pulse = 0.02f;
  sleeper.period = 3;
  booth.onCameraChanged.Add(noCamera, [&] { noCamera.SetActive(!booth.HasCamera()); });

  // Held by its foot, so that the square picture sits at the bottom of the tall rectangle.
  booth.frame = AddDecoration(canvas, "Frame", "").object.Pivoted(Anchor::kBottom).Anchored(Anchor::kBottom);
  booth.stickerImage = AddDecoration(canvas, "Sticker", "", Vec2(kStickerSide));
  booth.Restart();
  booth.onItemShown.Add(photo, [&booth](Image& shown, int, bool) {
    if (&shown == booth.stickerImage.Get()) Pop(shown.object, 0.6f);
  });
  return photo;
}

/// The flash, the sparkles, and a hand that shows that the sticker can be moved.
Object& AddEffects(Object& canvas, CameraController& booth, GesturePad& pad) {
  Object& over = canvas.AddChild("OverPhoto").Anchored(Anchor::kBottom);
  booth.overPhoto = over;
  Image& flash = AddDecoration(over, "Flash", "");
  flash.object.Stretched();
  flash.color = kClear;
  booth.onShutter.Add(flash, [&flash] {
    flash.color = kWhite;
    Tweens::Fade(flash, 0, 0.5f);
  });

  // In the corners, where they hide nobody's face.
  for (const Vec2 corner : {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kBottomLeft, Anchor::kBottomRight}) {
    ParticleSystem& sparkles = AddEffect(over, "Sparkles", Effect::Sparkles, 0.8f);
    sparkles.object.Anchored(Lerp(corner, Anchor::kCenter, 0.2f));
    booth.onItemShown.Add(sparkles, [&booth, &sparkles](Image& shown, int, bool) {
      if (&shown.object == booth.frame.Get()) sparkles.Play();
    });
  }
  ParticleSystem& stars = AddEffect(over, "Stars", Effect::Stars, 2);
  booth.onSaved.Add(stars, [&stars] { stars.Play(); });

  Object& hint = over.AddChild("DragHint").At(20, -120).Hidden();
  AddHandImage(hint);
  hint.Add<Animator>().AddState(HandDragClip({220, -130}).Looping());
  booth.onStateEntered.Add(hint, [&hint](PhotoProccessState state) { hint.SetActive(state == STICKER); });
  pad.onTouched.Add(hint, [&hint] { hint.Destroy(); });
  return over;
}

/// Shares out the height that the buttons leave, on whole pixels so that the saved square has clean edges.
float FootOfPhoto(const Canvas& canvas, float side) {
  const float scale = canvas.ScaleFactor();
  const float lowest = Screen::SafeArea().min.y / scale + kRoomBelow;
  const float highest = Screen::SafeArea().max.y / scale - kRoomAbove - side;
  return std::round(Lerp(lowest, highest, 0.36f) * scale) / scale;
}

}  // namespace

void BuildPhotoBooth(Object& scene) {
  Camera& camera = AddMainCamera(scene);
  camera.orthographic = true;
  camera.cullingMask = MaskOf(0);
  camera.object.At({0, 0, -10});

  Object& canvas = scene.AddChild("Canvas");
  auto& booth = canvas.Add<CameraController>();
  booth.mainCam = camera;
  booth.canvas = canvas.Add<Canvas>(camera, 10.0f);
  booth.photoFrames = ScriptablePhotoBackgrounds::Load();
  booth.photoStickers = ScriptablePhotoStickers::Load();

  AddRoom(canvas);
  auto& pad = AddGroup(canvas, "GesturePad").Add<GesturePad>();
  pad.booth = booth;
  Object& trimmings = AddTrimmings(canvas, booth);
  Object& photo = AddPhoto(canvas, booth);
  Object& effects = AddEffects(canvas, booth, pad);
  booth.onFrameSized.Add(photo, [&] {
    const float side = booth.frame->Size().x, foot = FootOfPhoto(*booth.canvas, side);
    booth.frame->At(0, foot);
    const float headroom = canvas.Size().y - foot - side;
    trimmings.Require("Garland").SetActive(headroom > kRoomAbove + kGarlandHeight);
    trimmings.At(0, foot + side / 2).Scaled(side / kUsualSide);
    for (Object* square : {&photo, &effects}) square->At(0, foot + side / 2).Sized(Vec2(side));
  });

  Object& safeArea = AddSafeArea(canvas);
  AddPhotoHostess(scene, safeArea, booth);
  AddPhotoInterface(safeArea, booth);
}

}  // namespace pelora
