/*
 * Makes texts in two styles and lays them on plates. On a ribbon, tag or counter the text is a
 * child stretched inside the plate's object, so that moving or hiding the plate takes the text
 * along. Ribbons and tags derive text size and insets from their height alone, so extra width goes
 * to the words.
 */
#include "widgets/labels.h"

#include "widgets/palette.h"
#include "widgets/panels.h"

namespace pelora {

Text& AddLabel(Object& parent, std::string name, std::string text, float size, Vec2 box) {
  Text& label = AddText(parent, std::move(name), std::move(text), size, box);
  label.color = Palette::kInk;
  return label;
}

Text& AddTitle(Object& parent, std::string name, std::string text, float size, Vec2 box) {
  Text& title = AddText(parent, std::move(name), std::move(text), size, box);
  title.font = Font::Outlined;
  title.color = kWhite;
  return title;
}

Plate AddRibbon(Object& parent, std::string name, std::string text, Vec2 size) {
  // `name` is copied rather than moved, because the text's name is made from it next.
  Object& ribbon = AddDecoration(parent, name, "ui/panel/ribbon", size).object;
  Text& title = AddTitle(ribbon, name + "Text", std::move(text), size.y * 0.45f);
  title.outlineColor = Color::Hex(0xb8406f);
  title.lineSpacing = 1;
  // At the default height of 184 the inset on either side is 0.58 * 184, about 107 units, whatever
  // the width.
  title.object.Stretched(Vec2(0.58f, 0.29f) * size.y, Vec2(0.58f, 0.08f) * size.y);
  return {ribbon, title};
}

Plate AddPriceTag(Object& parent, std::string name, std::string text, Vec2 size) {
  Object& tag = AddDecoration(parent, name, "ui/panel/tag", size).object;
  Text& price = AddLabel(tag, name + "Text", std::move(text), size.y * 0.52f);
  price.wrap = false;
  price.object.Stretched(Vec2(0.24f, 0.12f) * size.y, Vec2(0.24f, 0.08f) * size.y);
  return {tag, price};
}

Plate AddCounter(Object& parent, std::string name, std::string_view iconSprite, float width) {
  constexpr float kIconSize = 150;
  Object& counter = parent.AddChild(name).Sized({width, kIconSize});
  AddDecoration(counter, "Plate", "ui/panel/tag").object.Stretched({kIconSize / 3, 15}, {0, 19});
  Text& number = AddLabel(counter, name + "Text", "0", 60);
  number.wrap = false;
  // Keeps clear of the icon: a counter 360 wide leaves 360 - 150 - 32 = 178 units for the number.
  number.object.Stretched({kIconSize, 30}, {32, 30});
  AddDecoration(counter, "Icon", iconSprite, Vec2(kIconSize))
      .object.Anchored(Anchor::kLeft, {kIconSize / 2, 0});
  return {counter, number};
}

}  // namespace pelora
