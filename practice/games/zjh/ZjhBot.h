#pragma once

#include <cstdint>
#include <random>

#include "practice/games/zjh/ZjhHands.h"

/// How the practice tables' bots play a turn: they look now and then, call and raise with what they hold, compare
/// more eagerly as the rounds go by, and answer an all-in only with a good hand.
namespace practice::zjh {

struct BotView {
  int round = 1;
  int maxRound = 19;
  bool seen = false;
  bool mayLook = false;
  bool mayCompare = false;
  bool mayAllIn = false;
  bool allInMode = false;  // somebody went all-in: answer it or fold
  bool canCall = false;    // the call is within his gold
  bool canRaise = false;   // some chip above the current bet is within his gold
  HandType hand = HandType::HighCard;
  int highRank = 0;  // the highest rank, ace 14
};

enum class BotMove { Look, Call, Raise, Compare, Fold, AllIn, AnswerAllIn };

BotMove chooseBotMove(const BotView& view, std::mt19937_64& random);

}  // namespace practice::zjh
