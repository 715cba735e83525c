// The toy box, which lets out one of five surprises, never the same one twice in a row.
#pragma once

#include <deque>
#include <map>

#include "engine/core/run_static.h"
#include "engine/render/particle_system.h"
#include "rooms/entrance/flying_things.h"

namespace pelora {

/// On the box, with its animator. Every flying thing is made when it wakes, and reused.
class MisteryBox : public Component {
 public:
  using ThingCanThrow = pelora::ThingCanThrow;

  static constexpr std::string_view kStarReason = "MISTERY_BOX_STAR";
  /// Collected since the last earning report.
  static inline RunStatic<int> misteryBoxStars;

  std::vector<Template> balloonTemplate;
  Template soapBubbleTemplate, starTemplate;
  Ref<ParticleSystem> confetti;
  Ref<Object> butterflies;
  /// Things start between these, at the height of the first.
  Ref<Object> leftDownCorner, rightUpCorner;

  /// Picks the next surprise.
  ThingCanThrow GetThingCanThrow();
  /// An event of the opening clip calls this.
  void ThrowThings();
  /// Ends the show at once and shuts the lid.
  void Stop();

  void BackToPool(ThingCanThrow kind, Object& thing);
  /// Of the present surprise; none when all are out.
  Ref<FlyingThing> GetFromPool();

 protected:
  void Awake() override;
  void Update() override;

 private:
  Routine Release(int count, float seconds);
  void ReleaseOne();
  Routine ShowButterflies();
  Routine ShowConfetti();

  ThingCanThrow actualThing = ThingCanThrow::MAX_VALUE;
  std::map<ThingCanThrow, std::deque<Ref<FlyingThing>>> pool, activeObjects;
};

}  // namespace pelora
