// Buttons. Each builder adds one at its parent's centre; place it through `.object.Anchored(...)`.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "widgets/palette.h"

namespace pelora {

inline constexpr float kButtonSize = 176, kMainButtonSize = 230;
/// The height of the row along the top that holds the way back and the counters.
inline constexpr float kTopRowHeight = 176;

SpritePtr RoundSprite(Hue hue);
SpritePtr PillSprite(Hue hue);

/// `icon` is one of ui/icons ("home") or any sprite's full name. It is shown by the child "Icon".
Button& AddRoundButton(Object& parent, std::string name, Hue hue, std::string_view icon,
                       float size = kButtonSize);
/// A picture that is a button by itself, at its own size unless one is given.
Button& AddPictureButton(Object& parent, std::string name, std::string_view sprite, Vec2 size = Vec2(0));
/// The way back, already in its corner: the top left of `parent`.
Button& AddBackButton(Object& parent, std::string name = "BackButton", std::string_view icon = "back");
/// Already on the top right corner of `window`.
Button& AddCloseButton(Object& window, std::string name);

/// A wide button with words or a price on it.
class PillButton : public Button {
 public:
  Ref<Image> image;
  Ref<Text> label;
  /// Left of the words; none on a pill without one.
  Ref<Object> icon;

  void SetHue(Hue hue);
  /// While the icon is hidden its room goes to the words.
  void ShowIcon(bool shown);
};

/// An icon, named as for a round button, stands left of the words.
PillButton& AddPillButton(Object& parent, std::string name, Hue hue, std::string text, Vec2 size = {440, 160},
                          std::string_view icon = {});

/// Two arrows with the name of what they have picked between them.
struct Carousel {
  Object& object;
  Button& previous;
  Button& next;
  Text& label;
};

/// The arrows are named after the operations that they will call.
Carousel AddCarousel(Object& parent, std::string previousName, std::string nextName, float width = 960,
                     Hue hue = Hue::Mint);

}  // namespace pelora
