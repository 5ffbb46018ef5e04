/*
 * Turns round and bank messages into flag changes and plain decisions without touching a view: two
 * functions write RoundFlags, the area tap reads them, and the bank functions return the next
 * state with the notice to send.
 */
#include "rooms/hundred/RoundGate.h"

namespace hundred {
namespace {

enum LeaveResult : int { kLeftQueue = 0, kLeavesAfterRound = 1 };

}  // namespace

void enterState(RoundFlags& flags, int state) {
  switch (static_cast<RoundState>(state)) {
    case RoundState::Rest: flags.running = flags.bettingOpen = false; break;
    case RoundState::Betting: flags.running = flags.bettingOpen = true; break;
    // `running` keeps its value, so a round that was betting still counts as running while it
    // settles.
    case RoundState::Settling: flags.bettingOpen = false; break;
    default:
      flags.bettingOpen = false;
      flags.running = true;
      break;
  }
}

void joinState(RoundFlags& flags, int state) {
  flags.running = static_cast<RoundState>(state) != RoundState::None;
  flags.bettingOpen = static_cast<RoundState>(state) == RoundState::Betting;
}

AreaTap tapArea(const RoundFlags& flags, int64_t gold, int64_t smallestChip) {
  if (!flags.bettingOpen) return AreaTap::RestToast;
  // Closed betting was tested first, so a banker who taps during the rest still gets the toast.
  if (!flags.running || flags.banker || !flags.resultShown) return AreaTap::Ignored;
  // Gold equal to the smallest chip is enough: 100 against 100 sends, 99 is short.
  return gold < smallestChip ? AreaTap::SendShortOfGold : AreaTap::Send;
}

BankerChange bankerChanged(BankerState state, bool own) {
  if (own) return {BankerState::Banker, BankNotice::BecameBanker};
  // Told only when the user had asked to leave the seat that another now takes.
  return {BankerState::None, state == BankerState::Leaving ? BankNotice::LeftBank : BankNotice::None};
}

BankerChange leaveAnswered(BankerState state, int result) {
  switch (result) {
    case kLeftQueue: return {state, BankNotice::LeftBank};
    case kLeavesAfterRound: return {BankerState::Leaving, BankNotice::None};
    default: return {state, BankNotice::None};
  }
}

}  // namespace hundred
