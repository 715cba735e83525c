/*
 * Turns a UTF-8 string into placed letters and icons and draws them. Typeset decodes the text,
 * breaks it into lines, shrinks it until it fits and stores the result in `letters`, measured from
 * the lower left corner of the object's rectangle. Draw and Extent call it first, and it returns
 * at once if neither the text nor a setting has changed. The decoded text and the lines live in a
 * scratch buffer that all labels share, so they hold only during one Typeset.
 */
#include "engine/ui/text.h"

#include "engine/core/run_static.h"
#include "engine/render/painter.h"
#include "engine/ui/font_atlas.h"

namespace pelora {
namespace {

// The digit in a tag is an index into this list: <sprite=1> shows the second.
constexpr std::array<std::string_view, 2> kIcons{"ui/inline/coin", "ui/inline/video"};
constexpr char32_t kFirstIcon = 0xe000;  // Icons travel as letters of the private use area.
// In ems.
constexpr float kCapitalHeight = 0.7f, kIconSize = 1.15f;
constexpr float kFatness = 0.008f;  // The typeface is a little slender beside such chunky pictures.

struct Line {
  size_t begin, end;
  float width;
};

/// Reused, so that a counting label allocates nothing.
struct Scratch {
  std::u32string letters;
  std::vector<Line> lines;
};
RunStatic<Scratch> scratch;

bool IsIcon(char32_t letter) { return letter >= kFirstIcon && letter < kFirstIcon + kIcons.size(); }

/// Takes one letter off the front. A broken sequence gives a question mark.
char32_t TakeLetter(std::string_view& text) {
  // Exactly ten characters, with one digit at index 8. Any other tag is read as plain letters.
  if (text.starts_with("<sprite=") && text.size() > 9 && text[9] == '>' &&
      IsIcon(kFirstIcon + text[8] - '0')) {
    const char32_t icon = kFirstIcon + text[8] - '0';
    text.remove_prefix(10);
    return icon;
  }
  const auto first = uint8_t(text[0]);
  const size_t length = first < 0x80 ? 1 : first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : first >= 0xc0 ? 2 : 0;
  // Keeps the payload bits of the first byte: 0xc3 0xa9 gives 3, then 3 << 6 | 0x29 = 0xe9. A
  // stray continuation byte has length 0 and so fails the check at the end.
  char32_t letter = length == 1 ? first : first & 0xff >> (length + 1);
  size_t taken = 1;
  for (; taken < std::min(length, text.size()) && (text[taken] & 0xc0) == 0x80; ++taken)
    letter = letter << 6 | (text[taken] & 0x3f);
  // At least one byte goes, so the caller's loop ends, and a byte that breaks a sequence stays for
  // the next letter.
  text.remove_prefix(taken);
  return taken == length ? letter : '?';
}

/// How far the pen moves over the letter at `index`, in ems.
float Advance(const std::u32string& letters, size_t index) {
  // At the last letter `next` is the string's terminating zero, which gets no kerning.
  const char32_t letter = letters[index], next = letters[index + 1];
  if (IsIcon(letter)) return kIconSize;
  return FontAtlas::GlyphOf(letter).advance +
         (next >= ' ' && !IsIcon(next) ? FontAtlas::Kerning(letter, next) : 0);
}

/// Breaks at spaces, and after hyphens, to stay within `maxWidth` ems. Answers the widest line's width.
float BreakLines(const std::u32string& letters, float maxWidth, std::vector<Line>& lines) {
  lines.clear();
  float widest = 0;
  // Runs at `begin == size` too, so that empty text has one line and a final newline adds an empty
  // one.
  for (size_t begin = 0; begin <= letters.size();) {
    std::optional<Line> toLastBreak;
    Line line{begin, begin, 0};
    for (; line.end < letters.size() && letters[line.end] != '\n'; ++line.end) {
      // Noted before the space is added, so its width doesn't count. A space before an icon is no
      // break, which keeps the icon with the word before it.
      if (letters[line.end] == ' ' && !IsIcon(letters[line.end + 1])) toLastBreak = line;
      line.width += Advance(letters, line.end);
      if (line.width > maxWidth && toLastBreak) {
        line = *toLastBreak;
        break;
      }
      // The hyphen stays on the upper line. Requiring 'A' or above after it keeps ranges such as
      // 3-5 whole.
      if (letters[line.end] == '-' && line.end > begin && letters[line.end + 1] >= 'A')
        toLastBreak = Line{begin, line.end + 1, line.width};
    }
    lines.push_back(line);
    widest = std::max(widest, line.width);
    const char32_t after = letters[line.end];
    begin = line.end + (after == ' ' || after == '\n' || line.end == letters.size());
  }
  return widest;
}

}  // namespace

void Text::Typeset() {
  const Setting setting{object.Size(), alignment, size, shrinkLimit, lineSpacing, wrap};
  // Whatever moves a letter must be part of Setting, or a change to it would go unnoticed; colour
  // and outline don't.
  if (text == typesetText && setting == typesetWith) return;
  typesetText = text;
  typesetWith = setting;

  auto& [codes, lines] = *scratch;
  codes.clear();
  for (std::string_view rest = text; !rest.empty();) codes.push_back(TakeLetter(rest));

  const Vec2 limit(setting.room.x > 0 ? setting.room.x : INFINITY,
                   setting.room.y > 0 ? setting.room.y : INFINITY);
  float em = size;
  // Lines are broken anew at each size. With size 50 and a limit of 0.8 it stops at about 40.8, as
  // the next step would pass 40; text that still doesn't fit sticks out. A word too long for its
  // line gets smaller this way too.
  for (;; em *= 0.96f) {
    const float width = BreakLines(codes, wrap ? limit.x / em : INFINITY, lines);
    extent = Vec2(width, 1 + float(lines.size() - 1) * lineSpacing) * em;
    if ((extent.x <= limit.x && extent.y <= limit.y) || em * 0.96f <= size * std::max(shrinkLimit, 0.05f))
      break;
  }

  letters.clear();
  const float top = (setting.room.y - extent.y) * alignment.y + extent.y;
  // Centres the capitals in the first line's em: 0.85 em below the top leaves 0.15 em above and
  // below them.
  Vec2 pen(0, top - em * (1 + kCapitalHeight) / 2);
  for (const Line& line : lines) {
    pen.x = (setting.room.x - line.width * em) * alignment.x;
    for (size_t i = line.begin; i < line.end; pen.x += Advance(codes, i++) * em) {
      if (IsIcon(codes[i])) {
        const Vec2 corner = pen + Vec2(0, (kCapitalHeight - kIconSize) / 2 * em);
        // The empty `uv` tells Draw that this is an icon.
        letters.push_back({{corner, corner + kIconSize * em}, {}, LoadSprite(kIcons[codes[i] - kFirstIcon])});
      } else if (const FontAtlas::Glyph& glyph = FontAtlas::GlyphOf(codes[i]); !glyph.rect.IsEmpty()) {
        letters.push_back({{pen + glyph.rect.min * em, pen + glyph.rect.max * em}, glyph.uv});
      }
    }
    pen.y -= lineSpacing * em;
  }
}

Vec2 Text::Extent() {
  Typeset();
  return extent;
}

// Uses the extent from the latest Typeset, as a const method can't run it. Text wider than its
// room sticks out according to alignment: 160 in a centred room of 100 runs from -80 to 80.
Bounds Text::LocalBounds() const {
  const Rect room = object.LocalRect();
  const Vec2 covered = glm::max(room.Size(), extent), corner = room.At(alignment) - covered * alignment;
  return {Vec3(corner, 0), Vec3(corner + covered, 0)};
}

void Text::Draw(Painter& painter, const Mat4& world) {
  if (color.a <= 0 || painter.scope.tint.a <= 0) return;
  Typeset();
  const Mat4 fromCorner = world * Compose(Vec3(object.LocalRect().min, 0), kNoRotation, Vec3(1));
  const auto drawLetters = [&](float fatness, Color tint) {
    // A lower edge value gives fatter letters. The widest outline, 0.14 + 0.008 ems, gives about
    // 0.105, still within the field's reach.
    painter.Use({.texture = &FontAtlas::Fields(), .edge = 0.5f - fatness / (2 * FontAtlas::kReach)});
    for (const Letter& letter : letters) {
      if (!letter.uv.IsEmpty()) painter.Quad(fromCorner, letter.rect, letter.uv, tint);
    }
  };
  // All outlines first, so that none covers a neighbouring letter.
  if (font == Font::Outlined)
    drawLetters(std::min(outlineWidth, 0.14f) + kFatness, outlineColor.WithAlpha(outlineColor.a * color.a));
  drawLetters(kFatness, color);
  // Icons keep their own colours and take only the text's alpha.
  for (const Letter& letter : letters) {
    if (!letter.icon) continue;
    painter.Use({letter.icon->texture.get()});
    painter.Quad(fromCorner, letter.rect, letter.icon->uv, kWhite.WithAlpha(color.a));
  }
}

// Typesetting waits for the first Draw or Extent.
Text& AddText(Object& parent, std::string name, std::string text, float size, Vec2 box) {
  auto& label = parent.AddChild(std::move(name)).Sized(box).Add<Text>();
  label.text = std::move(text);
  label.size = size;
  return label;
}

}  // namespace pelora
