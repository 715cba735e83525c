// The link from a clip's track to the property that it drives.
#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

namespace pelora {

/// Rotations of either kind are read and written as quaternions, so that they can be blended.
class Binding {
 public:
  /// A target that is not there is logged; the binding then does nothing.
  Binding(Object& root, const Track& track);

  static Vec4 Sample(const Track& track, float time);
  Vec4 Blend(Vec4 from, Vec4 to, float weight) const;
  Vec4 Read() const;
  void Write(Vec4 value) const;
  bool operator==(const Binding&) const = default;

 private:
  Track::Property property;
  Ref<Object> object;
  Ref<Tinted> tinted;
};

}  // namespace pelora
