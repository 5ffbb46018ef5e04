#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

/// What the lottery window decides before it shows anything: chip and countdown texts, the jackpot's digits, which
/// history slot shows which draw, and which bet controls the player may use.
namespace lottery {

/// A chip as the chip selector writes it: plain up to 99,999, then in 万 and 亿 with two decimals unless whole.
std::string chipText(int64_t amount);
/// The jackpot's lowest eleven digits, zero-padded.
std::string jackpotText(int64_t amount);
/// The decimal digits of an amount from the units up; none for 0 or less.
std::vector<int> digitsFromUnits(int64_t amount);
/// The countdown label: "结算中" below one second, else minutes and seconds parted by the font's "x".
std::string countdownText(int seconds);
/// "0%d" below 10, else "%d".
std::string twoDigits(int value);

/// Where an entry of the type history shows: page 0 or 1, slot 1 to 9.
struct HistorySlot {
  int page;
  int slot;
  int type;
};
/// The slots that the history fills, newest first: nine on page 0, then at most eight on page 1.
std::vector<HistorySlot> historySlots(const std::deque<int>& history);

/// After a settlement: the history takes the new type at its front and keeps its length; a short history
/// is asked for whole.
inline constexpr std::size_t kHistoryAskedBelow = 18;

/// The stake a repeat puts on: the sum of the last round's bets.
int64_t repeatSum(const std::vector<int>& lastBets);
/// Whether the last bets hold a stake.
bool hasStake(const std::vector<int>& lastBets);

/// The state of the three bet controls.
struct ControlStates {
  bool autoFollow = false;
  bool chips = false;
  bool repeat = false;
};
/// What the manager's fields allow: nothing while settling; the chips while betting; the auto-follow and the repeat
/// only with last bets, and the repeat only once a round, before any bet, and when the money covers it.
struct ControlInputs {
  int state = 0;
  bool hasLastBets = false;
  int autoFollowRounds = 0;
  int repeatDone = 0;
  bool betPlaced = false;
  bool autoFollowAnswered = false;
  int64_t money = 0;
  int64_t repeatSum = 0;
  int minBetMoney = 0;
};
ControlStates controlsFor(const ControlInputs& in);

/// An index into a list of `size` stepped by `step` and wrapped round; 0 for an empty list.
int wrapIndex(int index, int step, std::size_t size);
/// The element at `index`, or `fallback` when the list does not reach it.
int elementOr(const std::vector<int>& list, int index, int fallback);

}  // namespace lottery
