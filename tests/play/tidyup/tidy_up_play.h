// A player of the tidy-up game, who sees every line of every cupboard and moves the toys by pointer.
#pragma once

#include "minigames/score/tidyup/tidy_up_game_controller.h"
#include "support/play.h"

namespace pelora {

class TidyUpPlay : public PlayTest {
 protected:
  /// A toy of kind `kind`, from one cupboard to another.
  struct Move {
    int kind, from, to;
  };
  /// For each cupboard, the kinds in its lines that are not empty, front line first.
  using Board = std::vector<std::vector<std::vector<int>>>;

  /// Starts past the tutorial, with as many wins as the milestone's index.
  void StartAt(int milestone);
  void WaitForDeal();
  /// Waits for the scene to be loaded again, and for its deal.
  void WaitForNextDeal();
  /// Replaces the deal by changing the toys' kinds: a letter for each, line after line.
  void Rig(const std::vector<std::string>& cupboards);

  static TidyUpGameController& Controller() { return The<TidyUpGameController>(); }
  static TidyUpShelfSpace& Cupboard(int index) { return *Controller().shelvesSpaces.at(index); }
  static TidyUpObject& Toy(int cupboard, int kind);
  static Vec2 PointOf(const Component& thing);
  static Board ReadBoard();

  static std::vector<Move> LegalMoves(const Board& board);
  /// The rules, written apart from the game's.
  static Board After(Board board, Move move);
  static bool IsTidy(const Board& board);

  void Make(Move move);
  /// Until nothing merges or comes forward any more.
  void Settle();
  void SolveLayout();
};

}  // namespace pelora
