/*
 * Moves toys as a child's hand would, and keeps a second model of the rules to foresee the
 * outcome. ReadBoard turns the running cupboards into plain lists; LegalMoves, After and IsTidy
 * work on those lists alone, and SolveLayout searches them for a whole plan before Make drags the
 * first toy. Make ends in Settle, so the next reading finds the board at rest.
 */
#include "tidy_up_play.h"

#include <deque>
#include <set>

namespace pelora {

void TidyUpPlay::StartAt(int milestone) {
  Start("Minigame_TidyUp", {"TidyUpTutorialShown=1", fmt::format("TimesWon={}", milestone),
                            fmt::format("CurrentLevelMilestoneIndex={}", milestone)});
  WaitForDeal();
}

void TidyUpPlay::WaitForDeal() {
  const auto isReady = [](const auto& shelf) { return !shelf->FrontLineIsEmpty(); };
  ASSERT_TRUE(WaitUntil([&] {
    return !Controller().shelvesSpaces.empty() && std::ranges::all_of(Controller().shelvesSpaces, isReady);
  }));
  game->Step(0.6f);
}

void TidyUpPlay::WaitForNextDeal() {
  // Has to be taken while the old scene still stands: it expires when the reload destroys that
  // controller.
  const Ref<TidyUpGameController> before = Controller();
  ASSERT_TRUE(WaitUntil([&] { return before.Expired(); }));
  WaitForDeal();
}

void TidyUpPlay::Rig(const std::vector<std::string>& cupboards) {
  for (int index = 0; index < int(cupboards.size()); ++index) {
    size_t next = 0;
    for (const auto& line : Cupboard(index).linesOfObjects) {
      // A cupboard with two lines of two and the word abba gets a and b in the first line, b and a
      // in the second; a word that is too short throws.
      for (const auto& toy : line.objectsContained) toy->ID = cupboards[index].at(next++);
    }
  }
}

TidyUpObject& TidyUpPlay::Toy(int cupboard, int kind) {
  for (const auto& toy : Cupboard(cupboard).FrontLine().objectsContained) {
    if (toy->ID == kind) return *toy;
  }
  throw std::runtime_error("no such toy in the front line");
}

Vec2 TidyUpPlay::PointOf(const Component& thing) {
  return Driver::Flipped(Camera::Main()->WorldToScreenPoint(thing.object.Position()));
}

TidyUpPlay::Board TidyUpPlay::ReadBoard() {
  Board board;
  for (const auto& shelf : Controller().shelvesSpaces) {
    auto& lines = board.emplace_back();
    for (const auto& line : shelf->linesOfObjects) {
      // Without the empty lines, index 0 is the foremost line that holds a toy.
      if (line.objectsContained.empty()) continue;
      lines.emplace_back();
      for (const auto& toy : line.objectsContained) lines.back().push_back(toy->ID);
      std::ranges::sort(lines.back());
    }
  }
  return board;
}

std::vector<TidyUpPlay::Move> TidyUpPlay::LegalMoves(const Board& board) {
  std::vector<Move> moves;
  for (int to = 0; to < int(board.size()); ++to) {
    // The goal needs exactly one toy in front: two leave no slot, none means a closed cupboard.
    // With fronts {1, 2} and {1}, both toys of the first may move, and none of the second.
    if (board[to].empty() || board[to][0].size() != 1) continue;
    for (int from = 0; from < int(board.size()); ++from) {
      if (from == to || board[from].empty()) continue;
      for (const int kind : board[from][0]) moves.push_back({kind, from, to});
    }
  }
  return moves;
}

TidyUpPlay::Board TidyUpPlay::After(Board board, Move move) {
  std::erase(board[move.from][0], move.kind);
  board[move.to][0].push_back(move.kind);
  std::ranges::sort(board[move.to][0]);
  // An empty line or a pair gives way to the line behind it. Moving 1 from {1, 2} onto {1} leaves
  // {2} and {1, 1}, and the latter goes.
  const auto isSpent = [](const auto& line) {
    return line.empty() || (line.size() == 2 && line[0] == line[1]);
  };
  for (auto& lines : board) {
    while (!lines.empty() && isSpent(lines[0])) lines.erase(lines.begin());
  }
  return board;
}

bool TidyUpPlay::IsTidy(const Board& board) {
  return std::ranges::all_of(board, [](const auto& lines) { return lines.empty(); });
}

void TidyUpPlay::Make(Move move) {
  game->Drag(PointOf(Toy(move.from, move.kind)), PointOf(Cupboard(move.to)), 0.1f);
  Settle();
}

void TidyUpPlay::Settle() {
  // Comes before the polling, as a board read right after the drop could look at rest before its
  // merge begins.
  game->Step(0.35f);
  const auto isBusy = [](const auto& shelf) {
    return std::ranges::any_of(shelf->FrontLine().objectsContained,
                               [](const auto& toy) { return toy->Matched || toy->IsInBackLine(); });
  };
  ASSERT_TRUE(WaitUntil([&] { return std::ranges::none_of(Controller().shelvesSpaces, isBusy); }));
}

// Depth first, and pairs first; a board that has been seen before leads nowhere new.
void TidyUpPlay::SolveLayout() {
  std::set<Board> seen;
  std::deque<Move> plan;
  const std::function<bool(const Board&)> solve = [&](const Board& board) {
    if (IsTidy(board)) return true;
    if (!seen.insert(board).second) return false;
    std::vector<Move> moves = LegalMoves(board);
    std::ranges::stable_partition(moves, [&](Move move) { return board[move.to][0][0] == move.kind; });
    // The search stops at the first move that leads to a tidy board. Moves enter the plan as the
    // recursion unwinds, the last one first, hence push_front.
    const auto way = std::ranges::find_if(moves, [&](Move move) { return solve(After(board, move)); });
    if (way != moves.end()) plan.push_front(*way);
    return way != moves.end();
  };
  ASSERT_TRUE(solve(ReadBoard()));
  for (const Move move : plan) Make(move);
  ASSERT_TRUE(IsTidy(ReadBoard()));
}

}  // namespace pelora
