/*
 * Picks a bot's move from a snapshot of its turn. The checks run from top to bottom and the first
 * that holds decides, so their order is part of the odds.
 */
#include "practice/games/zjh/ZjhBot.h"

namespace practice::zjh {
namespace {

bool chance(std::mt19937_64& random, double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; }

// Stronger kinds have lower numbers, so <= means a straight or better.
bool strong(const BotView& view) { return view.hand <= HandType::Straight; }
bool decent(const BotView& view) { return view.hand <= HandType::Pair || view.highRank >= 13; }

}  // namespace

BotMove chooseBotMove(const BotView& view, std::mt19937_64& random) {
  if (view.allInMode) {
    if (view.mayLook && chance(random, 0.5)) return BotMove::Look;
    return view.hand <= HandType::Pair ? BotMove::AnswerAllIn : BotMove::Fold;
  }
  if (view.mayLook && chance(random, view.round >= 3 ? 0.6 : 0.3)) return BotMove::Look;
  const bool lastRound = view.round >= view.maxRound;
  if (view.seen && !decent(view) && chance(random, 0.45)) return BotMove::Fold;
  if (view.mayAllIn && view.seen && strong(view) && chance(random, 0.3)) return BotMove::AllIn;
  // A hand should not go on for ever: the later the round, the likelier a compare.
  const double compareChance = lastRound ? 1.0 : 0.08 * view.round;
  // In round 5 the chance is 0.08 * 5 = 0.4.
  if (view.mayCompare && chance(random, compareChance)) return BotMove::Compare;
  // Calls are over in the last round, so what remains is a compare, or a fold where none is
  // allowed.
  if (lastRound || !view.canCall) return view.mayCompare ? BotMove::Compare : BotMove::Fold;
  if (view.canRaise && (view.seen ? decent(view) : true) && chance(random, view.seen && strong(view) ? 0.5 : 0.15)) {
    return BotMove::Raise;
  }
  return BotMove::Call;
}

}  // namespace practice::zjh
