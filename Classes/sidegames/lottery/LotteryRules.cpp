/*
 * Computes the texts, the history positions and the states of the bet controls that the lottery
 * window shows. The functions work on their arguments alone and change nothing outside, so they
 * can be called in whatever order suits the caller. The amount texts share the helpers for units
 * and digits, and the control states come from a struct that the caller fills beforehand.
 */
#include "sidegames/lottery/LotteryRules.h"

#include <cstdio>
#include <numeric>

namespace lottery {

namespace {

constexpr int64_t kTenThousand = 10'000;
constexpr int64_t kHundredMillion = 100'000'000;
constexpr int kJackpotDigits = 11;
constexpr int kPageSlots = 9;
// Nine slots on page 0 and eight on page 1.
constexpr std::size_t kShownEntries = 17;

// Whole multiples lose the decimals: with the unit 10,000, 150,000 gives "15万" and 123,456 gives
// "12.35万".
std::string inUnits(int64_t amount, int64_t unit, const char* word) {
  char text[64];
  if (amount % unit == 0) {
    std::snprintf(text, sizeof text, "%lld%s", static_cast<long long>(amount / unit), word);
  } else {
    std::snprintf(text, sizeof text, "%.2f%s", static_cast<double>(amount) / static_cast<double>(unit), word);
  }
  return text;
}

}  // namespace

std::string chipText(int64_t amount) {
  if (amount <= 99'999) return std::to_string(amount);
  if (amount < kHundredMillion) return inUnits(amount, kTenThousand, "万");
  return inUnits(amount, kHundredMillion, "亿");
}

// Writes the digits from the right over a row of zeros: 12345 becomes "00000012345". An amount of
// 0 has no digits and leaves eleven zeros; digits above the eleventh are dropped.
std::string jackpotText(int64_t amount) {
  std::string text(kJackpotDigits, '0');
  const std::vector<int> digits = digitsFromUnits(amount);
  for (int i = 0; i < kJackpotDigits && i < static_cast<int>(digits.size()); ++i)
    text[kJackpotDigits - 1 - i] = static_cast<char>('0' + digits[i]);
  return text;
}

std::vector<int> digitsFromUnits(int64_t amount) {
  std::vector<int> digits;
  for (; amount > 0; amount /= 10) digits.push_back(static_cast<int>(amount % 10));
  return digits;
}

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// 75 gives "01x15".
std::string countdownText(int seconds) {
  if (seconds < 1) return "结算中";
  return twoDigits(seconds / 60) + "x" + twoDigits(seconds % 60);
}

std::vector<HistorySlot> historySlots(const std::deque<int>& history) {
  std::vector<HistorySlot> slots;
  for (std::size_t i = 0; i < history.size() && i < kShownEntries; ++i) {
    // Index 8 is page 0, slot 9; index 9 is page 1, slot 1; index 16 is page 1, slot 8, the last
    // one shown.
    const int page = i < kPageSlots ? 0 : 1;
    slots.push_back({page, static_cast<int>(i) - page * kPageSlots + 1, history[i]});
  }
  return slots;
}

int64_t repeatSum(const std::vector<int>& lastBets) {
  // The start value sets the type of the sum: with a plain 0 the stakes would be added as int and
  // could overflow.
  return std::accumulate(lastBets.begin(), lastBets.end(), int64_t{0});
}

bool hasStake(const std::vector<int>& lastBets) {
  for (int stake : lastBets) {
    if (stake > 0) return true;
  }
  return false;
}

ControlStates controlsFor(const ControlInputs& in) {
  ControlStates on;
  if (in.state == 0) return on;
  on.chips = true;
  if (!in.hasLastBets) return on;
  on.autoFollow = on.repeat = true;
  // From here on the conditions only switch controls off, so their order does not matter. Running
  // auto-follow rounds take away all three, the chips included.
  if (in.autoFollowRounds > 0) on.repeat = on.chips = on.autoFollow = false;
  if (in.repeatDone == 1 || in.betPlaced || in.autoFollowAnswered) on.repeat = false;
  // With a repeat of 20,000 and a minimum of 5,000 the player needs 25,000: exactly that keeps the
  // repeat, 24,999 loses it.
  if (in.money < in.repeatSum + in.minBetMoney) on.repeat = false;
  return on;
}

int wrapIndex(int index, int step, std::size_t size) {
  if (size == 0) return 0;
  const int count = static_cast<int>(size);
  // The remainder of a negative number is negative in C++, hence the added count: index 0, step -1
  // and size 5 give -1, then 4.
  return ((index + step) % count + count) % count;
}

int elementOr(const std::vector<int>& list, int index, int fallback) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : fallback;
}

}  // namespace lottery
