/*
 * Builds clips track by track and samples the tracks. The typed builders widen their keys to Vec4
 * through MakeTrack and pass the result to Add, which also stretches the clip's duration. Sampling
 * is a binary search, so a track's keys must be given in ascending time.
 */
#include "engine/animation/clip.h"

namespace pelora {
namespace {

template <class T>
Track MakeTrack(std::string target, Track::Property property, Clip::Keys<T> keys, auto widen) {
  Track track{std::move(target), property};
  for (const Key<T>& key : keys) track.keys.push_back({key.time, widen(key.value), key.ease});
  return track;
}

constexpr auto kFromVec3 = [](Vec3 value) { return Vec4(value, 0); };
// Fills all four components, so one number scales x, y and z alike, while alpha, fill and active
// are read back from x.
constexpr auto kFromNumber = [](float value) { return Vec4(value); };

}  // namespace

Vec4 Track::Sample(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Vec4>::time);
  // Before the first key its value holds. This needs at least one key, which Add ensures by
  // dropping empty tracks.
  if (next == keys.begin()) return next->value;
  const Key<Vec4>& previous = next[-1];
  // After the last key its value holds. An active flag keeps the previous key's value until the
  // next key's time is reached.
  if (next == keys.end() || property == Property::Active) return previous.value;
  // Angles are left out because they are still plain numbers here: with linear easing, 0 to 360
  // passes 180 halfway instead of standing still.
  const bool longWayRound = property == Property::Rotation && glm::dot(previous.value, next->value) < 0;
  // The search gives previous.time <= time < next.time, so the divisor is above 0 even when keys
  // share a time.
  const float t = Eased(next->ease, (time - previous.time) / (next->time - previous.time));
  return glm::mix(previous.value, longWayRound ? -next->value : next->value, t);
}

Clip& Clip::Add(Track track) {
  if (track.keys.empty()) return *this;
  duration = std::max(duration, track.keys.back().time);
  tracks.push_back(std::move(track));
  return *this;
}

Clip& Clip::Position(std::string target, Keys<Vec3> keys) {
  return Add(MakeTrack(std::move(target), Track::Property::Position, keys, kFromVec3));
}

Clip& Clip::Angles(std::string target, Keys<Vec3> keys) {
  return Add(MakeTrack(std::move(target), Track::Property::Angles, keys, kFromVec3));
}

Clip& Clip::Turn(std::string target, Keys<float> keys) {
  return Add(
      MakeTrack(std::move(target), Track::Property::Angles, keys, [](float z) { return Vec4(0, 0, z, 0); }));
}

Clip& Clip::Scale(std::string target, Keys<float> keys) {
  return Add(MakeTrack(std::move(target), Track::Property::Scale, keys, kFromNumber));
}

Clip& Clip::Stretch(std::string target, Keys<Vec3> keys) {
  return Add(MakeTrack(std::move(target), Track::Property::Scale, keys, kFromVec3));
}

Clip& Clip::Tint(std::string target, Keys<Color> keys) {
  return Add(
      MakeTrack(std::move(target), Track::Property::Color, keys, [](Color color) { return color.ToVec(); }));
}

Clip& Clip::Alpha(std::string target, Keys<float> keys) {
  return Add(MakeTrack(std::move(target), Track::Property::Alpha, keys, kFromNumber));
}

Clip& Clip::Fill(std::string target, Keys<float> keys) {
  return Add(MakeTrack(std::move(target), Track::Property::Fill, keys, kFromNumber));
}

Clip& Clip::Active(std::string target, Keys<bool> keys) {
  return Add(MakeTrack(std::move(target), Track::Property::Active, keys, kFromNumber));
}

Clip& Clip::Event(float time, std::string eventName, int value) {
  duration = std::max(duration, time);
  // Inserting after equal times keeps events of the same moment in the order they were added.
  events.insert(std::ranges::upper_bound(events, time, {}, &ClipEvent::time),
                {time, std::move(eventName), value});
  return *this;
}

Clip& Clip::Looping() {
  loop = true;
  return *this;
}

}  // namespace pelora
