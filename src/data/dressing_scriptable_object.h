// The choices for one part of Pelora's outfit, in display order.
#pragma once

#include <vector>

#include "data/text_ids.h"
#include "engine/render/material.h"

namespace pelora {

// clang-format off
PELORA_NAMED_ENUM(DressingID,
    RIBBON_1, RIBBON_2, RIBBON_3, RIBBON_4, RIBBON_5, RIBBON_6, RIBBON_7, RIBBON_8, RIBBON_9, RIBBON_10,
    SUP_PART_1, SUP_PART_2, SUP_PART_3, SUP_PART_4, SUP_PART_5, SUP_PART_6, SUP_PART_7, SUP_PART_8,
    SUP_PART_9, SUP_PART_10, SUP_PART_11,
    INF_PART_1, INF_PART_2, INF_PART_3, INF_PART_4, INF_PART_5, INF_PART_6, INF_PART_7, INF_PART_8,
    INF_PART_9, INF_PART_10, INF_PART_11)
// clang-format on

struct DressingScriptableObject {
  using DressingID = pelora::DressingID;

  struct DressInfo {
    TraductionID name;
    DressingID _id;
    MaterialPtr mat;
    bool buyWithAds = false;
    int price = 0;
  };

  /// Never empty once loaded.
  std::vector<DressInfo> info;

  /// "ribbons", "sup_parts" or "inf_parts", of data/outfits.
  static DressingScriptableObject Load(std::string_view part);

  /// A stored index that is outside the list stands for the first choice.
  int ValidIndex(int stored) const { return size_t(stored) < info.size() ? stored : 0; }
};

}  // namespace pelora
