/*
 * Builds the objects of two nail steps, the polish step and the sticker step, and the helpers they
 * share. AddStepScreen runs first for each step: it creates the hidden canvas and the back button,
 * stores both in the step and returns the safe area that the rest is laid out in. AddPolishStep
 * then reads the polish names from the salon's data and wires one card per polish to both the step
 * and its brush.
 */
#include "minigames/activities/nail_salon/polish_brush.h"
#include "minigames/activities/nail_salon/salon_screens.h"
#include "minigames/activities/nail_salon/step_sticker.h"
#include "pet/hud.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

PolishBrush& AddBrush(Object& elements) {
  Object& hint = elements.AddChild("PaintHint").At(kCloseUp.x, kCloseUp.y - 170);
  AddHandImage(hint);
  hint.Add<Animator>().AddState(HandDragClip({0, 340}).Looping());

  auto& brush = elements.AddChild("Brush").At(kCloseUp.x + 370, kCloseUp.y - 230).Add<PolishBrush>();
  Object& picture = brush.object.AddChild("Picture");
  picture.Add<Fidget>().rock = 3;
  // The bristles must stay last in this list: both passes assign brush.bristles, and the second
  // overwrites the first.
  for (const std::string part : {"brush", "bristles"}) {
    Image& image = AddDecoration(picture, part, "nails/tools/" + part);
    image.object.Pivoted(image.sprite->pivot);
    brush.bristles = image;
  }
  brush.glitter = AddEffect(brush.object, "Glitter", Effect::Sparkles, 0.6f);
  brush.hint = hint;
  return brush;
}

}  // namespace

// Too short a list is reported through the data node itself. AddPolishStep asks for kOpeningPolish
// + 1 names, so that kOpeningPolish is a valid index.
std::vector<std::string> ReadNames(const Data& list, size_t atLeast) {
  std::vector<std::string> names;
  for (const Data& item : list.Items()) names.push_back(item.String());
  if (names.size() < atLeast) list.Fail(fmt::format("it needs at least {}", atLeast));
  return names;
}

Object& AddStepScreen(const Salon& salon, Step& step, std::string backName) {
  const ScreenCanvas screen = AddScreenCanvas(step.object, "Canvas", 1);
  step.canvas = screen.object.Hidden();
  Object& row = AddTopRow(screen.safe);
  step.backButton = AddBackButton(row, std::move(backName));
  salon.sounds.SoundOnClick(*step.backButton, "extras/pop");

  // A step parks the button 1.3 of its size from its anchor: the holder makes that the usual corner.
  Object& back = step.backButton->object;
  // The holder is shifted back by exactly what the button is then moved by, so the button stays
  // where AddBackButton put it. A 100 by 100 button is parked at (130, -130) inside a holder that
  // stands 130 further left and 130 higher.
  const Vec2 parked = back.Size() * Vec2(1.3f, -1.3f);
  back.SetParent(row.AddChild("BackHolder").Anchored(Anchor::kTopLeft, Vec2(back.localPosition) - parked));
  back.At(parked.x, parked.y);
  return screen.safe;
}

Object& AddDownBar(Object& safeArea, float height) {
  Object& bar = safeArea.AddChild("DownBar");
  bar.layout = {Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, {0, height}};
  return bar;
}

Object& AddShelf(Object& parent, std::string name, Vec2 size) {
  return AddImage(parent, std::move(name), "nails/tools/shelf", size).object;
}

Step& AddPolishStep(const Salon& salon) {
  constexpr int kColumns = 5;
  constexpr Vec2 kPitch{196, 246};
  auto& step = salon.scene.AddChild("Step_Base").Add<Step_Base>();
  const auto names = ReadNames(salon.data["polishes"], Step_Base::kOpeningPolish + 1);
  // The row count is rounded up: 7 names give (7 + 4) / 5 = 2 rows, a shelf of 1056 by 576 and a
  // bar 596 high.
  const Vec2 grid(kColumns, (names.size() + kColumns - 1) / kColumns), size = grid * kPitch + Vec2(76, 84);
  step.downBar = AddDownBar(AddStepScreen(salon, step, "BackToSelection"), size.y + 20);
  // Relies on step.canvas, which AddStepScreen has just set on the line before.
  PolishBrush& brush = AddBrush(AddGroup(*step.canvas, "ElementsCanvas"));
  brush.step = step;
  brush.sounds = salon.sounds;

  Object& shelf = AddShelf(*step.downBar, "Polishes", size).At(0, 10);
  for (int i = 0; i < int(names.size()); ++i) {
    const std::string texture = "nails/polishes/" + names[i];
    // Centres the grid on the shelf: columns 0 to 4 land at x -392 to 392. Rows count downwards
    // while y grows upwards, hence the subtraction below: the first of two rows has place.y -123
    // and its card sits at 129.
    const Vec2 place = (Vec2(i % kColumns, i / kColumns) - (grid - 1.0f) / 2.0f) * kPitch;
    Image& card = AddCard(shelf, "Polish_" + names[i], kPitch - 8.0f);
    AddDecoration(card.object.At(place.x, 6 - place.y), "Bottle", texture + "_bottle", {142, 195})
        .object.At(0, 6);
    // The step's polishes and the brush's cards are filled in the same order, so one index means
    // the same polish in both.
    step.nailPolishes.push_back({{card.object.Add<Button>()}, LoadTexture(texture)});
    brush.cards.emplace_back(card);
  }
  return step;
}

Step& AddStickerStep(const Salon& salon) {
  auto& step = salon.scene.AddChild("Step_Sticker").Add<Step_Sticker>();
  Object& safe = AddStepScreen(salon, step, "BackToPattern");
  ParticleSystem& twinkle = AddEffect(*step.canvas, "Twinkle", Effect::Twinkle, 1.5f);
  twinkle.object.At(kCloseUp.x, kCloseUp.y);
  twinkle.settings.area = {620, 760, 0};
  ParticleSystem& confetti = AddEffect(*step.canvas, "Confetti", Effect::Confetti);
  confetti.object.Anchored(Anchor::kBottom, {0, 420});
  confetti.settings.playOnEnable = true;

  Object& praise = safe.AddChild("Praise").Anchored(Anchor::kBottom, {0, 350});
  PopsInWhenShown(praise, 0.1f);
  AddDecoration(praise, "Rosette", "ui/rosette", Vec2(560)).object.Add<Fidget>().spin = -12;
  AddDecoration(praise, "Pelora", "ui/pelora_face", Vec2(380)).object.Add<Fidget>().rock = 7;
  // The sign mirrors the pair: the left star stands at -370 turned by 16, the right one at 370
  // turned by -16.
  for (const float side : {-1.0f, 1.0f}) {
    Object& star = AddDecoration(praise, "Star", "ui/star", Vec2(190)).object;
    star.At(side * 370, 30).Turned(side * -16).Add<Fidget>().pulse = 0.08f;
  }
  return step;
}

}  // namespace pelora
