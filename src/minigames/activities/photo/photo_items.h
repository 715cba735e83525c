// The frames and stickers on sale. What the child owns is saved by position in these lists.
#pragma once

#include <vector>

#include "data/text_ids.h"
#include "engine/render/texture.h"

namespace pelora {

struct PhotoItem {
  TraductionID name;
  SpritePtr sprite;
  bool rewardVideo = false;
  int price = 0;
};

struct ScriptablePhotoBackgrounds {
  using PhotoBackground = PhotoItem;
  std::vector<PhotoBackground> backgrounds;

  static ScriptablePhotoBackgrounds Load();
};

struct ScriptablePhotoStickers {
  using PhotoSticker = PhotoItem;
  std::vector<PhotoSticker> stickers;

  static ScriptablePhotoStickers Load();
};

}  // namespace pelora
