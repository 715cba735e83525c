/*
 * Makes every flying thing in advance and lets out one surprise at a time. GetThingCanThrow picks
 * it, and then the opening clip's event calls ThrowThings, which starts its routine. Things go
 * from the pool to the active list when released and come back through BackToPool. Release,
 * GetFromPool and Stop all read actualThing as they run, so a show should be over or stopped
 * before the next pick.
 */
#include "rooms/entrance/mistery_box.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "frame/analytics_manager.h"
#include "frame/audio_manager.h"
#include "frame/custom_tween.h"
#include "frame/save_manager.h"

namespace pelora {
namespace {

using enum ThingCanThrow;

/// The whole pool is let out, evenly, over `seconds`.
struct Flight {
  ThingCanThrow kind;
  int count;
  float seconds;
};
// The count is also the size of the pool. Stars leave every 7 / 30 = 0.23 seconds, bubbles every
// 0.08 and balloons every 0.2.
constexpr Flight kFlights[] = {{STAR, 30, 7}, {SOAP_BUBBLE, 60, 5}, {BALLOONS, 30, 6}};

// Before the first pick the previous thing is MAX_VALUE, which is not in the list, so all five can
// come; after that, four can.
ThingCanThrow SelectDifferentElement(ThingCanThrow previousThing) {
  std::vector others{BALLOONS, SOAP_BUBBLE, BUTTERFLIES, CONFETTI, STAR};
  std::erase(others, previousThing);
  return Random::Pick(others);
}

/// The coins were added one by one; this tells analytics of them, once the last star is out of reach.
Routine ReportStars() {
  // Starts after the last release, and a star lives for 12 seconds by default.
  co_await Seconds(13);
  SaveManager::SendOnlyCurrencyAnalytics(MisteryBox::misteryBoxStars, MisteryBox::kStarReason);
  MisteryBox::misteryBoxStars = 0;
}

}  // namespace

void MisteryBox::Awake() {
  misteryBoxStars = 0;
  if (auto* anim = object.Get<Animator>()) anim->On("ThrowThings", *this, [this](int) { ThrowThings(); });
  for (const Flight& flight : kFlights) {
    for (int i = 0; i < flight.count; ++i) {
      // The balloon's look is drawn anew for each one made, so the mix differs from run to run.
      const Template& recipe = flight.kind == BALLOONS ? Random::Pick(balloonTemplate)
                               : flight.kind == STAR   ? starTemplate
                                                       : soapBubbleTemplate;
      auto& thing = Instantiate(recipe, object).Hidden().Require<FlyingThing>();
      thing.backToPool = {*this, std::bind_front(&MisteryBox::BackToPool, this)};
      pool[flight.kind].emplace_back(thing);
    }
  }
}

void MisteryBox::Update() {
  if (!Input::Pressed() || !Camera::Main()) return;
  // Everything along the ray pops, including what is hidden behind something else.
  for (const RayHit& hit : Physics::RaycastAll(Camera::Main()->ScreenPointToRay(Input::Position()))) {
    if (auto* thing = hit.collider->object.Get<FlyingThing>()) thing->Explode();
  }
}

ThingCanThrow MisteryBox::GetThingCanThrow() { return actualThing = SelectDifferentElement(actualThing); }

void MisteryBox::ThrowThings() {
  if (actualThing == BUTTERFLIES) StartRoutine(ShowButterflies());
  if (actualThing == CONFETTI) StartRoutine(ShowConfetti());
  for (const Flight& flight : kFlights) {
    if (flight.kind == actualThing) StartRoutine(Release(flight.count, flight.seconds));
  }
}

Routine MisteryBox::Release(int count, float seconds) {
  for (int i = 0; i < count; ++i) {
    // An empty tween serves as the wait, and it comes before each release, the first one too.
    co_await CustomTween::Play(seconds / float(count), [](float) {});
    ReleaseOne();
  }
  // Runs on the analytics manager because Stop ends all routines of the box.
  if (actualThing == STAR && AnalyticsManager::instance)
    AnalyticsManager::instance->StartRoutine(ReportStars());
}

void MisteryBox::ReleaseOne() {
  const Ref<FlyingThing> thing = GetFromPool();
  if (!thing) return;
  const Vec3 from = leftDownCorner->Position(), to = rightUpCorner->Position();
  // Anywhere between the corners in x and z, but always at the first corner's height.
  thing->object.SetPosition({Random::Range(from.x, to.x), from.y, Random::Range(from.z, to.z)});
  thing->SetVelocity({0, 10, Random::Range(-15, 1)});
  thing->SetTarget(Camera::Main()->object);
  thing->Launch();
  activeObjects[actualThing].push_back(thing);
}

Routine MisteryBox::ShowButterflies() {
  butterflies->SetActive(true);
  co_await Seconds(12);
  butterflies->SetActive(false);
}

Routine MisteryBox::ShowConfetti() {
  if (confetti->IsEmitting()) confetti->Clear();
  confetti->Play();
  AudioManager::PlaySound(SoundID::BOX_CONFETTI);
  co_await Seconds(7);
  confetti->Stop();
}

Ref<FlyingThing> MisteryBox::GetFromPool() {
  auto& waiting = pool[actualThing];
  if (waiting.empty()) return nullptr;
  const Ref<FlyingThing> first = waiting.front();
  waiting.pop_front();
  return first;
}

void MisteryBox::BackToPool(ThingCanThrow kind, Object& thing) {
  thing.SetActive(false);
  const Ref<FlyingThing> returned = thing.Require<FlyingThing>();
  // Returned things join the back and GetFromPool takes from the front, so the one that has waited
  // longest goes next.
  pool[kind].push_back(returned);
  std::erase(activeObjects[kind], returned);
}

void MisteryBox::Stop() {
  StopAllRoutines();
  if (auto* anim = object.Get<Animator>()) anim->Play("Box_Close");
  butterflies->SetActive(false);
  confetti->Stop();
  confetti->Clear();
  // Taken out first, because BackToPool erases from activeObjects and would upset a loop over it.
  auto out = std::exchange(activeObjects, {});
  for (const auto& thing : out[actualThing]) {
    if (!thing) continue;
    // An exploding star would pay.
    if (actualThing == STAR) {
      thing->BackToPool();
    } else if (thing->IsInSight()) {
      thing->Explode();
    }
  }
}

}  // namespace pelora
