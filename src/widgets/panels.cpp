/*
 * Builds canvases and the surfaces on them out of child objects and images. Sibling order decides
 * what covers what: a later child is drawn over an earlier one, and backdrops and dimmers move
 * themselves to index 0. Decorations let the pointer through, which is why the progress bar is
 * made of them, while windows and trays are plain images.
 */
#include "widgets/panels.h"

namespace pelora {

ScreenCanvas AddScreenCanvas(Object& parent, std::string name, int sortingOrder) {
  Object& object = parent.AddChild(std::move(name));
  auto& canvas = object.Add<Canvas>(sortingOrder);
  // The safe area is already a child when this returns, so anything added to `object` later lies
  // over it unless its sibling index is changed.
  return {object, canvas, AddSafeArea(object)};
}

Object& AddSafeArea(Object& parent) { return AddGroup(parent, "SafeArea").Add<SafeArea>().object; }

Object& AddGroup(Object& parent, std::string name) { return parent.AddChild(std::move(name)).Stretched(); }

Image& AddDecoration(Object& parent, std::string name, std::string_view sprite, Vec2 size) {
  Image& image = AddImage(parent, std::move(name), sprite, size);
  // A sprite with a border is sliced and may take any shape. Without a sprite the flag is set as
  // well.
  image.preserveAspect = !image.sprite || image.sprite->border == Vec4(0);
  image.blocksPointer = false;
  return image;
}

Image& AddBackdrop(Object& parent, std::string_view sprite) {
  Image& backdrop = AddImage(parent, "Backdrop", sprite);
  backdrop.cover = true;
  // If a parent gets both a backdrop and a dimmer, the one added last ends up at the very back, so
  // add the dimmer first.
  backdrop.object.Stretched().SetSiblingIndex(0);
  return backdrop;
}

Image& AddDimmer(Object& parent, float alpha) {
  // It reaches well past its parent, so that it also covers the notch when it lies in a safe area.
  const Vec2 overhang(-400);
  // Negative insets push each edge outwards, here by 400 units.
  auto& dimmer = parent.AddChild("Dimmer").Stretched(overhang, overhang).Add<Image>();
  dimmer.color = Color::Hex(0x5f3790, alpha);
  dimmer.object.SetSiblingIndex(0);
  return dimmer;
}

Object& AddWindow(Object& parent, std::string name, Vec2 size) {
  return AddImage(parent, std::move(name), "ui/panel/window", size).object;
}

SpritePtr CardSprite(Hue hue) {
  switch (hue) {
    case Hue::Pink: return LoadSprite("ui/panel/card_pink");
    case Hue::Sky: return LoadSprite("ui/panel/card_sky");
    case Hue::Lilac: return LoadSprite("ui/panel/card_lilac");
    case Hue::Leaf: return LoadSprite("ui/panel/card_chosen");
    default: return LoadSprite("ui/panel/card");
  }
}

Image& AddCard(Object& parent, std::string name, Vec2 size, Hue hue) {
  return parent.AddChild(std::move(name)).Sized(size).Add<Image>(CardSprite(hue));
}

Object& AddTray(Object& parent, std::string name, Vec2 size) {
  return AddImage(parent, std::move(name), "ui/panel/tray", size).object;
}

ProgressBar AddProgressBar(Object& parent, std::string name, Color color, Vec2 size) {
  Object& track = AddDecoration(parent, std::move(name), "ui/panel/bar_track", size).object;
  Image& fill = AddDecoration(track, "Fill", "ui/panel/bar_fill");
  // The rim follows the height on both axes: a bar 100 high has 19 units at each end and 20 above
  // and below, however long it is.
  const Vec2 rim = Vec2(0.19f, 0.2f) * size.y;
  fill.object.Stretched(rim, rim);
  fill.fill = Image::Fill::Horizontal;
  fill.fillAmount = 0;
  fill.color = color;
  return {track, fill};
}

}  // namespace pelora
