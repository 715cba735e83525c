// The steps: each choice goes on the cake, and an animation leads to the next.
#include "minigames/activities/cake_factory/cake_factory_controller.h"

#include "engine/tween/tween.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/custom_tween.h"
#include "frame/scene_manager.h"

namespace pelora {
namespace {

constexpr int kPartsPerLayer = 2;
constexpr float kPourSeconds = 4.5f;

// Places a copy at the parent's origin and sets the layer two levels down. A piece that has
// children is treated as a group: its parts get the layer, and it keeps its own.
void PutOnCake(const Template& recipe, Object& parent) {
  Object& copy = Instantiate(recipe, parent).At(Vec3(0));
  copy.layer = kCakeLayer;
  for (Object* piece : copy.Children()) {
    if (piece->ChildCount() == 0) piece->layer = kCakeLayer;
    for (Object* part : piece->Children()) part->layer = kCakeLayer;
  }
}

}  // namespace

void CakeFactoryController::Awake() {
  canvas = object.Get<Canvas>();
  ChangePages();
  cakeAnimator->object.SetActive(false);
}

void CakeFactoryController::Start() {
  CustomInputManager::inputAllowed = true;
  coins->SetMoneyListeners();
  AudioManager::PlayMusic(MusicID::ACTIVITY);
}

void CakeFactoryController::LoadKitchen() {
  if (!CustomInputManager::inputAllowed) return;
  AudioManager::StopMusic();
  StopAllRoutines();
  SceneManager::LoadScene("Kitchen");
}

void CakeFactoryController::Select(int value) {
  if (!CustomInputManager::inputAllowed) return;
  // First, so that an entry that cannot be applied leaves the bar and the way back open.
  Apply(value);
  CustomInputManager::inputAllowed = false;
  downBar->SetActive(false);
  StartRoutine(GoToNextPhase());
}

// `at` throws for a value outside the list, and `Select` relies on that happening before it locks
// the input.
void CakeFactoryController::Apply(int value) {
  switch (actualPart) {
    case Parts::BISCUIT: return DressSponge(biscuitParts, kPartsPerLayer, ListOf(biscuits).at(value).mat);
    case Parts::CREAM: return DressCream(creamParts, kPartsPerLayer, ListOf(creams).at(value).mat);
    case Parts::COVER:
      for (const auto& part : coverParts) part->SetMaterial(ListOf(covers).at(value).mat);
      return;
    case Parts::TOPING: return PutOnCake(ListOf(toppings).at(value).objectTemplate, *trTopping);
    case Parts::DECORATION:
      PutOnCake(ListOf(decorations).at(value).objectTemplate, *trDecoration);
      // The slice is cut at the last choice before the finale, when the sponge, cream, cover and
      // toppings it is made of are all in place. The finale then moves `trPortion`.
      return CreatePortion();
    case Parts::BOX:
      for (const auto& part : boxParts) part->SetMaterial(ListOf(boxes).at(value).mat);
      return;
    case Parts::END: return;
  }
}

// The step advances first, so each animation belongs to the choice just made: picking a sponge
// moves on to CREAM and plays `OpenCake`. The bar is refilled while it is still hidden.
Routine CakeFactoryController::GoToNextPhase() {
  actualPart = std::min(actualPart + 1, Parts::END);
  ChangePages();

  Routine animation;
  const bool hasTopping = trTopping->ChildCount() > 0;
  if (actualPart == Parts::CREAM) animation = OpenCake();
  if (actualPart == Parts::COVER) animation = FillCake();
  if (actualPart == Parts::TOPING) animation = PourIcing();
  if (actualPart == Parts::DECORATION && hasTopping) animation = PopToppingsIn();
  if (actualPart == Parts::BOX && hasTopping) animation = Finale();
  if (animation) {
    co_await animation;
    // BOX has no offers, so the bar stays hidden after the finale.
    downBar->SetActive(actualPart != Parts::BOX);
  }
  CustomInputManager::inputAllowed = true;
}

Routine CakeFactoryController::OpenCake() {
  cakeAnimator->object.SetActive(true);
  AudioManager::PlaySound(SoundID::SHOW_BREAD);
  // This state is waited for, not played: switching the object on, which `Awake` had switched off,
  // has to lead to it. The sponge stays hidden until then.
  co_await Until([&] { return cakeAnimator->IsIn("OpeningCake"); });
  for (const auto& part : biscuitParts) part->object.SetActive(true);
  co_await Until([&] { return cakeAnimator->NormalizedTime() >= 1; });
}

Routine CakeFactoryController::FillCake() {
  cakeAnimator->Play("CreamFill");
  // The state is tested as well as the time, because `OpenCake` left the animator at a time of 1
  // or more, which could otherwise end this wait at once.
  co_await Until([&] { return cakeAnimator->IsIn("CreamFill") && cakeAnimator->NormalizedTime() >= 1; });
}

Routine CakeFactoryController::PourIcing() {
  AudioManager::PlaySound(SoundID::TOPPING_CAKE);
  coverParticleSystem->object.SetActive(true);
  co_await CustomTween::Play(kPourSeconds, [&](float t) {
    // Stretches the progress from 0..1 to -1..1, so that half the time gives 0.
    for (const auto& part : coverParts) SetPoured(*part, Clamp01(t) * 2 - 1);
  });
  coverParticleSystem->Stop();
}

Routine CakeFactoryController::PopToppingsIn() {
  const Object& topping = trTopping->Child(0);
  // The more pieces there are, the quicker they come.
  const float crowd = Clamp01(float(topping.ChildCount()) / 10);
  // With 5 pieces `crowd` is 0.5, so each takes 0.225 s and they start 0.35 s apart. From 10
  // pieces on, both values are 0.2 s. The gap is never shorter than the duration, so the pieces
  // pop one after another.
  const float duration = std::clamp(0.3f - 0.15f * crowd, 0.2f, 0.5f);
  const float gap = std::clamp(0.5f - 0.3f * crowd, 0.2f, 0.5f);

  const Sequence popping = Tweens::NewSequence(*this);
  for (int k = 0; k < topping.ChildCount(); ++k) {
    // All pieces are shrunk to nothing while the sequence is being built, so none shows before its
    // turn.
    const Tween pop = Tweens::Scale(topping.Child(k).Scaled(0), 1.0f, duration).SetEase(Ease::OutBack);
    popping.Insert(float(k) * gap, pop.OnStart([] { AudioManager::PlaySound(SoundID::DECORATE_CAKE); }));
  }
  co_await popping;
}

}  // namespace pelora
