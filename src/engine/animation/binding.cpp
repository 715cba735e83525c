/*
 * Ties one track of a clip to a live property. The constructor looks the target up once, and from
 * then on values travel as a Vec4 whatever the property is. Angles are folded into Rotation there,
 * and Sample makes the matching conversion of the keys, so both kinds meet as quaternions in x, y,
 * z, w order.
 */
#include "engine/animation/binding.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace pelora {
namespace {

using Property = Track::Property;

Vec4 Packed(Quat q) { return {q.x, q.y, q.z, q.w}; }
// Blending component by component shortens a quaternion, so its length is restored here. The
// constructor takes w first.
Quat Unpacked(Vec4 v) { return glm::normalize(Quat(v.w, v.x, v.y, v.z)); }

}  // namespace

Binding::Binding(Object& root, const Track& track)
    : property(track.property == Property::Angles ? Property::Rotation : track.property),
      object(track.target.empty() ? &root : root.Find(track.target)) {
  if (object && property == Property::Fill) {
    tinted = object->Get<Image>();
    if (!tinted) object = nullptr;
  } else if (object && (property == Property::Color || property == Property::Alpha)) {
    tinted = object->Get<CanvasGroup>();
    if (!tinted) tinted = object->Get<Renderer>();
    // Clearing `object` lets Read and Write test that one reference before they use `tinted`.
    if (!tinted) object = nullptr;
  }
  if (!object) EngineLog::Error("A clip on {} finds nothing to drive at \"{}\"", root.name, track.target);
}

Vec4 Binding::Sample(const Track& track, float time) {
  const Vec4 value = track.Sample(time);
  return track.property == Property::Angles ? Packed(Euler(value)) : value;
}

Vec4 Binding::Blend(Vec4 from, Vec4 to, float weight) const {
  // An active flag has no halfway: at weight 0.1 it is already that of `to`, and at 0 still that
  // of `from`.
  if (weight >= 1 || property == Property::Active) return weight > 0 ? to : from;
  // A quaternion and its negative are the same rotation; negating `to` when the dot product is
  // below 0 takes the shorter way round.
  return glm::mix(from, property == Property::Rotation && glm::dot(from, to) < 0 ? -to : to, weight);
}

Vec4 Binding::Read() const {
  if (!object) return Vec4(0);
  switch (property) {
    case Property::Position: return {object->localPosition, 0};
    case Property::Rotation:
    case Property::Angles: return Packed(object->localRotation);
    case Property::Scale: return {object->localScale, 0};
    case Property::Color: return tinted->color.ToVec();
    case Property::Alpha: return Vec4(tinted->color.a);
    // The cast holds because the constructor accepts nothing but an Image for Fill.
    case Property::Fill: return Vec4(static_cast<Image&>(*tinted).fillAmount);
    case Property::Active: return Vec4(object->IsActiveSelf());
  }
  return Vec4(0);
}

void Binding::Write(Vec4 value) const {
  Object* target = object.Get();
  if (!target) return;
  switch (property) {
    case Property::Position: target->localPosition = value; break;
    case Property::Rotation:
    case Property::Angles: target->localRotation = Unpacked(value); break;
    case Property::Scale: target->localScale = value; break;
    case Property::Color: tinted->color = Color::FromVec(value); break;
    case Property::Alpha: tinted->color.a = value.x; break;
    case Property::Fill: static_cast<Image&>(*tinted).fillAmount = value.x; break;
    case Property::Active: target->SetActive(value.x > 0.5f); break;
  }
}

}  // namespace pelora
