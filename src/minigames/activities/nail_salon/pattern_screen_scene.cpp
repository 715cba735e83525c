/*
 * Builds the screen where a pattern is chosen, scaled and coloured. AddPatternStep creates the
 * step, then fills its bar with pattern buttons and a second canvas with the colour wheel and
 * three sliders. The builders leave their widgets in the step's public fields, which Step_Pattern
 * reads once it is initialised and entered. Sounds, bounces and the hint are wired here; the
 * nail's material is changed by the step.
 */
#include "minigames/activities/nail_salon/salon_screens.h"
#include "minigames/activities/nail_salon/step_pattern.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

constexpr float kBarHeight = 260, kWheelSize = 480, kSwatchOrbit = 158;
constexpr Hue kPatternHues[] = {Hue::Pink, Hue::Sky, Hue::Apricot, Hue::Mint, Hue::Lilac, Hue::Sun};

// Puts button and texture in the list from which Init wires the taps. Init's listeners keep the
// address of each entry, so every offer must be added before it runs: a vector that grows later
// may move them.
void OfferPattern(const Salon& salon, Step_Pattern& step, Button& button, TexturePtr texture) {
  step.nailPatterns.push_back({{button}, std::move(texture)});
  salon.sounds.SoundOnClick(button, "extras/sparkle");
  button.onClick.Add(step, [] { Step::nail->PlayTutoparticleSystem(); });
}

void AddPatterns(const Salon& salon, Step_Pattern& step) {
  constexpr float kPitch = 166;
  const auto names = ReadNames(salon.data["patterns"]);
  const float count = float(names.size());
  Object& shelf = AddShelf(*step.downBar, "Patterns", {count * kPitch + 54, 224}).At(0, 8);
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string sprite = "nails/patterns/" + names[i];
    Button& button =
        AddRoundButton(shelf, "Pattern_" + names[i], kPatternHues[i % std::size(kPatternHues)], sprite, 162);
    // Centres the row: three names give x = -166, 0 and 166. The hit area gets no padding, since
    // 162-wide buttons at this pitch lie only 4 units apart.
    button.object.At((float(i) - (count - 1) / 2) * kPitch, 5).Child(0).Scaled(0.82f);
    button.hitPadding = 0;
    OfferPattern(salon, step, button, LoadTexture(sprite));
  }
}

void AddWheel(const Salon& salon, Step_Pattern& step, Object& panel) {
  const Vec2 center(kWheelSize / 2), top = center + Vec2(0, kSwatchOrbit);
  step.circle = AddImage(panel, "Wheel", "nails/tools/wheel").object.Anchored(Anchor::kBottomLeft, center);
  const auto colors = ReadNames(salon.data["colors"]);
  for (const Data& color : salon.data["colors"].Items()) {
    // The colours added so far serve as the index, and the minus sign runs clockwise: of eight,
    // the third gets -90 and sits at the right. The first, at 0, lies under the selector.
    const float turn = -360.0f * float(step.colors.size()) / float(colors.size());
    Image& swatch = AddDecoration(*step.circle, "Swatch_" + color.String(), "nails/tools/swatch");
    swatch.color = color.AsColor();
    AddDecoration(swatch.object.At(Euler(0, 0, turn) * Vec3(0, kSwatchOrbit, 0)).Turned(turn), "Gleam",
                  "nails/tools/gleam");
    step.colors.emplace_back(swatch);
  }
  // Selector and sample hang on the panel, not the wheel, so they stay put as the swatches turn.
  Image& selector = AddDecoration(panel, "Selector", "nails/tools/selector");
  step.selector = selector.object.Pivoted(selector.sprite->pivot).Anchored(Anchor::kBottomLeft, top);
  Image& sample = AddDecoration(panel, "Sample", "nails/patterns/hearts", Vec2(112));
  sample.object.Anchored(Anchor::kBottomLeft, center);
  sample.color = step.colors[0]->color;

  // The hint rides on an arm that swings about the wheel's axle.
  Object& hint = panel.AddChild("WheelHint").Anchored(Anchor::kBottomLeft, center);
  AddHandImage(hint).object.At(kSwatchOrbit, 0).Scaled(0.7f);
  auto& swing = hint.Add<Fidget>();
  swing.rock = 32;
  swing.period = 2.2f;

  // Captures the sounds themselves rather than `salon`, which need not outlive the building.
  step.onWheelTurned.Add(step, [&sample, &hint, &sounds = salon.sounds](Image& swatch) {
    sample.color = swatch.color;
    Bounce(sample.object, 0.3f);
    Bounce(swatch.object);
    hint.SetActive(false);
    sounds.Sound("nails/color");
  });
}

