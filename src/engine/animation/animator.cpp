/*
 * Plays clips on an object in layers, each with one current state. Play, CrossFade and the
 * transitions all go through Enter, which switches a layer and notes the pose to fade from.
 * Animate lets each layer take at most one transition, moves its clock and calls event listeners;
 * Show then blends the layers, lowest first, into shared channels and writes the result. Triggers
 * and bools are shared by all layers.
 */
#include "engine/animation/animator.h"

#include "engine/core/time.h"
#include "engine/pace.h"

namespace pelora {
namespace {

using Flags = std::map<std::string, bool, std::less<>>;

bool IsSet(const Flags& flags, std::string_view name) {
  const auto found = flags.find(name);
  return found != flags.end() && found->second;
}

// Clearing a name that was never set stores nothing, since IsSet reads a missing name as false.
void Set(Flags& flags, std::string_view name, bool value) {
  if (const auto found = flags.find(name); found != flags.end()) {
    found->second = value;
  } else if (value) {
    flags.emplace(name, true);
  }
}

/// A clip without length counts as played through once any time has passed.
float LengthOf(const Clip& clip) { return std::max(clip.duration, 1e-3f); }

}  // namespace

Animator& Animator::AddState(Clip clip, int layer) {
  return AddState(std::make_shared<const Clip>(std::move(clip)), layer);
}

Animator& Animator::AddState(ClipPtr clip, int layer) {
  return clip ? AddState(clip->name, clip, layer) : *this;
}

Animator& Animator::AddState(std::string name, ClipPtr clip, int layer) {
  // Adding to layer 2 first also creates layers 0 and 1, which stay empty and are skipped during
  // play.
  if (layers.size() <= size_t(layer)) layers.resize(layer + 1);
  layers[layer].states.push_back({std::move(name), clip ? std::move(clip) : std::make_shared<const Clip>()});
  return *this;
}

Animator& Animator::AddTransition(AnimatorTransition transition) {
  transitions.push_back(std::move(transition));
  return *this;
}

void Animator::On(const std::string& event, Tracked& owner, std::function<void(int)> listener) {
  listeners[event].Add(owner, std::move(listener));
}

void Animator::Play(std::string_view state, float normalizedTime) { Enter(state, playFade, normalizedTime); }
void Animator::CrossFade(std::string_view state, float seconds) { Enter(state, seconds, 0); }
void Animator::SetTrigger(std::string_view name) { Set(triggers, name, true); }
void Animator::ResetTrigger(std::string_view name) { Set(triggers, name, false); }
void Animator::SetBool(std::string_view name, bool value) { Set(bools, name, value); }
bool Animator::GetBool(std::string_view name) const { return IsSet(bools, name); }

// A layer that does not exist throws. Clearing settled makes Show blend again, or the new weight
// would not appear on a finished clip.
void Animator::SetLayerWeight(int layer, float weight) {
  layers.at(layer).weight = Clamp01(weight);
  layers[layer].settled = false;
}

bool Animator::HasState(std::string_view state) const {
  return std::ranges::any_of(layers, [&](const Layer& layer) {
    return std::ranges::find(layer.states, state, &State::name) != layer.states.end();
  });
}

std::string_view Animator::StateName(int layer) const {
  if (size_t(layer) >= layers.size() || layers[layer].states.empty()) return {};
  return layers[layer].states[layers[layer].current].name;
}

float Animator::StateLength(int layer) const {
  if (size_t(layer) >= layers.size() || layers[layer].states.empty()) return 0;
  return LengthOf(*layers[layer].states[layers[layer].current].clip);
}

// Loops are not wrapped: 5 seconds into a 2-second loop gives 2.5. Without a state the answer is
// 0.
float Animator::NormalizedTime(int layer) const {
  const float length = StateLength(layer);
  return length > 0 ? layers[layer].time / length : 0;
}

// The lowest layer that has the state takes it and the others play on. An unknown name is logged
// and changes nothing.
void Animator::Enter(std::string_view state, float fade, float normalizedTime) {
  for (Layer& layer : layers) {
    const auto found = std::ranges::find(layer.states, state, &State::name);
    if (found == layer.states.end()) continue;
    layer.current = found - layer.states.begin();
    // Events before this point are not called, because Advance starts from here.
    layer.time = normalizedTime * LengthOf(*found->clip);
    layer.fade = layer.fadeLeft = fade;
    layer.settled = false;
    layer.idle = Pace::IsResting();
    ++layer.entries;
    // Fading from the pose on show, not from the old clip, keeps an interrupted fade smooth.
    Bind(*found);
    for (const size_t index : found->channels) {
      Channel& channel = channels[index];
      // The bottom layer fades from its own last pose, without what higher layers blended on top;
      // otherwise their share would be mixed in twice.
      channel.fadeFrom = &layer == &layers[0] && channel.driven ? channel.base : channel.binding.Read();
    }
    return;
  }
  EngineLog::Error("{} has no state named {}", ToString(), state);
}

void Animator::Reset() {
  for (Layer& layer : layers) {
    layer.current = 0;
    layer.time = layer.fadeLeft = 0;
    layer.settled = layer.idle = false;
    ++layer.entries;
  }
  triggers.clear();
  bools.clear();
}

void Animator::Rebind() {
  Reset();
  Show();
}

// A state chosen while the object was inactive is kept, which is why the reset comes on the way out.
void Animator::OnDisable() {
  if (!object.IsActive()) Reset();
}

void Animator::Animate() {
  const float seconds = speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
  for (Layer& layer : layers) {
    if (layer.states.empty()) continue;
    TakeTransition(layer);
    Advance(layer, seconds);
    // A loop is idle; a fade or a clip that plays once is not, unless the scene rested when it began.
    const bool moving = layer.fadeLeft > 0 || (!layer.states[layer.current].clip->loop && !layer.settled);
    if (moving && !layer.idle && layer.weight > 0) Pace::Stir();
    // A listener may have switched the object off, and showing a pose now would undo the point of
    // the reset in OnDisable.
    if (!object.IsActive()) return;
  }
  Show();
}

// Takes the first transition, in the order added, whose conditions all hold; an empty condition is
// no condition.
void Animator::TakeTransition(Layer& layer) {
  const State& state = layer.states[layer.current];
  for (const AnimatorTransition& way : transitions) {
    if (!way.from.empty() && way.from != state.name) continue;
    if (!way.trigger.empty() && !IsSet(triggers, way.trigger)) continue;
    if (!way.whenTrue.empty() && !GetBool(way.whenTrue)) continue;
    if (!way.whenFalse.empty() && GetBool(way.whenFalse)) continue;
    // An exit time of 0.5 on a 2-second clip holds the transition back until 1 second has passed.
    if (way.exitTime && layer.time < *way.exitTime * LengthOf(*state.clip)) continue;
    // Only a trigger, which is used up, may restart the current state from "any state".
    if (way.from.empty() && way.trigger.empty() && way.to == state.name) continue;
    // Transitions are shared between layers, so one whose target is elsewhere is passed over
    // before its trigger is used up.
    if (std::ranges::find(layer.states, way.to, &State::name) == layer.states.end()) continue;
    ResetTrigger(way.trigger);
    return Enter(way.to, way.fade, 0);
  }
}

// Calls the events from the old time up to, but not including, the new one, so an event on the
// border of two steps is called once.
void Animator::Advance(Layer& layer, float seconds) {
  const ClipPtr clip = layer.states[layer.current].clip;
  const float from = layer.time, to = layer.time += seconds, length = LengthOf(*clip);
  layer.fadeLeft = std::max(layer.fadeLeft - seconds, 0.0f);

  const int entry = layer.entries;
  // Starts a round early for events at the clip's very end. With length 2, an event at 2 belongs
  // to round 1 when it is due at 4, yet a step from 4 to 4.2 begins in round 2.
  const int firstRound = clip->loop ? std::max(int(from / length) - 1, 0) : 0;
  const int lastRound = clip->loop ? int(to / length) : 0;
  for (int round = firstRound; round <= lastRound; ++round) {
    for (const ClipEvent& event : clip->events) {
      const float time = event.time + length * float(round);
      // A changed entry count means a listener entered a state or reset the animator, so the old
      // clip's remaining events are dropped.
      if (time < from || time >= to || layer.entries != entry) continue;
      if (const auto found = listeners.find(event.name); found != listeners.end()) found->second(event.value);
    }
  }
}

// Tracks with the same target share one channel, which is how layers blend. Only tracks not yet
// bound are added, so repeated calls are cheap, and a channel's rest value is what the target
// holds when first bound.
void Animator::Bind(State& state) {
  for (size_t i = state.channels.size(); i < state.clip->tracks.size(); ++i) {
    const Binding binding(object, state.clip->tracks[i]);
    const auto found = std::ranges::find(channels, binding, &Channel::binding);
    state.channels.push_back(found - channels.begin());
    const Vec4 rest = binding.Read();
    if (found == channels.end()) channels.push_back({binding, rest, rest, rest, rest});
  }
}

void Animator::Show() {
  // One unsettled layer is enough to blend them all again, since they may share channels.
  if (std::ranges::all_of(layers, [](const Layer& layer) { return layer.settled || layer.states.empty(); }))
    return;

  for (Channel& channel : channels) channel.driven = false;
  for (Layer& layer : layers) {
    if (layer.states.empty()) continue;
    State& state = layer.states[layer.current];
    const Clip& clip = *state.clip;
    Bind(state);
    const float time = clip.loop ? std::fmod(layer.time, LengthOf(clip)) : layer.time;
    // With 0.1 left of a 0.4-second fade, 0.75 goes into the easing. A fade of 0 never reaches the
    // division.
    const float faded = layer.fadeLeft > 0 ? Eased(Ease::InOutSine, 1 - layer.fadeLeft / layer.fade) : 1;
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
      Channel& channel = channels[state.channels[i]];
      // The first layer to drive a channel in this pass starts from the rest value; later ones
      // blend over the result so far.
      if (!std::exchange(channel.driven, true)) channel.value = channel.rest;
      const Vec4 pose = channel.binding.Blend(channel.fadeFrom, Binding::Sample(clip.tracks[i], time), faded);
      channel.value = channel.binding.Blend(channel.value, pose, layer.weight);
      if (&layer == &layers[0]) channel.base = channel.value;
    }
    // Set only after the final pose is blended, so that it is written once before Show begins to
    // skip.
    layer.settled = !clip.loop && layer.time >= clip.duration && layer.fadeLeft == 0;
  }
  // By index: switching an object on may run code that plays a new state.
  for (size_t i = 0; i < channels.size(); ++i) {
    // The binding is copied because a new state may add channels and move the array during the
    // write.
    if (channels[i].driven) Binding(channels[i].binding).Write(channels[i].value);
  }
}

}  // namespace pelora
