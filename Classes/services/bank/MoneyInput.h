#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// What the bank and the red-packet page make of what the player typed, before anything is sent. Amounts are typed
/// in units of 10,000 gold and converted exactly, in integers. Plain functions without an engine include.
namespace bank {

inline constexpr int64_t kGoldPerUnit = 10'000;

enum class Typed { Empty, NotANumber, TooLarge, Number };

/// A typed amount in gold. With `fractions`, digits with at most one decimal point ("0.57" is 5,700; digits past
/// the fourth decimal are cut), else digits alone. A sign or any other character makes it no number.
struct TypedGold {
  Typed kind = Typed::Empty;
  int64_t gold = 0;
};
TypedGold typedGold(std::string_view text, bool fractions);

/// A move of the deposit page: the gold to send, or the toast that refuses it (then `gold` is 0).
struct BankMove {
  const char* refusal = nullptr;
  int64_t gold = 0;
};
enum class Direction { Save, Take };
BankMove checkBankMove(Direction direction, std::string_view text, int64_t gold, int64_t bank);

/// A red packet that passed the page's checks: to whom and how much, as it will be sent and confirmed.
struct RedPacket {
  const char* refusal = nullptr;
  int64_t gold = 0;
  int toUid = 0;
};
/// The page's checks of the amount field and of the id field alone; null when the field may be used.
const char* amountRefusal(std::string_view amount);
const char* idRefusal(std::string_view id, int ownUid);
/// The checks of the amount, then of the id, then of their values, then of the gold against the amount and the
/// fee of `feePercent` on top.
RedPacket checkRedPacket(std::string_view amount, std::string_view id, int ownUid, int64_t gold, int feePercent);

/// The red packet's fee for an amount, as the page reckons it.
int64_t transferFee(int64_t amount, int feePercent);

}  // namespace bank
