/*
 * Builds the ready-made tweens. Each pairs a reader of the start value, where one is needed, with
 * a function that writes the value for a given progress, and hands both to TweenNode::Create.
 * Readers run when a tween begins, not when it is made, so tweens waiting in a sequence start from
 * wherever their target stands by then. The closures hold plain references to the target and rely
 * on TweenNode::Seek doing nothing once that target is gone.
 */
#include <numbers>

#include "engine/tween/tween_node.h"

namespace pelora::Tweens {
namespace {

/// `read` gives what the tween starts from; `show` gets that and the eased progress.
Tween Make(Tracked& target, float seconds, auto read, auto show) {
  // Both closures are stored in the node separately, so the start value lives on the heap where
  // they share it. The node calls the reader once, and loops and restarts reuse what it found.
  const auto start = std::make_shared<decltype(read())>();
  return Tween(TweenNode::Create(
      target, seconds, [=] { *start = read(); }, [=](float t) { show(*start, t); }));
}

/// Lands on `end` exactly, which plain interpolation need not.
template <class T>
T Towards(const T& start, const T& end, float t) {
  return t == 1 ? end : Lerp(start, end, t);
}

// Writes straight through the reference, so the field must live at least as long as `target`,
// which is all that the node checks before a step.
template <class T>
Tween FieldTo(Tracked& target, T& field, T end, float seconds) {
  return Make(
      target, seconds, [&field] { return field; },
      [&field, end](const T& start, float t) { field = Towards(start, end, t); });
}

// Rereads the position at each step and replaces one axis only, so a MoveX and a MoveY can run
// together on one object.
Tween MoveAlong(Object& object, int axis, float end, float seconds) {
  return Make(
      object, seconds, [&object, axis] { return object.Position()[axis]; },
      [&object, axis, end](float start, float t) {
        Vec3 position = object.Position();
        position[axis] = Towards(start, end, t);
        object.SetPosition(position);
      });
}

// Shortest moves each end angle to within half a turn of its start: from 350 to 10 the end becomes
// 370, and halfway is 360, not 180. Beyond360 keeps the end as given, so 0 to 720 turns twice.
Vec3 TurnedAngles(Vec3 start, Vec3 end, float t, RotateMode mode) {
  if (mode == RotateMode::Shortest) {
    for (int axis = 0; axis < 3; ++axis) end[axis] = start[axis] + DeltaAngle(start[axis], end[axis]);
  }
  return Lerp(start, end, t);
}

/// Points with the distance travelled to each, in w.
using Route = std::vector<Vec4>;

// Needs at least one point. A linear span stays one piece; a curved one is cut into 12 straight
// pieces. Indices are clamped, so the first and last points stand in for the neighbours they lack.
Route MakeRoute(const std::vector<Vec3>& points, PathType type) {
  const int last = int(points.size()) - 1, steps = type == PathType::Linear ? 1 : 12;
  const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
  Route route{Vec4(points[0], 0)};
  for (int i = 0; i < last; ++i) {
    const Vec3 from = point(i), to = point(i + 1);
    // The curve is a cubic Bezier whose handles are a sixth of the way between the neighbours on
    // either side. For x of 0, 6 and 12, the first span leaves by 1 and arrives by 2, which puts
    // its inner control points at 1 and 4.
    const Vec3 leaving = (to - point(i - 1)) / 6.0f, arriving = (point(i + 2) - from) / 6.0f;
    for (int step = 1; step <= steps; ++step) {
      const float t = float(step) / float(steps), s = 1 - t;
      const Vec3 next =
          s * s * s * from + 3 * s * t * (s * (from + leaving) + t * (to - arriving)) + t * t * t * to;
      route.emplace_back(next, route.back().w + glm::distance(Vec3(route.back()), next));
    }
  }
  return route;
}

// Looks up by distance, which gives the even pace. With points at distances 0, 3 and 10, a t of
// 0.5 means 5, so two sevenths of the way from the second to the third. upper_bound picks a point
// strictly farther on, so the division is never by zero, even with repeated points, and next[-1]
// exists because the first distance is 0.
Vec3 PointOn(const Route& route, float t) {
  const float distance = std::max(t, 0.0f) * route.back().w;
  const auto next = std::ranges::upper_bound(route, distance, {}, [](Vec4 point) { return point.w; });
  if (next == route.end()) return route.back();
  const Vec4 previous = next[-1];
  return Lerp(Vec3(previous), Vec3(*next), (distance - previous.w) / (next->w - previous.w));
}

}  // namespace

Sequence NewSequence(Tracked& owner) {
  const Sequence sequence(TweenNode::Create(owner, 0));
  // A sequence's ease bends the clock of its children, so the default out-quad would rush the
  // first ones and drag the last.
  sequence.SetEase(Ease::Linear);
  return sequence;
}

// A tween that shows nothing: its length is the wait and its completion is the call. Killing it
// without completing it cancels the call.
Tween DelayedCall(Tracked& owner, float seconds, Action callback, bool unscaledTime) {
  const Tween call = Tween(TweenNode::Create(owner, seconds)).OnComplete(std::move(callback));
  return unscaledTime ? call.SetUnscaledTime() : call;
}

Tween Value(Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return Tween(TweenNode::Create(owner, seconds, {}, [=](float t) { apply(Towards(from, to, t)); }));
}

Tween To(Tracked& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float seconds) {
  return Make(target, seconds, get, [=](Vec4 start, float t) { set(glm::mix(start, end, t)); });
}

Tween Field(Tracked& target, float& field, float end, float seconds) {
  return FieldTo(target, field, end, seconds);
}

Tween Move(Object& object, Vec3 end, float seconds) {
  return Make(
      object, seconds, [&object] { return object.Position(); },
      [&object, end](Vec3 start, float t) { object.SetPosition(Towards(start, end, t)); });
}

Tween MoveX(Object& object, float end, float seconds) { return MoveAlong(object, 0, end, seconds); }
Tween MoveY(Object& object, float end, float seconds) { return MoveAlong(object, 1, end, seconds); }
Tween LocalMove(Object& object, Vec3 end, float seconds) {
  return FieldTo(object, object.localPosition, end, seconds);
}
Tween LocalMoveX(Object& object, float end, float seconds) {
  return Field(object, object.localPosition.x, end, seconds);
}
Tween LocalMoveY(Object& object, float end, float seconds) {
  return Field(object, object.localPosition.y, end, seconds);
}

Tween Path(Object& object, std::vector<Vec3> points, float seconds, PathType type) {
  const auto read = [&object, points = std::move(points), type] {
    std::vector<Vec3> all = points;
    // Adds the present position unless the points already start there, as a doubled point would
    // bend a curve's first span. It also gives MakeRoute its one point when the list is empty.
    if (all.empty() || all[0] != object.Position()) all.insert(all.begin(), object.Position());
    return MakeRoute(all, type);
  };
  // The measured route takes the place of the start value, so it is built once and each step only
  // looks up a point.
  return Make(object, seconds, read,
              [&object](const Route& route, float t) { object.SetPosition(PointOn(route, t)); });
}

Tween Jump(Object& object, Vec3 end, float height, int jumps, float seconds) {
  const auto show = [=, &object](Vec3 start, float t) {
    // The phase runs from 0 to 1 within each hop, and 4 * phase * (1 - phase) is a parabola that
    // peaks at 1. With two jumps, t = 0.25 gives phase 0.5 and the full height; at t = 1 the phase
    // is 0, so it lands on `end`.
    const float phase = glm::fract(t * float(jumps));
    object.SetPosition(Towards(start, end, t) + Vec3(0, 4 * height * phase * (1 - phase), 0));
  };
  return Make(
             object, seconds, [&object] { return object.Position(); }, show)
      .SetEase(Ease::Linear);
}

Tween Scale(Object& object, Vec3 end, float seconds) {
  return FieldTo(object, object.localScale, end, seconds);
}

Tween PunchScale(Object& object, Vec3 punch, float seconds, int wobbles) {
  const auto show = [=, &object](Vec3 start, float t) {
    // Each wobble is half a sine wave, so 3 go out, back past the start and out again. The factor
    // 1 - t shrinks them and is 0 at the end, which restores the start scale.
    object.localScale = start + punch * (std::sin(t * std::numbers::pi_v<float> * float(wobbles)) * (1 - t));
  };
  return Make(
             object, seconds, [&object] { return object.localScale; }, show)
      .SetEase(Ease::Linear);
}

Tween Rotate(Object& object, Vec3 degrees, float seconds, RotateMode mode) {
  return Make(
      object, seconds, [&object] { return EulerAngles(object.Rotation()); },
      [=, &object](Vec3 start, float t) {
        // Interpolates angles rather than rotations, because a rotation cannot tell a full turn
        // from none.
        object.SetRotation(Euler(TurnedAngles(start, degrees, t, mode)));
      });
}

Tween LocalRotate(Object& object, Vec3 degrees, float seconds, RotateMode mode) {
  return Make(
      object, seconds, [&object] { return EulerAngles(object.localRotation); },
      [=, &object](Vec3 start, float t) {
        object.localRotation = Euler(TurnedAngles(start, degrees, t, mode));
      });
}

Tween Resize(Object& object, Vec2 size, float seconds) {
  return FieldTo(object, object.layout.size, size, seconds);
}
Tween Tint(Tinted& target, Color end, float seconds) { return FieldTo(target, target.color, end, seconds); }
// Touches only the alpha, whereas Tint writes the whole colour. When both run on one target, the
// one that steps later decides the alpha.
Tween Fade(Tinted& target, float alpha, float seconds) {
  return Field(target, target.color.a, alpha, seconds);
}

}  // namespace pelora::Tweens
