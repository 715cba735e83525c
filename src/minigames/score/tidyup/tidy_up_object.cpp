/*
 * Moves one toy under the pointer and lets it land. Update runs one of two input modes, and both
 * go through Take, FollowPointer and Drop to PlaceOnShelf, which asks a cupboard to accept the toy
 * and starts the landing that Settle ends. The static inHand keeps a second toy from being taken
 * meanwhile, and the controller's ongoingFlourish is up from the drop until the toy has settled.
 */
#include "minigames/score/tidyup/tidy_up_object.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "minigames/score/tidyup/tidy_up_game_controller.h"

namespace pelora {
namespace {

using Controller = TidyUpGameController;

// Takes a held toy from order 10 to 20, over doors (12) and trim (14) but under the HUD (50).
constexpr int kHeldOrderRise = 10;
constexpr float kLiftHeight = 0.25f, kSamePointSquared = 1e-10f;

Object* UnderPointer(int layer) {
  const Ray ray = Camera::Main()->ScreenPointToRay(Input::Position());
  const auto hit = Physics::Raycast(ray, kAnyDistance, MaskOf(layer));
  return hit ? &hit->collider->object : nullptr;
}

}  // namespace

void TidyUpObject::Awake() {
  sprite = object.Require<SpriteRenderer>();
  collider = object.Require<BoxCollider>();
  // The sprite's look at this moment is what the toy returns to in the front line, so it must not
  // have been tinted for a back line yet.
  frontLineColor = sprite->color;
  frontLineSortOrder = sprite->sortingOrder;
}

void TidyUpObject::SetCurrentShelfSpace(TidyUpShelfSpace& shelf, Ref<TidyUpShelfHolder> holder) {
  // Only the front line is searched, as toys further back have their colliders off and cannot be
  // dragged away. A move within the same cupboard keeps its entry in the line.
  if (CurrentShelfSpace && CurrentShelfSpace != &shelf) {
    std::erase(CurrentShelfSpace->linesOfObjects[0].objectsContained, this);
  }
  if (currentHolder) std::erase(currentHolder->objects, this);
  CurrentShelfSpace = shelf;
  currentHolder = holder;
}

void TidyUpObject::SetInBackLine(int line) {
  object.localPosition = {0, backLineYOffset * float(line), 0};
  sprite->color = line > 1 ? backLineColor.WithAlpha(0) : backLineColor;
  sprite->sortingOrder = frontLineSortOrder - 1 - line;
  collider->SetEnabled(false);
}

void TidyUpObject::FaceOneLine() {
  Tweens::LocalMoveY(object, backLineYOffset * float(--LinePos), kStepSeconds);
  Tweens::Tint(*sprite, backLineColor, kStepSeconds / 2).SetDelay(kStepSeconds / 2);
}

void TidyUpObject::SetToFrontLine(float delay) {
  // Until the glide completes, LinePos stays above 0 and the collider stays off, so the toy still
  // counts as a back one and cannot be grabbed on its way.
  Tweens::LocalMoveY(object, 0, kStepSeconds).SetDelay(delay).OnComplete([this] {
    sprite->sortingOrder = frontLineSortOrder;
    sprite->color = frontLineColor;
    collider->SetEnabled(true);
    LinePos = 0;
  });
}

void TidyUpObject::Update() {
  const Ref<Controller> game = Controller::instance;
  if (!game || Matched || (!game->TutorialShown && !IsTutorialGoal)) return;
  game->dragAndClick ? UpdateClick() : UpdateOnlyDrag();
}

void TidyUpObject::UpdateClick() {
  if (WasPressed()) isSelected ? PlaceOnShelf(nullptr) : PickUpObject();
  if (inHand != this) return;
  if (Input::Held()) {
    sprite->sortingOrder = frontLineSortOrder + kHeldOrderRise;
    FollowPointer();
  }
  if (!Input::Released()) return;
  // Measured from the press that took the toy up. A plain click leaves it lifted and in hand; a
  // release elsewhere drops it.
  const Vec2 travel = Input::Position() - pressPoint;
  glm::dot(travel, travel) < kSamePointSquared ? PlaceBackToSameShelf() : Drop();
}

void TidyUpObject::UpdateOnlyDrag() {
  if (WasPressed()) Take();
  if (inHand != this) return;
  if (Input::Held()) FollowPointer();
  if (Input::Released()) Drop();
}

bool TidyUpObject::WasPressed() {
  if (!Input::Pressed() || objIsTaken || inHand) return false;
  pressPoint = Input::Position();
  return UnderPointer(kTidyObjectLayer) == &object;
}

void TidyUpObject::Take() {
  // Must come first: completing the landing runs Settle, which clears objIsTaken and moves the toy
  // to objOriginalPos. Done later, it would undo the lines below.
  FinishRelease();
  inHand = this;
  objIsTaken = true;
  objOriginalPos = object.Position();
  Controller::instance->Play(Controller::instance->takeObjectSound);
  pickUpSequence = Tweens::NewSequence(*this)
                       .Append(Tweens::Scale(object, 1.5f, 0.2f))
                       .Append(Tweens::Scale(object, 1.2f, 0.1f));
}

void TidyUpObject::PickUpObject() {
  Take();
  isSelected = true;
  sprite->sortingOrder = frontLineSortOrder + kHeldOrderRise;
  sprite->maskInteraction = MaskInteraction::None;
}

void TidyUpObject::FollowPointer() {
  const Camera& camera = *Camera::Main();
  const float depth = std::abs(camera.object.Position().z - object.Position().z);
  // Follows in x and y but keeps the depth it was taken from.
  object.SetPosition({Vec2(camera.ScreenToWorldPoint({Input::Position(), depth})), objOriginalPos.z});
}

void TidyUpObject::Drop() {
  Controller::ongoingFlourish = true;
  const Object* hit = UnderPointer(kShelfSpaceLayer);
  TidyUpShelfSpace* shelf = hit ? hit->Get<TidyUpShelfSpace>() : nullptr;
  PlaceOnShelf(shelf && !shelf->Closed ? shelf : nullptr);
}

void TidyUpObject::PlaceBackToSameShelf() {
  Tweens::Move(object, currentHolder->object.Position() + Vec3(0, kLiftHeight, 0), 0.1f).OnComplete([this] {
    Controller::ongoingFlourish = false;
    sprite->sortingOrder = frontLineSortOrder;
  });
}

void TidyUpObject::PlaceOnShelf(TidyUpShelfSpace* shelf) {
  // An accepted toy already stands in its new slot, so its position there becomes home. If the
  // cupboard is missing or refuses, the old home stays and the toy flies back to it.
  if (!objIsTaken || (shelf && shelf->TryAddObject(*this, 0))) objOriginalPos = object.Position();
  inHand = nullptr;
  // A toy that can only be dragged cannot be taken again before it has landed.
  if (Controller::instance->dragAndClick) objIsTaken = isSelected = false;
  Controller::instance->Play(Controller::instance->putObjectSound);
  // Otherwise the pick-up and the landing would both drive the scale.
  pickUpSequence.Kill();
  // The flight takes 0.2 s, while the scale dips to 0.5 by 0.1 s and is back at 1 by 0.3 s, when
  // Settle runs.
  releaseSequence = Tweens::NewSequence(*this)
                        .Insert(0, Tweens::Move(object, objOriginalPos, 0.2f))
                        .Insert(0, Tweens::Scale(object, 0.5f, 0.1f))
                        .Insert(0.1f, Tweens::Scale(object, 1, 0.2f))
                        .OnComplete([this] { Settle(); });
}

void TidyUpObject::Settle() {
  Controller::ongoingFlourish = false;
  objIsTaken = false;
  sprite->sortingOrder = frontLineSortOrder;
  if (Controller::instance->dragAndClick) sprite->maskInteraction = MaskInteraction::VisibleOutside;
  object.SetPosition(objOriginalPos);
  object.localScale = Vec3(1);
}

}  // namespace pelora
