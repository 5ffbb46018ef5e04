/*
 * Derives the day's prize from the uid and the China day alone, so nothing drawn needs storing;
 * one counter remembers the day it was last taken. Marking does not check, so callers ask
 * wheelTaken first.
 */
#include "practice/games/LoginWheel.h"

namespace practice {
namespace {

constexpr const char* kTakenDay = "wheel_taken_day";

// The SplitMix64 mixing step: neighbouring uids and days give unrelated draws.
uint64_t mixed(uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

constexpr uint64_t kTotalWeight = [] {
  uint64_t total = 0;
  for (const WheelPrize& prize : kWheelPrizes) total += prize.weight;
  return total;
}();
static_assert(kTotalWeight > 0, "the wheel needs a prize that can be drawn");

}  // namespace

const WheelPrize& wheelPrize(int uid, Time now) {
  // The uid fills the high half and the day the low half, so no two pairs share an input.
  uint64_t draw = mixed((static_cast<uint64_t>(uid) << 32) ^ static_cast<uint32_t>(chinaDay(now))) % kTotalWeight;
  for (const WheelPrize& prize : kWheelPrizes) {
    // Each prize owns a span as wide as its weight. A draw of 45 leaves 25, then 5, which is under
    // 15: prize 3.
    if (draw < static_cast<uint64_t>(prize.weight)) return prize;
    draw -= prize.weight;
  }
  return kWheelPrizes.front();
}

bool wheelTaken(const AccountStore& accounts, int uid, Time now) {
  return accounts.counter(uid, kTakenDay) == chinaDay(now);
}

void markWheelTaken(AccountStore& accounts, int uid, Time now) {
  accounts.addToCounter(uid, kTakenDay, chinaDay(now) - accounts.counter(uid, kTakenDay));
}

}  // namespace practice
