#pragma once

#include <cstdint>

#include "rooms/hundred/RoomRules.h"

/// What a hundred-player room allows in each part of a round, and where the user stands with the bank, as plain
/// decisions that the scene then shows.
namespace hundred {

enum class RoundState : int { None = 0, Betting = 1, Settling = 2, Rest = 3 };

struct RoundFlags {
  bool running = false;      // from the betting state until the rest
  bool bettingOpen = false;  // only in the betting state
  bool resultShown = true;   // false while the last round's hands are still being turned
  bool banker = false;       // the user is the banker
};

/// The state a round-state message puts the room in: some rooms rest whenever no time is left.
constexpr int stateOf(const RoomRules& rules, int state, int countdown) {
  return rules.restOnZeroCountdown && countdown == 0 ? static_cast<int>(RoundState::Rest) : state;
}
/// The flags after a round-state message.
void enterState(RoundFlags& flags, int state);
/// The flags after the table information, which a player who joins or resumes gets in any state.
void joinState(RoundFlags& flags, int state);

enum class AreaTap {
  RestToast,        // betting is closed
  Ignored,          // the banker, or the last result is still showing
  Send,             // the bet goes out and its chip flies
  SendShortOfGold,  // the bet goes out; a toast in place of the chip
};
AreaTap tapArea(const RoundFlags& flags, int64_t gold, int64_t smallestChip);

/// The trend is asked for unless the last result is still showing and some rounds are already held.
inline bool asksTrend(const RoundFlags& flags, bool trendHeld) { return flags.resultShown || !trendHeld; }

enum class BankerState : int { None = 0, Banker = 1, Leaving = 2 };
/// What the loudspeaker server is told of the user's bank.
enum class BankNotice { None, BecameBanker, LeftBank };
struct BankerChange {
  BankerState state = BankerState::None;
  BankNotice notice = BankNotice::None;
};

/// A new banker: the user, or another player.
BankerChange bankerChanged(BankerState state, bool own);
/// The answer to the user's leave request: 0 he left the queue, 1 he leaves the seat after this round.
BankerChange leaveAnswered(BankerState state, int result);

}  // namespace hundred
