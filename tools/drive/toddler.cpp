/*
 * Plays at random, one gesture for each call of Play. LookAround first refills the targets and the
 * shunned places from what the driver sees, then a gesture picks its points from them, queues
 * input through Send and runs frames so that the game receives it. Points are in the flipped
 * coordinates of the sightings until Send turns them back. All chance comes from one random
 * stream, so an added, dropped or reordered roll changes every later move of a seed.
 */
#include "drive/toddler.h"

#include "drive/flow.h"
#include "drive/guide.h"
#include "engine/application.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"

namespace pelora {
namespace {

using enum InputEvent::Kind;

// An entry that stands twice is twice as likely: 1/60 and 1/30 get two chances in seven each, the
// others one.
constexpr float kFrameTimes[] = {1.0f / 144, 1.0f / 60, 1.0f / 60, 1.0f / 30, 1.0f / 30, 1.0f / 12, 0.1f};

// Zero means that LookAround drops the thing. Button is asked for before PointerHandler, so a
// button that cannot be pressed now gets 0.02 rather than 0.5.
float AppealOf(const Sighting& seen) {
  if (seen.button) return 1;
  if (seen.object->Get<Button>()) return 0.02f;
  if (seen.object->Get<PointerHandler>()) return 0.5f;
  // While the gate is closed, what is over the scene matters more than the scene.
  return seen.object->Get<Collider>() ? (IsInputAllowed() ? 1 : 0.1f) : 0;
}

std::string PictureOf(const Sighting& seen) {
  const auto* flat = seen.object->GetInChildren<SpriteRenderer>();
  return seen.sprite.value_or(flat && flat->sprite ? flat->sprite->name : "");
}

}  // namespace

void Toddler::Play() {
  if (Chance(0.1f)) frameSeconds = kFrameTimes[Between(0, std::size(kFrameTimes) - 1)];
  // Four times in five this falls back to the calm 0.01; otherwise the ways out are open to 40% of
  // the gestures until the next change.
  if (Chance(0.01f)) restlessness = Chance(0.8f) ? 0.01f : 0.4f;
  if (Chance(0.02f)) favourite = PickGesture();
  LookAround();
  (this->*(Chance(0.3f) ? favourite : PickGesture()))();
  Frames(Between(1, 4));
  if (Chance(0.02f)) driver.Step(0, /*draw=*/true);
}

// The table adds up to 68, which leaves 32 in 100 for Tap. A roll of 12 becomes 2 after Mash and
// -5 after Hold, so it is Hold; a roll of 70 is still 2 at the end and taps.
Toddler::Gesture Toddler::PickGesture() {
  // clang-format off
  static constexpr std::pair<Gesture, int> kPercentages[] = {
      {&Toddler::Mash, 10}, {&Toddler::Hold, 7}, {&Toddler::Drag, 14}, {&Toddler::Trace, 6}, {&Toddler::Rub, 9},
      {&Toddler::Pinch, 4}, {&Toddler::PressTwoThings, 5}, {&Toddler::PutDown, 2}, {&Toddler::PressKey, 1},
      {&Toddler::Wait, 10}};
  // clang-format on
  int roll = Between(0, 99);
  for (const auto& [gesture, percent] : kPercentages) {
    if ((roll -= percent) < 0) return gesture;
  }
  return &Toddler::Tap;
}

void Toddler::Tap() {
  const Vec2 point = PickPoint();
  Send(Down, point);
  // With no frames in between, press and release reach the game in the same frame.
  Frames(Between(0, 3));
  Send(Up, point);
  Frames();
}

void Toddler::Mash() {
  Vec2 point = PickPoint();
  const bool wanders = Chance(0.5f);
  for (int taps = Between(2, 6); taps > 0; --taps) {
    Send(Down, point);
    Send(Up, point);
    Frames(2);
    if (wanders) point = PickPoint();
  }
}

void Toddler::Hold() {
  const Vec2 point = PickPoint();
  Send(Down, point);
  // Half a second to four seconds, in steps of a tenth whatever the current frame rate.
  for (int tenths = Between(5, 40); tenths > 0; --tenths) driver.Frame(0.1f);
  Send(Up, point);
  Frames();
}

void Toddler::Drag() {
  Vec2 point = PickPoint();
  Send(Down, point);
  for (int legs = Chance(0.7f) ? 1 : Between(2, 4); legs > 0; --legs) {
    // Now and then it slips off the screen.
    const Vec2 next = Chance(0.9f) ? PickPoint() : Screen::Size() * (Fraction() * 2.0f - 0.5f);
    Slide(std::exchange(point, next), next);
  }
  Send(Chance(0.95f) ? Up : Cancel, point);
  Frames();
}

void Toddler::Trace() {
  // The search for the nearest target below needs at least one.
  if (targets.empty()) return;
  Vec2 point = PickPoint();
  // Holds `point` by reference, so each search measures from where the finger is by then.
  const auto distance = [&](const Target& target) { return glm::distance(target.rect.Center(), point); };
  const std::string picture = std::ranges::min(targets, {}, distance).picture;
  std::vector<Target> alike = targets;
  std::erase_if(alike, [&](const Target& target) { return target.picture != picture; });
  Send(Down, point);
  for (int legs = Between(3, 8); legs > 0 && !alike.empty(); --legs) {
    const auto nearest = std::ranges::min_element(alike, {}, distance);
    const Vec2 next = nearest->rect.Center();
    // Each thing is visited once; with three alike, the trace ends after three legs even if eight
    // were rolled.
    alike.erase(nearest);
    Slide(std::exchange(point, next), next);
  }
  Send(Up, point);
  Frames();
}

void Toddler::Rub() {
  Vec2 point = PickPoint();
  Send(Down, point);
  // One rub in five stays around the pressed point; the rest are split evenly between another
  // picked point and the middle of the screen.
  const Vec2 middle = Chance(0.2f) ? point : Chance(0.5f) ? PickPoint() : Screen::Size() / 2.0f;
  const float reach = Screen::Width() * random.Range(0.05f, 0.3f);
  for (int strokes = Between(3, 24); strokes > 0; --strokes) {
    const Vec2 next = middle + reach * (Fraction() - 0.5f);
    Slide(std::exchange(point, next), next);
    Frames(Between(0, 2));
  }
  Send(Up, point);
  Frames();
}

void Toddler::Pinch() {
  Vec2 fingers[] = {PickPoint(), PickPoint()};
  if (Chance(0.2f)) fingers[1] = fingers[0];
  for (const int finger : {0, 1}) {
    Send(Down, fingers[finger], finger);
    Frames(Between(0, 2));
  }
  for (int moves = Between(2, 10); moves > 0; --moves) {
    for (const int finger : {0, 1}) {
      // The shifts add up, each at most a tenth of the screen's width along either axis, so the
      // fingers can drift off the screen.
      Send(Move, fingers[finger] += 0.2f * Screen::Width() * (Fraction() - 0.5f), finger);
    }
    Frames();
  }
  const int first = Between(0, 1);
  for (const int finger : {first, 1 - first}) {
    Send(Up, fingers[finger], finger);
    Frames(Between(0, 2));
  }
}

void Toddler::PressTwoThings() {
  const Vec2 fingers[] = {PickPoint(), PickPoint()};
  for (const InputEvent::Kind kind : {Down, Up}) {
    for (const int finger : {0, 1}) Send(kind, fingers[finger], finger);
    Frames();
  }
}

void Toddler::PutDown() {
  // Half the time the pause cuts a touch short: the frame below delivers the press, and no Up
  // follows it here.
  if (Chance(0.5f)) Send(Down, PickPoint());
  Frames();
  driver.SetInBackground(true);
  // The exponent is what is even, so short and long absences both turn up: 0 gives a second, 6
  // about seven minutes, 12 about 45 hours.
  onTimeAway(std::chrono::seconds(int(std::exp(random.Range(0, 12)))));
  driver.SetInBackground(false);
  events += 2;
}

void Toddler::PressKey() {
  constexpr const char* kKeys[] = {"Escape", "Return", "Space", "Backspace", "1", "5"};
  driver.Key(kKeys[Between(0, std::size(kKeys) - 1)]);
  // Keys bypass Send, which counts the other input.
  ++events;
}

void Toddler::Wait() {
  // Seldom long enough for Pelora to get bored, or for a customer to leave.
  const int tenths = Chance(0.03f) ? Between(50, 400) : Between(2, 15);
  for (int tenth = 0; tenth < tenths; ++tenth) driver.Frame(0.1f);
}

void Toddler::LookAround() {
  targets.clear();
  shunned.clear();
  const bool isRestless = Chance(restlessness);
  for (const Sighting& seen : driver.Look()) {
    if (!isRestless && (IsWayOut(seen) || seen.name == "OpenShop")) {
      shunned.push_back(seen.rect.Grown(0.03f * Screen::Width()));
      continue;
    }
    const float appeal = AppealOf(seen);
    if (appeal == 0) continue;
    // Counted by name, so things of the same name wear out together. The weight is 1 when untried,
    // a half after three tries and a third after eight.
    const float novelty = 1 / std::sqrt(1 + float(tries[seen.name]));
    targets.push_back(
        {seen.name, PictureOf(seen), seen.rect.Intersection({Vec2(0), Screen::Size()}), appeal * novelty});
  }
}

Vec2 Toddler::PickPoint() {
  if (targets.empty() || Chance(0.12f)) {
    const Vec2 point = Screen::Size() * Fraction();
    const bool isShunned =
        std::ranges::any_of(shunned, [&](const Rect& rect) { return rect.Contains(point); });
    return isShunned ? Screen::Size() / 2.0f : point;
  }
  float total = 0;
  for (const Target& target : targets) total += target.appeal;
  float roll = random.Range(0, total);
  // With appeals 1, 0.5 and 0.5, a roll of 1.2 drops to 0.2 and then below zero, which picks the
  // second. Stopping the search one short makes the last target the answer when none before it
  // fits, even if rounding leaves the roll at zero or above.
  const Target& picked = *std::find_if(targets.begin(), targets.end() - 1,
                                       [&](const Target& target) { return (roll -= target.appeal) < 0; });
  ++tries[picked.name];
  return picked.rect.At(0.25f + 0.5f * Fraction());
}

void Toddler::Send(InputEvent::Kind kind, Vec2 point, int finger) {
  Input::Queue({kind, finger, Driver::Flipped(point)});
  ++events;
}

// A frame runs before each move, so the press and every step arrive separately, and one after the
// last, so that a release comes later than the arrival. The last step lands exactly on `to`.
void Toddler::Slide(Vec2 from, Vec2 to, int finger) {
  const int steps = Between(1, 6);
  for (int step = 1; step <= steps; ++step) {
    Frames();
    Send(Move, Lerp(from, to, float(step) / float(steps)), finger);
  }
  Frames();
}

// One frame in a hundred lasts no time or three seconds, with equal chances. A count of 0 runs
// nothing and leaves the input queued.
void Toddler::Frames(int count) {
  // A stall, or two frames within one tick of the clock.
  for (; count > 0; --count) driver.Frame(Chance(0.01f) ? float(Between(0, 1)) * 3 : frameSeconds);
}

}  // namespace pelora
