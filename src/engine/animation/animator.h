// Plays clips as named states on layers, and moves between them by triggers, bools and time.
#pragma once

#include <map>
#include <optional>

#include "engine/animation/binding.h"
#include "engine/core/event.h"

namespace pelora {

/// Taken when all that it names holds.
struct AnimatorTransition {
  std::string from;  ///< Empty for any other state of the layer.
  std::string to;
  std::string trigger;
  std::string whenTrue, whenFalse;  ///< Names of bools.
  std::optional<float> exitTime;    ///< The normalised time that `from` must have reached.
  float fade = 0;                   ///< Seconds.
};

/// A layer's first state is its entry state, which starts again whenever the object is reactivated.
/// A clip that has played through leaves its targets alone from then on.
class Animator : public Component {
 public:
  float speed = 1;
  bool unscaledTime = false;
  /// The cross-fade of `Play`, in seconds.
  float playFade = 0;

  /// The state is named after the clip.
  Animator& AddState(Clip clip, int layer = 0);
  Animator& AddState(ClipPtr clip, int layer = 0);
  Animator& AddState(std::string name, ClipPtr clip, int layer = 0);
  Animator& AddTransition(AnimatorTransition transition);
  /// Calls `listener` with the event's value whenever a clip passes an event of that name.
  void On(const std::string& event, Tracked& owner, std::function<void(int)> listener);

  /// Makes the state current at once, on whichever layer has it. An unknown state is logged.
  void Play(std::string_view state, float normalizedTime = 0);
  void CrossFade(std::string_view state, float seconds);
  /// Back to the entry states, with triggers and bools cleared, shown at once.
  void Rebind();

  /// A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// 1 unless set.
  void SetLayerWeight(int layer, float weight);
  float LayerWeight(int layer) const { return layers.at(layer).weight; }

  bool HasState(std::string_view state) const;
  bool IsIn(std::string_view state, int layer = 0) const { return StateName(layer) == state; }
  std::string_view StateName(int layer = 0) const;
  /// Grows past 1, looping or not.
  float NormalizedTime(int layer = 0) const;
  /// Of the current state, in seconds.
  float StateLength(int layer = 0) const;

 protected:
  void OnDisable() override;
  void Animate() override;

 private:
  struct State {
    std::string name;
    ClipPtr clip;
    std::vector<size_t> channels;  // One for each track, found when the state is first shown.
  };
  struct Layer {
    std::vector<State> states;
    size_t current = 0;
    float time = 0, weight = 1;
    float fade = 0, fadeLeft = 0;
    int entries = 0;       // Tells whether an event's listener has changed the state.
    bool settled = false;  // The clip's last pose has been shown.
    bool idle = false;     // Entered while the scene rested: one of its idle moves.
  };
  struct Channel {
    Binding binding;
    Vec4 rest, fadeFrom;
    Vec4 base, value;  // After the first layer, and after all.
    bool driven = false;
  };

  void Enter(std::string_view state, float fade, float normalizedTime);
  void Reset();
  void TakeTransition(Layer& layer);
  void Advance(Layer& layer, float seconds);
  void Bind(State& state);
  void Show();

  std::vector<Layer> layers;
  std::vector<Channel> channels;
  std::vector<AnimatorTransition> transitions;
  std::map<std::string, bool, std::less<>> triggers, bools;
  std::map<std::string, Event<int>, std::less<>> listeners;
};

}  // namespace pelora
