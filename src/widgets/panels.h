// Canvases, and the surfaces that things sit on.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "widgets/palette.h"

namespace pelora {

/// An overlay canvas. What fills the screen goes on `object`, before `safe`; everything else goes in `safe`.
struct ScreenCanvas {
  Object& object;
  Canvas& canvas;
  Object& safe;
};

/// A scene keeps its sorting orders below 100, where the shared overlays begin.
ScreenCanvas AddScreenCanvas(Object& parent, std::string name = "Canvas", int sortingOrder = 0);
Object& AddSafeArea(Object& parent);
/// An empty element as large as its parent, to switch, fade or move several things as one.
Object& AddGroup(Object& parent, std::string name);

/// A picture that keeps its shape, unless it is sliced, and lets clicks through.
Image& AddDecoration(Object& parent, std::string name, std::string_view sprite, Vec2 size = Vec2(0));
/// A picture that covers its parent, behind all its other children.
Image& AddBackdrop(Object& parent, std::string_view sprite);
/// A plum veil over the whole screen, behind its parent's other children, that takes every click.
Image& AddDimmer(Object& parent, float alpha = 0.62f);

/// The cream, stitched panel of dialogs and menus.
Object& AddWindow(Object& parent, std::string name, Vec2 size);
/// For one item. `hue` may be Cream, Pink, Sky, Lilac, or Leaf for the chosen one; any other gives Cream.
Image& AddCard(Object& parent, std::string name, Vec2 size, Hue hue = Hue::Cream);
SpritePtr CardSprite(Hue hue);
/// The frosted strip behind a row of buttons.
Object& AddTray(Object& parent, std::string name, Vec2 size);

/// `object` is the track, and `fill` its child 0: set `fill.fillAmount` and `fill.color`.
struct ProgressBar {
  Object& object;
  Image& fill;
};

ProgressBar AddProgressBar(Object& parent, std::string name, Color color, Vec2 size = {420, 100});

}  // namespace pelora
