// One cupboard: two slots side by side, lines of toys one behind the other, and a door.
#pragma once

#include <optional>

#include "frame/lutko_sound.h"
#include "minigames/score/tidyup/tidy_up_object.h"

namespace pelora {

using TidyUpObjects = std::vector<Ref<TidyUpObject>>;

/// A slot. The toys that stand in it, in whatever line, are its children.
class TidyUpShelfHolder : public Component {
 public:
  TidyUpObjects objects;
};

/// Its object also carries its sprite, and a collider on `kShelfSpaceLayer`.
class TidyUpShelfSpace : public Component {
 public:
  struct Line {
    TidyUpObjects objectsContained;
  };

  /// Rolled up to a vertical scale of 0 when open.
  Ref<Object> shelfDoor;
  size_t containerSpace = 2;
  std::optional<LutkoSound> doorOpeningSound, doorClosingSound, mergeSound;

  /// Front line first.
  std::vector<Line> linesOfObjects;
  std::vector<Ref<TidyUpShelfHolder>> holders;
  bool InitiallyEmpty = false;
  /// From the moment the door is told to shut.
  bool Closed = true;

  /// With the cupboard that the toy came from.
  Event<TidyUpObject&, TidyUpShelfSpace&> onObjectAddedToShelf;
  /// With this cupboard, once the two have met.
  Event<TidyUpShelfSpace&> onPairMatched;

  const Line& FrontLine() const { return linesOfObjects[0]; }
  const Line* BackLine() const { return linesOfObjects.size() > 1 ? &linesOfObjects[1] : nullptr; }
  bool FrontLineIsEmpty() const { return FrontLine().objectsContained.empty(); }
  bool AllLinesEmpty() const;
  bool CheckIfMatched() const;

  void InitLines(int amountOfLines);
  /// For the deal: it raises no event.
  void InitialPlaceObject(TidyUpObject& obj, size_t line);
  bool TryAddObject(TidyUpObject& obj, size_t line);
  /// The nearest slot in which no other toy of that line stands.
  TidyUpShelfHolder& GetClosestHolderToCursor(const TidyUpObject& obj, size_t line) const;

  /// Pops the toys in, once the animation gate is clear.
  void ShowItems();
  /// The door waits `delay` + `duration`, and then moves for `duration`.
  void OpenCloseShelf(float duration, float delay, bool open);
  void CheckAllLinesEmpty(TidyUpShelfSpace& shelfS);

 protected:
  void Awake() override;

 private:
  void Stand(TidyUpObject& obj, TidyUpShelfHolder& holder);
  Routine PopLineIn(size_t line, size_t count);

  void ObjectAdded(TidyUpShelfSpace& shelfOrigin);
  void SetBackLinesToFront(float delay);
  void SetObjectsMatched();
  void MatchedAnim();
  Routine Merge();
  void UpdateLines(TidyUpShelfSpace& shelfS);

  Ref<SpriteRenderer> sprite;
  Color matchedColor;
};

}  // namespace pelora
