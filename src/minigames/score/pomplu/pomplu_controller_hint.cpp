// Help for a child who has stopped: three tokens that make a chain blink, or a hand points at the shuffle.
#include "engine/core/time.h"
#include "frame/audio_manager.h"
#include "minigames/score/pomplu/pomplu_controller.h"

namespace pelora {
namespace {

constexpr float timeToSuggestCombo = 10;
constexpr int kBeats = 3;
constexpr float kBeatSeconds = 0.5f;

void PlayBeat() { AudioManager::PlaySound(SoundID::ACTION_JUMP); }

}  // namespace

// Counts only frames that take input and have no finger held down; holding sets the count back to
// zero. Left alone, the help comes again every ten seconds.
void PompluController::CountIdleTime() {
  counterToSuggestCombo += Time::Delta();
  if (counterToSuggestCombo < timeToSuggestCombo) return;
  EngineLog::Info("Showing Help");
  counterToSuggestCombo = 0;
  hintSearch = StartRoutine(FindMatchCoroutine());
}

// One token a frame. The board may change meanwhile, so nothing of it is held across a wait.
Routine PompluController::FindMatchCoroutine() {
  Tokens match;
  const auto found = [&] { return match.size() >= numberOfElementsToDoACombo; };
  for (size_t age = 0; age < listTokensToSpawn.size() && !found(); ++age) {
    const TokenID kind = listTokensToSpawn[age];
    // Links depend on distance, so a kind with a token still moving is passed over: its match
    // could fall apart before the child sees it.
    if (AreSleeping(kind)) {
      for (size_t i = 0; i < tokens[size_t(kind)].size() && !found(); ++i) {
        match = GetPossibleConnections(*tokens[size_t(kind)][i]);
        co_await NextFrame();
      }
    } else {
      EngineLog::Info("{} tokens arent sleeping", NameOf(kind));
    }
    co_await NextFrame();
  }

  if (!found()) {
    ShowShuffleHand();
    EngineLog::Info("NO se ha encontrado!");
    co_return;
  }
  EngineLog::Info("Se ha encontrado!");
  // The first three reached always make a chain: the second links to the start, and the third to
  // one of those two, which then serves as the middle.
  possibleMatch.assign(match.begin(), match.begin() + numberOfElementsToDoACombo);
  hintSounds = StartRoutine(PlaySounds());
  for (const auto& token : possibleMatch) {
    token->Blink();
    co_await NextFrame();
  }
}

Routine PompluController::PlaySounds() {
  for (int beat = 0; beat < kBeats; ++beat) {
    PlayBeat();
    co_await Seconds(kBeatSeconds);
  }
}

void PompluController::ShowShuffleHand() {
  Renderer& hand = *tutoHand;
  hand.color = kClear;
  hand.object.SetActive(true);
  // Half a second of fading in, then three beats of one second each, up and down: 3.5 seconds in
  // all.
  const Sequence pulses = Tweens::NewSequence(hand).Append(Tweens::Fade(hand, 1, kBeatSeconds));
  for (int beat = 0; beat < kBeats; ++beat) {
    pulses.AppendCallback(PlayBeat)
        .Append(Tweens::Scale(hand.object, 1.2f, kBeatSeconds))
        .Append(Tweens::Scale(hand.object, 1, kBeatSeconds));
  }
  // The scale is reset as well, since a kill in the middle of a beat would leave the hand enlarged
  // for its next showing.
  shuffleHand = pulses.OnKill([&hand] { hand.object.Scaled(1).SetActive(false); });
}

void PompluController::CancelHint() {
  // Also keeps tokens of a match that have not begun to blink from starting after the touch.
  hintSearch.Stop();
  hintSounds.Stop();
  shuffleHand.Kill();
  for (const auto& token : possibleMatch) token->StopBLinking();
}

}  // namespace pelora
