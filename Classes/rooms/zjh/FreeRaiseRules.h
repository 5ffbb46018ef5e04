#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The free raise's amount as the dialog edits it: typed in units of 10,000, six digits at most, topped up by quick
/// amounts.
namespace zjh {

inline constexpr int64_t kFreeRaiseUnit = 10'000;
inline constexpr int64_t kMostTyped = 200'000;         // units
inline constexpr int64_t kMostAmount = 2'000'000'000;  // gold
inline constexpr std::size_t kMostDigits = 6;

/// The gold of a typed text: its leading number, at most 200,000 units.
int64_t typedAmount(std::string_view text);
/// The amount after a quick amount is added, at most 2,000,000,000.
int64_t addQuickAmount(int64_t amount, int64_t quick);
/// The field's text for an amount: its whole units.
std::string unitsText(int64_t amount);
/// The amount once the last digit of its units is gone.
int64_t withoutLastDigit(int64_t amount);

enum class FreeRaiseOutcome { Close, TooLow, Raise };
/// Confirming: nothing to raise closes the dialog; an amount below the single bet is refused.
FreeRaiseOutcome confirmFreeRaise(int64_t amount, int64_t currentBet, bool usable);

}  // namespace zjh
