// Laying the cupboards out, and dealing the toys into them.
#include "engine/core/random.h"
#include "minigames/score/tidyup/tidy_up_game_controller.h"

namespace pelora {
namespace {

constexpr float kGridTop = 1.75f;

/// Parts equal neighbours, so that a cupboard is seldom dealt a pair, and never in its front line.
void CheckForConsecutives(TidyUpObjects& line) {
  for (size_t i = 1; i < line.size(); ++i) {
    // The later of two equals trades places with its successor, and the last with the first: A A B
    // B becomes A B A B, and A B C C becomes C B C A.
    if (line[i]->HasSameObjectID(line[i - 1]->ID)) std::swap(line[i], line[(i + 1) % line.size()]);
  }
}

}  // namespace

void TidyUpGameController::GenerateShelves() {
  if (applyProgressionMilestones) {
    const ProgressionMilestone::Shelf& layout = Milestone().shelves[currentShelfIndex];
    amountOfObjects = layout.pairs;
    amountOfLines = layout.depth;
  }
  // One more than the pairs, for the cupboard that starts empty.
  const int amountOfShelves = amountOfObjects + 1;
  float shelfSpaceYSize = 0;
  for (int i = 0; i < amountOfShelves; ++i) {
    Object& copy = Instantiate(shelfTemplate, *shelvesContainerParent);
    copy.name = fmt::format("Shelf_{}", i);
    shelfSpaceYSize = copy.Require<SpriteRenderer>().WorldBounds().Size().y - shelfSpaceYOffset;
    // Even numbers go left and odd ones right, at -0.9 and 0.9 with the default offset, and every
    // two start a new row. With five cupboards the last stands alone on the left of the third row.
    copy.At((shelfSpaceXOffset - 1) * (i % 2 == 0 ? 1.0f : -1.0f), shelfSpaceYSize * float(i / 2));

    auto& shelf = copy.Require<TidyUpShelfSpace>();
    shelf.InitLines(amountOfLines);
    shelvesSpaces.emplace_back(shelf);
    Watch(shelf);
  }
  emptyShelf = randomEmptyShelf ? Random::Pick(shelvesSpaces) : shelvesSpaces.back();
  // Must be set before the deal, which passes over this cupboard.
  emptyShelf->InitiallyEmpty = true;

  // Rounded up, so five cupboards count as three rows. The parent then drops by half the grid's
  // height.
  const int rows = (amountOfShelves + 1) / 2;
  shelvesContainerParent->At({0, kGridTop - gridYOffset - shelfSpaceYSize * float(rows) / 2, 0});
}

void TidyUpGameController::Watch(TidyUpShelfSpace& shelf) {
  shelf.onObjectAddedToShelf.Add(*this, [this](TidyUpObject&, TidyUpShelfSpace&) {
    CheckForEmptyShelves();
    CheckIfGameLost();
  });
  shelf.onPairMatched.Add(*this, [this](TidyUpShelfSpace& merged) {
    // Marks the layout as ended once everything is empty, so the loss check, which waits for the
    // gate, does not end it a second time.
    CheckForGameFinished();
    AddStars(merged);
    CheckIfGameLost();
  });
}

void TidyUpGameController::FillItemsInShelves() {
  std::vector<TidyUpObjectData> kinds;
  for (int line = 0; line < amountOfLines; ++line) {
    if (int(kinds.size()) < amountOfObjects) Random::Shuffle(kinds = objectsData);
    TidyUpObjects toys = DealLine(kinds);
    CheckForConsecutives(toys);

    size_t next = 0;
    for (const auto& shelf : shelvesSpaces) {
      if (shelf->InitiallyEmpty) continue;
      for (size_t slot = 0; slot < shelf->containerSpace; ++slot) {
        shelf->InitialPlaceObject(*toys[next++ % toys.size()], line);
      }
    }
  }
}

// Two of each of the first kinds, which are then struck off the list.
TidyUpObjects TidyUpGameController::DealLine(std::vector<TidyUpObjectData>& kinds) {
  TidyUpObjects toys;
  // Adds to what the last deal left over. The first line starts with each index once and refills
  // midway; later ones start with each twice. Either way 2 * amountOfObjects draws use every index
  // exactly twice.
  FillShuffleHelperIdxs();
  while (int(toys.size()) < 2 * amountOfObjects) {
    const int drawn = Random::Pick(shuffleObjHelperIdxs);
    const TidyUpObjectData& kind = kinds.at(drawn);
    Object& toy = Instantiate(kind.objectTemplate, *shelvesContainerParent).Scaled(0);
    toys.emplace_back(toy.Require<TidyUpObject>())->ID = kind.id;

    shuffleObjHelperIdxs.erase(std::ranges::find(shuffleObjHelperIdxs, drawn));
    if (shuffleObjHelperIdxs.empty()) FillShuffleHelperIdxs();
  }
  // Only after the loop, since the drawn indices point into this list.
  kinds.erase(kinds.begin(), kinds.begin() + amountOfObjects);
  return toys;
}

void TidyUpGameController::FillShuffleHelperIdxs() {
  for (int index = 0; index < amountOfObjects; ++index) shuffleObjHelperIdxs.push_back(index);
}

}  // namespace pelora
