/*
 * Turns typed text into gold and back and decides what confirming does; each function depends on
 * its arguments alone.
 */
#include "rooms/zjh/FreeRaiseRules.h"

#include <algorithm>

namespace zjh {

int64_t typedAmount(std::string_view text) {
  int64_t units = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Capping at each digit keeps a long text from overflowing.
    units = std::min(units * 10 + (c - '0'), kMostTyped);
  }
  return units * kFreeRaiseUnit;
}

int64_t addQuickAmount(int64_t amount, int64_t quick) {
  return std::min(amount + std::max<int64_t>(quick, 0), kMostAmount);
}

std::string unitsText(int64_t amount) { return std::to_string(amount / kFreeRaiseUnit); }

// 1,234,567 holds 123 units, which become 12: 120,000.
int64_t withoutLastDigit(int64_t amount) { return amount / kFreeRaiseUnit / 10 * kFreeRaiseUnit; }

FreeRaiseOutcome confirmFreeRaise(int64_t amount, int64_t currentBet, bool usable) {
  if (!usable || amount <= 0) return FreeRaiseOutcome::Close;
  return amount < currentBet ? FreeRaiseOutcome::TooLow : FreeRaiseOutcome::Raise;
}

}  // namespace zjh
