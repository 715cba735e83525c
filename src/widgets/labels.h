// Words and numbers in the game's two styles, bare or on something. A text shrinks to fit its `box`.
#pragma once

#include "engine/ui/text.h"

namespace pelora {

/// Ink, for pale surfaces.
Text& AddLabel(Object& parent, std::string name, std::string text, float size = 56, Vec2 box = Vec2(0));
/// White with an outline, for anywhere else.
Text& AddTitle(Object& parent, std::string name, std::string text, float size = 84, Vec2 box = Vec2(0));

/// A text on a plate. `object` is the plate, to place and to hide; the text's object is `name` + "Text".
struct Plate {
  Object& object;
  Text& label;
};

/// A heading on a pink ribbon.
Plate AddRibbon(Object& parent, std::string name, std::string text, Vec2 size = {860, 184});
/// A small white tag that lets clicks through to the item it lies on.
Plate AddPriceTag(Object& parent, std::string name, std::string text = {}, Vec2 size = {230, 92});
/// A number with a picture, the child "Icon", on its left end: coins, score, time.
Plate AddCounter(Object& parent, std::string name, std::string_view iconSprite, float width = 360);

}  // namespace pelora
