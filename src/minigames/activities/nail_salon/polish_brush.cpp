/*
 * Moves the brush picture after the painting finger and dips it in the chosen polish. It paints
 * nothing itself: Step_Base draws the stroke and raises onPaint, which is answered here with
 * glitter, sound and the end of the hint. Bottle taps reach both through the same offers.
 */
#include "minigames/activities/nail_salon/polish_brush.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

constexpr float kRestingTilt = -10, kPaintingTilt = -32;
/// How quickly it catches up with the finger, and goes back to rest.
constexpr float kFollowRate = 45, kReturnRate = 8;

Color MeanColor(const Bitmap& bitmap) {
  Vec4 sum(0);
  for (const Pixel pixel : bitmap.pixels) sum += pixel.ToColor().ToVec();
  return Color::FromVec(sum / float(bitmap.pixels.size()));
}

}  // namespace

void PolishBrush::Start() {
  restingPlace = object.localPosition;
  Dip(Step_Base::kOpeningPolish);
  step->onPaint.Add(*this, [this](Vec2 point) { OnPaint(point); });
  // Cards and polishes pair up by index, so there may be no more cards than polishes.
  for (size_t i = 0; i < cards.size(); ++i) {
    step->nailPolishes[i].AddListener(*this, [this, i] {
      Dip(i);
      Bounce(cards[i]->object);
      Bounce(object);
      glitter->Emit(8);
      sounds->Sound("nails/bottle");
    });
  }
}

void PolishBrush::Dip(size_t polish) {
  bristles->color = MeanColor(step->nailPolishes[polish].drawTexture->Pixels());
  glitter->settings.colors = {kWhite, bristles->color};
  for (size_t i = 0; i < cards.size(); ++i)
    cards[i]->sprite = CardSprite(i == polish ? Hue::Leaf : Hue::Cream);
}

void PolishBrush::OnPaint(Vec2 point) {
  const Bounds nail = Step::nail->nailSpriteMask->WorldBounds();
  if (!Rect{nail.min, nail.max}.Contains(point)) return;
  hint->SetActive(false);
  if (Time::Frame() % 4 == 0) glitter->Emit(1);
  sounds->SoundUnlessPlaying("extras/brush");
}

void PolishBrush::Update() {
  // Decided at the press alone: a drag that begins on a button does not take up the brush, even
  // once it slides off.
  if (Input::Pressed()) held = step->inputAllowed && !Pointer::ElementAt(Input::Position());
  held = held && Input::Held();
  const Vec3 goal = held ? Vec3(ScreenToLocal(*object.Parent(), Input::Position()), 0) : restingPlace;
  // Closes the gap at the same pace at any frame rate; in 1/60 s a held brush covers 1 -
  // exp(-0.75), about 53% of it.
  const float share = 1 - std::exp(-(held ? kFollowRate : kReturnRate) * Time::Delta());
  object.localPosition = Lerp(object.localPosition, goal, share);
  object.localRotation = Lerp(object.localRotation, Euler(0, 0, held ? kPaintingTilt : kRestingTilt), share);
}

}  // namespace pelora
