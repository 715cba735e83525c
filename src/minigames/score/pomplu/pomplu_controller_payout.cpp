// What a released chain pays, and how it leaves the board.
#include "frame/audio_manager.h"
#include "minigames/score/pomplu/pomplu_controller.h"
#include "minigames/score/pomplu/pomplu_pools.h"

namespace pelora {

constexpr int kExtraTimeChain = 5, kExtraSeconds = 5;
constexpr float kSecondsBetweenPops = 0.08f;

// The sum mixes a linear part, late bonuses and a near-cubic loop in whole-number division, then
// is multiplied by the length again. A chain of 3 gives 150, plus 0, 3 and 15 from the loop, so 10
// * 3 * 168 = 5040.
int PompluController::CalculateScoreByAmountOfConnections(int length) {
  // Zero until the chain passes `count`, and level again 100 tokens later. A chain of 9 is 4
  // beyond 5, 1 beyond 8 and 0 beyond 12.
  const auto beyond = [length](int count) { return std::clamp(length - count, 0, 100); };
  int sum = 50 * length + 32 * beyond(5) + 27 * beyond(8) + 18 * beyond(12);
  for (int i = 0; i < length; ++i) sum += i * i * i + 2 * i / 3 + i % 7 + i * i % 21;
  return 10 * length * sum;
}

// Needs a chain that is not empty. `isPopping` stays set until `MakeBallsDissapear` has emptied
// the selection.
void PompluController::PayOut() {
  const int length = int(tokenSelected.size());
  const Vec3 end = LastElementSelected().object.Position();
  AudioManager::PlaySound(SoundID::WATERING_CAN_APPEARS);
  isPopping = true;

  const int points = CalculateScoreByAmountOfConnections(length);
  // Holds its own copy of the points, so it can run after this method has returned. With every
  // popup busy it runs at once, and the score is still paid.
  const Callback<> addScore(*this, [this, points] { score->AddScore(points); });
  if (PompluScoreText* popup = FirstFree(scoreText, &PompluScoreText::IsRunning)) {
    popup->Play(end, score->object.Position(), length, points, cameraHorizontalExtents, addScore);
  } else {
    addScore();
  }

  tokenChanger->AddExperience(length);
  ComboNumberAnimation();
  PlayParticleSystem(EffectType::Burst, end);
  StartRoutine(MakeBallsDissapear());

  // Exactly five: a chain of six earns no time. The seconds are added even when no sign is free to
  // show them.
  if (length != kExtraTimeChain) return;
  if (PompluExtraTime* sign = FirstFree(extraTime, &PompluExtraTime::IsActive)) {
    sign->Activate(KeptInView(end - Vec3(0, 0.75f, 0), 2));
  }
  timer->AddSeconds(kExtraSeconds);
}

void PompluController::ComboNumberAnimation() {
  Text& label = *txt_pompluTokenMovements;
  // The kill handler hides the label, so the old sequence has to end before the label is set up
  // for the new one.
  scoreMovement.Kill();
  label.object.Scaled(0).SetPosition(LastElementSelected().object.Position());
  label.object.SetActive(true);
  scoreMovement = Tweens::NewSequence(label)
                      .Insert(0.2f, Tweens::Scale(label.object, 1.5f, 0.4f).SetEase(Ease::OutBack))
                      .Insert(0.5f, Tweens::Tint(label, kClear, 0.3f))
                      .OnKill([&label] {
                        label.color = kWhite;
                        label.object.Scaled(1).SetActive(false);
                      });
}

Routine PompluController::MakeBallsDissapear() {
  for (size_t i = 0; i < tokenSelected.size(); ++i) {
    co_await Seconds(kSecondsBetweenPops);
    PompluToken& token = *tokenSelected[i];
    Pop(token);
    if (i < numberOfElementsToDoACombo) continue;
    // The coin is paid by the star's callback, so a combo token that finds no free star brings
    // none. The pool must outnumber the stars in flight.
    if (PompluShootingStar* star = FirstFree(shootingStars, &PompluShootingStar::IsRunning)) {
      star->Play(token.object, trCoinsIcon->Position(), {*this, [this] { coins->AddCoins(1); }});
    }
  }
  for (const auto& token : tokenSelected) ReturnToPool(*token);
  // As many tokens come in as went out. The count is read from the selection, which is therefore
  // cleared only afterwards.
  Spawn(int(tokenSelected.size()));
  tokenSelected.clear();
  isPopping = false;
}

}  // namespace pelora
