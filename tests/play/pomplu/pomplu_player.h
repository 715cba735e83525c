// A scripted child: looks for chains on the real board and drags over them.
#pragma once

#include "engine/render/camera.h"
#include "minigames/score/pomplu/pomplu_controller.h"
#include "support/play.h"

namespace pelora {

class PompluTest : public PlayTest {
 protected:
  using Chain = std::vector<PompluToken*>;
  static constexpr size_t kTokens = 45;

  /// Until the tokens have fallen in and come to rest.
  void StartGame() {
    Start("Minigame_Pomplu");
    Settle();
  }

  static Chain Board() {
    Chain board = Scenes::Root().GetAllInChildren<PompluToken>();
    std::erase_if(board, [](PompluToken* token) { return !token->object.IsActive(); });
    return board;
  }
  static size_t CountOf(TokenID kind) { return std::ranges::count(Board(), kind, &PompluToken::tokenID); }

  void Settle() {
    const auto rests = [](PompluToken* token) { return token->GetBody().IsSleeping(); };
    ASSERT_TRUE(WaitUntil([&] { return Board().size() == kTokens && std::ranges::all_of(Board(), rests); }));
  }

  /// Empty when the board has none of that length.
  static Chain FindChain(size_t length) {
    const Chain board = Board();
    Chain chain;
    Extend(chain, board, length);
    return chain;
  }

  Chain ShuffleUntilChain(size_t length) {
    for (int tries = 0; tries < 12; ++tries) {
      if (const Chain chain = FindChain(length); !chain.empty()) return chain;
      Tap("Shuffle");
      Settle();
    }
    throw std::runtime_error("no such chain turns up");
  }

  static Vec2 PointOf(const PompluToken* token) {
    return Driver::Flipped(Camera::Main()->WorldToScreenPoint(token->object.Position()));
  }
  /// Leaves the finger on the last token.
  void DragOver(const Chain& chain) {
    game->Down(PointOf(chain.front()));
    for (const PompluToken* token : chain) game->Move(PointOf(token));
  }
  void Play(const Chain& chain) {
    DragOver(chain);
    game->Up();
  }
  /// Leaves just after the release of the chain that fills it.
  void FillTheBar() {
    for (;;) {
      Settle();
      Play(ShuffleUntilChain(3));
      if (The<PompluTokenChanger>().AnimationIsRunning()) return;
      game->Step(0.5f);
    }
  }

 private:
  static bool Extend(Chain& chain, const Chain& board, size_t length) {
    if (chain.size() == length) return true;
    for (PompluToken* token : board) {
      if (std::ranges::count(chain, token) > 0) continue;
      if (!chain.empty() && !The<PompluController>().HaveTheRequisites(*chain.back(), *token)) continue;
      chain.push_back(token);
      if (Extend(chain, board, length)) return true;
      chain.pop_back();
    }
    return false;
  }
};

}  // namespace pelora
