// One toy: how it is picked up and put down, and how it looks while it waits in a back line.
#pragma once

#include "engine/physics/collider_3d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace pelora {

class TidyUpShelfHolder;
class TidyUpShelfSpace;

inline constexpr int kTidyObjectLayer = 8, kShelfSpaceLayer = 9;

/// Its object also carries its sprite, and a box collider on `kTidyObjectLayer`.
class TidyUpObject : public Component {
 public:
  /// How long it takes to come one line forward.
  static constexpr float kStepSeconds = 0.5f;

  int ID = 0;
  /// Part of a merging pair, and no longer to be touched.
  bool Matched = false;
  /// 0 only once it has arrived in the front line.
  int LinePos = 0;
  /// The one toy that may be moved during the tutorial.
  bool IsTutorialGoal = false;
  bool isSelected = false;
  float backLineYOffset = 0;
  Color backLineColor;

  Ref<TidyUpShelfSpace> CurrentShelfSpace;
  Ref<TidyUpShelfHolder> currentHolder;

  bool IsInBackLine() const { return LinePos > 0; }
  bool HasSameObjectID(int id) const { return ID == id; }
  /// Takes it out of the front line and the column that it stood in.
  void SetCurrentShelfSpace(TidyUpShelfSpace& shelf, Ref<TidyUpShelfHolder> holder);

  void SetInBackLine(int line);
  void FaceOneLine();
  void SetToFrontLine(float delay);

  void PickUpObject();
  /// Without a cupboard, or with a full one, it flies home.
  void PlaceOnShelf(TidyUpShelfSpace* shelf);
  /// Leaves it lifted over its slot, to follow the next press.
  void PlaceBackToSameShelf();
  /// Ends a landing that is still under way, so that something else may move it.
  void FinishRelease() { releaseSequence.Complete(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateClick();
  void UpdateOnlyDrag();
  bool WasPressed();
  void Take();
  void FollowPointer();
  void Drop();
  void Settle();

  /// A toy that rests lifted takes the next press, even if that lands on another toy.
  static inline Ref<TidyUpObject> inHand;

  Ref<SpriteRenderer> sprite;
  Ref<BoxCollider> collider;
  Color frontLineColor;
  int frontLineSortOrder = 0;

  bool objIsTaken = false;
  Vec3 objOriginalPos{0};
  Vec2 pressPoint{0};
  Tween pickUpSequence, releaseSequence;
};

}  // namespace pelora
