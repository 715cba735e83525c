// The finale: the decoration grows, a slice is pulled out, the cake spins, and its picture is the reward's.
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "frame/audio_manager.h"
#include "frame/custom_tween.h"
#include "minigames/activities/cake_factory/cake_factory_controller.h"
#include "pet/final_reward_coins_screen.h"
#include "pet/shop.h"

namespace pelora {
namespace {

constexpr int kBaseCoins = 100, kBaseExperience = 4;
/// Where the slice lies while the cake is at rest.
constexpr float kSliceFrom = 298, kSliceTo = 358;
constexpr float kSpinAt = 1.2f, kSpinSeconds = 5, kConfettiSeconds = 2.3f;

/// Runs once the kitchen has loaded, when the factory is gone.
void CallAddExperience(int experienceGained) {
  FinalRewardCoinsScreen::AddExperienceAfter(1, experienceGained + kBaseExperience);
}

}  // namespace

void CakeFactoryController::CreatePortion() {
  Object& portion = Scenes::Active().AddChild("cakePortion");
  // Placed before anything is attached, so that this move does not carry the pieces along. `at`
  // throws if there are fewer than two sponge parts.
  portion.SetPosition(biscuitParts.at(1)->object.Position());
  for (const CakeParts* parts : {&biscuitParts, &creamParts, &coverParts}) {
    // The parts at odd indices belong to the slice and the others stay on the cake: of four parts,
    // 1 and 3 move.
    for (size_t i = 1; i < parts->size(); i += 2) (*parts)[i]->object.SetParent(portion, true);
  }
  for (Object* piece : ToppingsBetween(*trTopping, kSliceFrom, kSliceTo)) piece->SetParent(portion, true);
  trPortion = portion;
}

Routine CakeFactoryController::Finale() {
  co_await GrowDecoration();
  co_await SliceAndSpin();
  // `Fireworks` only starts them, so they play until the spin is over.
  for (const auto& firework : fireworkdParticleSystem) firework->Stop();
  co_await Seconds(0.75f);
  // The shop opens at any time, and would be left open behind the reward and over the kitchen.
  if (Shop::IsOpen()) co_await While([] { return Shop::IsOpen(); });
  // Not awaited, so `GoToNextPhase` resumes and allows input again without waiting for the
  // picture.
  StartRoutine(CreateCakeSprite());
}

Routine CakeFactoryController::GrowDecoration() {
  const Sequence growth = Tweens::NewSequence(*this);
  growth.SetEase(Ease::OutBounce).OnStart([] { AudioManager::PlaySound(SoundID::CAKE_DECORATION_BIG); });
  for (Object* decoration : trDecoration->Children()) {
    // Each piece is shrunk at once and inserted at 0, so they all grow together. The particles
    // join 0.1 s later.
    growth.Insert(0, Tweens::Scale(decoration->Scaled(0), 1.0f, 1));
  }
  co_await Seconds(0.1f);
  decorationParticleSystem->Play();
  co_await growth;
  decorationParticleSystem->Stop();
}

Routine CakeFactoryController::SliceAndSpin() {
  // Two full turns, which end at the angle where they began.
  const Tween spin = Tweens::Value(*this, kCakeRestAngle, kCakeRestAngle - 720, kSpinSeconds,
                                   [this](float degrees) { TurnCake(degrees); });
  spin.SetEase(Ease::InOutSine).OnStart([this] { Celebrate(); });
  // The slice moves out from 0 to 1 s and the spin runs from 1.2 to 6.2 s, so the slice is at rest
  // when the turning begins.
  const Sequence show = Tweens::NewSequence(*this)
                            .Insert(0, Tweens::Move(*trPortion, cakePortionPos->Position(), 1))
                            .Insert(kSpinAt, spin);
  co_await show;
}

void CakeFactoryController::Celebrate() {
  // Attached only now, as the spin starts, so that the slice turns with the cake.
  trPortion->SetParent(*cakeTransform, true);
  for (const auto& confetti : confettiParticleSystem) confetti->Play();
  Tweens::DelayedCall(*this, kConfettiSeconds, [this] {
    for (const auto& confetti : confettiParticleSystem) confetti->Stop();
  });
  StartRoutine(Fireworks());
}

Routine CakeFactoryController::Fireworks() {
  AudioManager::PlaySound(SoundID::COMPLETE_CAKE);
  for (const auto& firework : fireworkdParticleSystem) {
    firework->Play();
    // An empty tween serves as the pause between two launches.
    co_await CustomTween::Play(Random::Range(0.1f, 0.2f), [](float) {});
  }
}

Routine CakeFactoryController::CreateCakeSprite() {
  cakeCamera->object.SetActive(true);
  // The camera has only just been switched on, so a frame must be drawn before its texture can be
  // read.
  co_await NextFrame();
  co_await EndOfFrame();
  const SpritePtr picture = MakeSprite(cakeRenderTexture->Read(), "cakePicture");
  cakeCamera->object.SetActive(false);

  // Before the coins move, so that they do so in silence.
  FinalRewardCoinsScreen::isShowing = true;
  canvas->SetEnabled(false);
  // Three choices bought at a price of 50 add 5 each, which makes 115 coins.
  const int amount = kBaseCoins + plusMoneySelected;
  SaveManager::AddCoins(amount, "CAKE_MINIGAME", true);

  FinalRewardCoinsScreen::SetReward(amount, picture, "Kitchen");
  // The experience is bound by value, because the controller no longer exists when the call is
  // made. Five bought items give 5 + 4 = 9.
  FinalRewardCoinsScreen::ShowRewardScreen({}, std::bind_front(CallAddExperience, experienceGained));
}

void CakeFactoryController::TurnCake(float degrees) { cakeTransform->SetRotation(Euler(0, degrees, 0)); }

void CakeFactoryController::TweenTest() {
  Tweens::KillAll();
  // Three turns in four seconds, starting from 0 and not from the rest angle.
  Tweens::Value(*this, 0, 1080, 4, [this](float degrees) { TurnCake(degrees); });
}

void CakeFactoryController::PlayFireworks(int value) {
  // Without fireworks the upper bound below would be -1, and `std::clamp` is undefined when it
  // lies under the lower one. Otherwise any value is accepted: with three fireworks, 99 plays the
  // last.
  if (fireworkdParticleSystem.empty()) return;
  fireworkdParticleSystem[std::clamp(value, 0, int(fireworkdParticleSystem.size()) - 1)]->Play();
}

}  // namespace pelora
