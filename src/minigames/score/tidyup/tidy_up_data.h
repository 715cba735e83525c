// The tidy-up game's designer data: the kinds of toy, and the layouts from easy to hard.
#pragma once

#include <vector>

#include "engine/assets/data.h"
#include "engine/scene/object.h"

namespace pelora {

struct TidyUpObjectData {
  /// Two toys match when their ids are equal.
  int id = 0;
  Template objectTemplate;
};

struct ProgressionMilestone {
  /// One layout: `pairs` cupboards of `depth` lines each, and an empty one.
  struct Shelf {
    int pairs = 0, depth = 0;
  };

  /// The number of wins at which it takes over from the one before.
  int levelMilestone = 0;
  int starsByMatch = 2;
  std::vector<Shelf> shelves;
};

struct TidyUpDifficultProgressionConfg {
  /// Easiest first; neither this list nor a milestone's layouts are ever empty.
  std::vector<ProgressionMilestone> milestonesProgression;

  /// Refuses a layout that would not fit the screen, or that needs more than `kinds` kinds of toy.
  static TidyUpDifficultProgressionConfg Read(const Data& milestones, int kinds);
};

}  // namespace pelora