/// `name` is both its key in the data and its picture.
Slider& AddSlider(const Salon& salon, Step_Pattern& step, Object& shelf, const std::string& name, Color color,
                  float y, void (Step_Pattern::*onChange)()) {
  AddDecoration(shelf, "Mark", "nails/tools/" + name).object.At(-184, y);
  auto& slider = shelf.AddChild("Slider_" + name).Sized({260, 60}).At(58, y).Add<Slider>();
  slider.hitPadding = 45;
  slider.fill = AddProgressBar(slider.object, "Track", color, {336, 76}).fill;
  slider.handle = AddDecoration(slider.object, "Knob", "ui/panel/knob", Vec2(116)).object;

  const Data range = salon.data["sliders"][name];
  slider.minValue = range["min"].Float();
  slider.maxValue = range["max"].Float();
  if (slider.minValue <= 0 || slider.maxValue <= slider.minValue) range.Fail("it must rise from above 0");
  // Set before the listener is added: a change would call the step, whose tiling method reads two
  // sliders that it does not hold yet.
  slider.SetValue(range.FloatOr("start", slider.minValue));
  slider.onValueChanged.Add(step, [&step, onChange, &sounds = salon.sounds](float) {
    (step.*onChange)();
    sounds.SoundUnlessPlaying("nails/tick");
  });
  return slider;
}

}  // namespace

Step& AddPatternStep(const Salon& salon) {
  auto& step = salon.scene.AddChild("Step_Pattern").Add<Step_Pattern>();
  step.downBar = AddDownBar(AddStepScreen(salon, step, "BackToPolish"), kBarHeight);
  AddPatterns(salon, step);

  const ScreenCanvas screen = AddScreenCanvas(step.object, "PatternCanvas", 2);
  step.patternCanvas = screen.object.Hidden();
  Object& panel = screen.safe.AddChild("Mixer").Sized({1040, kWheelSize});
  // Centred 508 up, so that its lower edge, at 268, clears the bar by 8.
  PopsInWhenShown(panel.Anchored(Anchor::kBottom, {0, kBarHeight + 8 + kWheelSize / 2}));

  Object& shelf = AddShelf(panel, "Sliders", {550, kWheelSize}).Anchored(Anchor::kRight, {-270, 0});
  step.sliderSize = AddSlider(salon, step, shelf, "size", Palette::kPink, 154, &Step_Pattern::OnSliderUpdate);
  step.sliderHorizontalTiling =
      AddSlider(salon, step, shelf, "columns", Palette::kMint, 4, &Step_Pattern::OnTilingSliderupdate);
  step.sliderVerticalTiling =
      AddSlider(salon, step, shelf, "rows", Palette::kLilac, -146, &Step_Pattern::OnTilingSliderupdate);
  AddWheel(salon, step, panel);

  Button& plain = AddRoundButton(panel, "Pattern_plain", Hue::Cream, "nails/tools/plain", 162);
  plain.object.Anchored(Anchor::kTopRight, {-92, 100});
  // One texel looks alike at any size or tiling, so the plain nail can take the same path as a
  // pattern.
  OfferPattern(salon, step, plain, std::make_shared<Texture>(Bitmap(1, 1)));
  return step;
}

}  // namespace pelora
