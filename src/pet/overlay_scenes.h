// Puts the three overlays together.
#pragma once

#include "widgets/widgets.h"

namespace pelora {

void AddRewardScreen(Object& core);
void AddLevelUpScreen(Object& core);
void AddShop(Object& core);

/// The hidden child 0 of an overlay. Nothing beneath it sees a finger.
inline ScreenCanvas AddOverlayPanel(Object& overlay, int sortingOrder) {
  const ScreenCanvas panel = AddScreenCanvas(overlay, overlay.name + "Panel", sortingOrder);
  panel.canvas.modal = true;
  panel.object.Hidden();
  return panel;
}

/// A coin counter where the scenes have theirs, but no button.
inline Plate AddBalance(Object& row) {
  const Plate counter = AddCounter(row, "Stars", "ui/coin");
  counter.object.Anchored(Anchor::kRight, {-24 - counter.object.Size().x / 2, 0});
  return counter;
}

}  // namespace pelora
