// What stands where in a cupboard, and its door.
#include "minigames/score/tidyup/tidy_up_shelf_space.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "minigames/score/tidyup/tidy_up_game_controller.h"

namespace pelora {

using Controller = TidyUpGameController;

void TidyUpShelfSpace::Awake() {
  // Slots are kept in the order they are found, and the deal fills them in that order.
  for (TidyUpShelfHolder* holder : object.GetAllInChildren<TidyUpShelfHolder>()) holders.emplace_back(holder);
  sprite = object.Require<SpriteRenderer>();
  matchedColor = sprite->color.WithAlpha(1);

  // The tutorial looks at the merged pair before it leaves the line; the controller's other listeners after.
  Controller& game = *Controller::instance;
  onObjectAddedToShelf.Add(*this, [this](TidyUpObject&, TidyUpShelfSpace& origin) { ObjectAdded(origin); });
  onPairMatched.Add(game, std::bind_front(&Controller::CheckForTutorialMatched, &game));
  onPairMatched.Add(*this, std::bind_front(&TidyUpShelfSpace::UpdateLines, this));
  onPairMatched.Add(*this, std::bind_front(&TidyUpShelfSpace::CheckAllLinesEmpty, this));
}

bool TidyUpShelfSpace::AllLinesEmpty() const {
  // Also true while there are no lines yet.
  return std::ranges::all_of(linesOfObjects, [](const Line& line) { return line.objectsContained.empty(); });
}

bool TidyUpShelfSpace::CheckIfMatched() const {
  const TidyUpObjects& front = FrontLine().objectsContained;
  // The size check comes first because all_of would pass an empty line, and a single toy would
  // match itself.
  return front.size() >= 2 &&
         std::ranges::all_of(front, [&](const auto& obj) { return obj->HasSameObjectID(front[0]->ID); });
}

void TidyUpShelfSpace::InitLines(int amountOfLines) {
  // Only the first call with a positive amount sets the number of lines; later ones leave the toys
  // as they are.
  if (linesOfObjects.empty()) linesOfObjects.resize(amountOfLines);
}

void TidyUpShelfSpace::Stand(TidyUpObject& obj, TidyUpShelfHolder& holder) {
  // Must come before the toy joins the slot: it erases the toy from its old slot, which may be
  // this very one, and would otherwise remove the new entry too.
  obj.SetCurrentShelfSpace(*this, holder);
  holder.objects.emplace_back(obj);
  obj.object.SetParent(holder.object);
  obj.object.localPosition = Vec3(0);
}

void TidyUpShelfSpace::InitialPlaceObject(TidyUpObject& obj, size_t line) {
  // A line that does not exist, a full line or a toy already in it is passed over without a word.
  if (line >= linesOfObjects.size()) return;
  TidyUpObjects& contained = linesOfObjects[line].objectsContained;
  if (contained.size() >= containerSpace || std::ranges::count(contained, Ref(obj)) > 0) return;
  contained.emplace_back(obj);

  const auto holder = std::ranges::find(holders, line, [](const auto& slot) { return slot->objects.size(); });
  if (holder == holders.end()) return obj.SetCurrentShelfSpace(*this, nullptr);
  Stand(obj, **holder);
  obj.LinePos = int(line);
  if (line > 0) obj.SetInBackLine(int(line));
}

bool TidyUpShelfSpace::TryAddObject(TidyUpObject& obj, size_t line) {
  TidyUpObjects& contained = linesOfObjects.at(line).objectsContained;
  // Counts the toy itself if it is already here: alone in its cupboard it may change slots, but
  // beside another toy it is refused and flies home.
  if (contained.size() >= containerSpace) return false;
  if (std::ranges::count(contained, Ref(obj)) == 0) contained.emplace_back(obj);

  // Read before Stand, which overwrites CurrentShelfSpace with this cupboard.
  TidyUpShelfSpace& origin = *obj.CurrentShelfSpace;
  Stand(obj, GetClosestHolderToCursor(obj, line));
  onObjectAddedToShelf(obj, origin);
  return true;
}

TidyUpShelfHolder& TidyUpShelfSpace::GetClosestHolderToCursor(const TidyUpObject& obj, size_t line) const {
  // The depth of 0 puts the cursor in the camera's plane. As the camera is orthographic, x and y
  // are still right, and slots at equal depth are all off by the same amount, so the nearest stays
  // the nearest.
  const Vec3 cursor = Camera::Main()->ScreenToWorldPoint({Input::Position(), 0});
  const auto distanceToCursor = [&](const Ref<TidyUpShelfHolder>& holder) {
    // The toy is in the line already, so it must be skipped, or its own slot would count as taken.
    // A taken slot is pushed to infinity and loses to any free one.
    const bool taken = std::ranges::any_of(linesOfObjects[line].objectsContained, [&](const auto& other) {
      return other.Get() != &obj && other->currentHolder == holder;
    });
    return taken ? INFINITY : glm::distance(cursor, holder->object.Position());
  };
  return **std::ranges::min_element(holders, {}, distanceToCursor);
}

void TidyUpShelfSpace::ShowItems() {
  for (size_t line = 0; line < linesOfObjects.size(); ++line) {
    // The count is noted when the call is queued, so that PopLineIn can tell whether toys have
    // left the line before its turn came.
    Controller::ProcessTimely({*this, [this, line, count = linesOfObjects[line].objectsContained.size()] {
                                 StartRoutine(PopLineIn(line, count));
                               }});
  }
}

Routine TidyUpShelfSpace::PopLineIn(size_t line, size_t count) {
  const TidyUpObjects toys = linesOfObjects[line].objectsContained;
  Tween lastPop;
  for (const Ref<TidyUpObject>& toy : toys) {
    lastPop = Tweens::NewSequence(*toy)
                  .Append(Tweens::Scale(toy->object, 1.1f, 0.15f))
                  .Append(Tweens::Scale(toy->object, 1, 0.05f));
  }
  if (toys.size() < count) {
    EngineLog::Info("Contained: {} Shelf: {}", toys.size(), object.name);
    co_return;
  }
  // All toys pop at the same time and take 0.2 s each, so waiting for the last one covers the
  // rest.
  co_await lastPop;
  Controller::ongoingFlourish = false;
}

void TidyUpShelfSpace::OpenCloseShelf(float duration, float delay, bool open) {
  // Changes before the door moves, so a closing cupboard refuses drops at once, and an opening one
  // accepts them while its door is still down.
  Closed = !open;
  Controller::instance->Play(open ? doorOpeningSound : doorClosingSound);
  Controller::ongoingFlourish = true;
  Tweens::Field(*shelfDoor, shelfDoor->localScale.y, open ? 0 : 1, duration)
      .SetDelay(delay + duration)
      .OnComplete([] { Controller::ongoingFlourish = false; });
}

void TidyUpShelfSpace::CheckAllLinesEmpty(TidyUpShelfSpace& shelfS) {
  // With these values the door waits 0.35 s and is shut after 0.6 s.
  if (&shelfS == this && AllLinesEmpty()) OpenCloseShelf(0.25f, 0.1f, false);
}

}  // namespace pelora
