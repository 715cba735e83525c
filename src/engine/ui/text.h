// Words in its object's rectangle. "<sprite=0>" in the text shows the coin and "<sprite=1>" the video icon.
#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace pelora {

enum class Font { Plain, Outlined };

class Text : public Renderer {
 public:
  /// UTF-8.
  std::string text;
  Font font = Font::Plain;
  float size = 60;
  /// A text that does not fit shrinks, down to this share of `size`.
  float shrinkLimit = 0.4f;
  /// Breaks lines between words, where the rectangle is high enough for that.
  bool wrap = true;
  Vec2 alignment = Anchor::kCenter;
  float lineSpacing = 1.15f;
  Color outlineColor = Color::Hex(0x5b3550);
  /// As a share of the size, up to 0.14.
  float outlineWidth = 0.09f;

  /// The room that the words take, at the size they are shown.
  Vec2 Extent();

  Bounds LocalBounds() const override;
  void Draw(Painter& painter, const Mat4& world) override;

 private:
  struct Letter {
    Rect rect, uv;
    SpritePtr icon;
  };
  struct Setting {
    Vec2 room, alignment;
    float size, shrinkLimit, lineSpacing;
    bool wrap;
    bool operator==(const Setting&) const = default;
  };

  void Typeset();

  std::vector<Letter> letters;  // From the rectangle's lower left.
  std::string typesetText;
  Setting typesetWith{};
  Vec2 extent{0};
};

/// A new child with a text. A side of `box` that is 0 puts no limit on it.
Text& AddText(Object& parent, std::string name, std::string text, float size, Vec2 box = Vec2(0));

}  // namespace pelora
