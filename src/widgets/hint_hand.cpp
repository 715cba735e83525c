/*
 * Builds the hand as an image with a ring inside it, and the clips that move them. In both clips
 * the hand touches down at 0.3 seconds, and the ring spreads from that moment. The clips reach the
 * hand by the name "Hand", so one made under another name is not moved by them.
 */
#include "widgets/hint_hand.h"

#include "widgets/panels.h"

namespace pelora {
namespace {

constexpr Vec3 kTouching{0}, kLifted{26, -44, 0};

Clip& Ripple(Clip& clip, float time) {
  // Step keeps the ring unseen until `time`; it then grows and fades within 0.4 seconds.
  return clip.Scale("Ripple", {{time, 0.2f}, {time + 0.4f, 1.2f, Ease::OutQuad}})
      .Alpha("Ripple", {{0, 0.0f}, {time, 1.0f, Ease::Step}, {time + 0.4f, 0.0f, Ease::InQuad}});
}

}  // namespace

Image& AddHandImage(Object& parent, std::string name) {
  Image& hand = AddDecoration(parent, std::move(name), "ui/hand");
  if (hand.sprite) hand.object.Pivoted(hand.sprite->pivot);
  hand.object.Turned(22);
  Image& ripple = AddDecoration(hand.object, "Ripple", "fx/ring");
  // The pivot has to be set before this, as the ring is placed on it.
  ripple.object.Anchored(hand.object.layout.pivot);
  ripple.color = Palette::kSun.WithAlpha(0);
  return hand;
}

Object& AddHintHand(Object& parent) {
  Object& hint = parent.AddChild("HintHand");
  AddHandImage(hint);
  hint.Add<Animator>().AddState(HandTapClip().Looping());
  return hint;
}

Clip HandTapClip() {
  Clip clip("Tap", 1.2f);
  clip.Position("Hand", {{0, kLifted}, {0.3f, kTouching, Ease::InQuad}, {0.65f, kTouching}, {1.1f, kLifted}})
      .Scale("Hand", {{0, 1.05f}, {0.3f, 0.88f, Ease::InQuad}, {0.65f, 0.92f}, {1.1f, 1.05f}});
  return Ripple(clip, 0.3f);
}

Clip HandDragClip(Vec2 travel) {
  const Vec3 end(travel, 0);
  Clip clip("Drag", 2.1f);
  // The hand has faded out by 1.85 of the 2.1 seconds, so its jump back to the start is not seen
  // if the clip loops.
  clip.Position("Hand",
                {{0, kLifted}, {0.3f, kTouching}, {0.5f, kTouching}, {1.4f, end}, {1.8f, end + kLifted}})
      .Scale("Hand", {{0, 1.05f}, {0.3f, 0.88f}, {1.4f, 0.88f}, {1.8f, 1.05f}})
      .Alpha("Hand", {{0, 0.0f}, {0.2f, 1.0f}, {1.55f, 1.0f}, {1.85f, 0.0f}});
  return Ripple(clip, 0.3f);
}

}  // namespace pelora
