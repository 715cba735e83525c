#include "widgets/buttons.h"

#include "widgets/labels.h"
#include "widgets/panels.h"

namespace pelora {
namespace {

constexpr float kHitPadding = 8;

struct HueLook {
  std::string_view name;
  Color outline;
};

const HueLook& LookOf(Hue hue) {
  static constexpr HueLook kLooks[] = {{"pink", Color::Hex(0xb8406f)},    {"coral", Color::Hex(0xb23857)},
                                       {"apricot", Color::Hex(0xb85f24)}, {"sun", Color::Hex(0xb06f14)},
                                       {"mint", Color::Hex(0x1f8078)},    {"leaf", Color::Hex(0x2f8546)},
                                       {"sky", Color::Hex(0x4560b8)},     {"lilac", Color::Hex(0x654bb8)},
                                       {"cream", Palette::kInk},          {"dusk", Color::Hex(0x776287)}};
  return kLooks[int(hue)];
}

Object& AddIcon(Object& button, std::string_view icon, float size) {
  const bool isFullName = icon.find('/') != std::string_view::npos;
  const std::string sprite = fmt::format("{}{}", isFullName ? "" : "ui/icons/", icon);
  // Pictures bring a margin of their own, so they are shown larger than the white icons.
  return AddDecoration(button, "Icon", sprite, Vec2(size * (isFullName ? 0.72f : 0.54f))).object;
}

template <class Kind>
Kind& AddButton(Object& parent, std::string name, SpritePtr sprite, Vec2 size) {
  Object& object = parent.AddChild(std::move(name)).Sized(size);
  object.Add<Image>(std::move(sprite));
  auto& button = object.Add<Kind>();
  button.hitPadding = kHitPadding;
  return button;
}

void PlaceLabel(PillButton& button, bool besideIcon) {
  const float height = button.object.layout.size.y;
  button.label->object.Stretched({height * (besideIcon ? 0.88f : 0.3f), height * 0.2f},
                                 {height * 0.3f, height * 0.14f});
}

}  // namespace

SpritePtr RoundSprite(Hue hue) { return LoadSprite(fmt::format("ui/round/{}", LookOf(hue).name)); }
SpritePtr PillSprite(Hue hue) { return LoadSprite(fmt::format("ui/pill/{}", LookOf(hue).name)); }

Button& AddRoundButton(Object& parent, std::string name, Hue hue, std::string_view icon, float size) {
  auto& button = AddButton<Button>(parent, std::move(name), RoundSprite(hue), Vec2(size));
  if (!icon.empty()) AddIcon(button.object, icon, size).At(0, size * 0.01f);
  return button;
}

Button& AddPictureButton(Object& parent, std::string name, std::string_view sprite, Vec2 size) {
  Image& picture = AddImage(parent, std::move(name), sprite, size);
  picture.preserveAspect = picture.sprite && picture.sprite->border == Vec4(0);
  auto& button = picture.object.Add<Button>();
  button.hitPadding = kHitPadding;
  return button;
}

Button& AddBackButton(Object& parent, std::string name, std::string_view icon) {
  Button& button = AddRoundButton(parent, std::move(name), Hue::Coral, icon);
  button.object.Anchored(Anchor::kTopLeft, {24 + kButtonSize / 2, -kTopRowHeight / 2});
  return button;
}

Button& AddCloseButton(Object& window, std::string name) {
  Button& button = AddRoundButton(window, std::move(name), Hue::Coral, "close");
  button.object.Anchored(Anchor::kTopRight, {-50, -50});
  return button;
}

void PillButton::SetHue(Hue hue) {
  image->sprite = PillSprite(hue);
  label->outlineColor = LookOf(hue).outline;
}

void PillButton::ShowIcon(bool shown) {
  if (!icon) return;
  icon->SetActive(shown);
  PlaceLabel(*this, shown);
}

PillButton& AddPillButton(Object& parent, std::string name, Hue hue, std::string text, Vec2 size,
                          std::string_view icon) {
  auto& button = AddButton<PillButton>(parent, std::move(name), nullptr, size);
  const float height = size.y;
  button.pressedScale = {0.96f, 0.88f};
  button.image = button.object.Get<Image>();
  button.label = AddTitle(button.object, "Label", std::move(text), height * 0.42f);
  PlaceLabel(button, !icon.empty());
  if (!icon.empty())
    button.icon = AddIcon(button.object, icon, height).Anchored(Anchor::kLeft, Vec2(0.56f, 0.03f) * height);
  button.SetHue(hue);
  return button;
}

Carousel AddCarousel(Object& parent, std::string previousName, std::string nextName, float width, Hue hue) {
  Object& row = parent.AddChild("Carousel").Sized({width, kButtonSize});
  AddImage(row, "NamePlate", "ui/panel/tag", {width - kButtonSize, 140}).object.At(0, -2);
  Text& label = AddLabel(row, "Name", "", 56, {width - 2 * kButtonSize - 16, 108});
  Button& previous = AddRoundButton(row, std::move(previousName), hue, "previous");
  Button& next = AddRoundButton(row, std::move(nextName), hue, "next");
  previous.object.Anchored(Anchor::kLeft, {kButtonSize / 2, 0});
  next.object.Anchored(Anchor::kRight, {-kButtonSize / 2, 0});
  return {row, previous, next, label};
}

}  // namespace pelora
