#include "services/bank/MoneyInput.h"

#include <algorithm>
#include <limits>

namespace bank {

namespace {

constexpr int64_t kMaxGold = std::numeric_limits<int64_t>::max();
constexpr int kDecimals = 4;  // a unit is 10^4 gold

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool allDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), isDigit); }

/// Decimal digits as a number; none when they do not fit below `limit`.
bool digitsValue(std::string_view digits, int64_t limit, int64_t& value) {
  value = 0;
  for (char c : digits) {
    int digit = c - '0';
    if (value > (limit - digit) / 10) return false;
    value = value * 10 + digit;
  }
  return true;
}

}  // namespace

TypedGold typedGold(std::string_view text, bool fractions) {
  if (text.empty()) return {};
  std::string_view whole = text, part;
  if (size_t point = text.find('.'); fractions && point != std::string_view::npos) {
    whole = text.substr(0, point);
    part = text.substr(point + 1);
    if (whole.empty() && part.empty()) return {Typed::NotANumber, 0};
  }
  if (!allDigits(whole) || !allDigits(part)) return {Typed::NotANumber, 0};
  int64_t units = 0;
  if (!digitsValue(whole, kMaxGold / kGoldPerUnit, units)) return {Typed::TooLarge, 0};
  int64_t fraction = 0;
  for (int at = 0, scale = 1'000; at < kDecimals; ++at, scale /= 10) {
    if (at < static_cast<int>(part.size())) fraction += (part[at] - '0') * scale;
  }
  int64_t gold = units * kGoldPerUnit;
  if (gold > kMaxGold - fraction) return {Typed::TooLarge, 0};
  return {Typed::Number, gold + fraction};
}

BankMove checkBankMove(Direction direction, std::string_view text, int64_t gold, int64_t bank) {
  const bool save = direction == Direction::Save;
  if (text.empty()) return {"金币数目不能为空！"};
  TypedGold typed = typedGold(text, true);
  // A text that is no number counts as nothing; one too large for any purse is more than there is.
  if (typed.kind == Typed::NotANumber || (typed.kind == Typed::Number && typed.gold == 0)) {
    return {save ? "存入金额不能为0哦～" : "取出金额不能为0哦～"};
  }
  if (save) {
    if (typed.kind == Typed::TooLarge || typed.gold > gold) return {"当前活动资金不足~"};
  } else if (bank <= 0 || typed.kind == Typed::TooLarge || bank < typed.gold) {
    return {"没有足够的金币可以取出哦～"};
  }
  return {nullptr, typed.gold};
}

int64_t transferFee(int64_t amount, int feePercent) {
  return amount / 100 * feePercent + amount % 100 * feePercent / 100;
}

namespace {

/// The id as a user id: digits that fit an int.
bool idValue(std::string_view id, int64_t& uid) {
  return allDigits(id) && digitsValue(id, std::numeric_limits<int>::max(), uid);
}

}  // namespace

const char* amountRefusal(std::string_view amount) {
  if (amount.empty()) return "请输入赠送金额";
  if (!allDigits(amount)) return "赠送金额只能输入数字";
  if (amount.size() > 1 && amount[0] == '0') return "不能以0开头";
  return nullptr;
}

const char* idRefusal(std::string_view id, int ownUid) {
  int64_t uid = 0;
  const bool fits = idValue(id, uid);
  if (id.empty()) return "请输入ID";
  if (fits && uid == ownUid) return "不能赠送给自己";
  // An id too long for any user id is no id.
  if (!fits) return "ID只能是数字";
  if (id.size() > 1 && id[0] == '0') return "不能以0开头";
  return nullptr;
}

RedPacket checkRedPacket(std::string_view amount, std::string_view id, int ownUid, int64_t gold, int feePercent) {
  if (const char* refusal = amountRefusal(amount)) return {refusal};
  if (const char* refusal = idRefusal(id, ownUid)) return {refusal};
  int64_t uid = 0;
  idValue(id, uid);
  TypedGold typed = typedGold(amount, false);
  if (typed.kind == Typed::Number && typed.gold == 0) return {"赠送金额不能为0哦～"};
  if (uid == 0) return {"ID不能为0哦～"};
  // More than any purse holds is more than the player has.
  if (typed.kind != Typed::Number) return {"金币不足～"};
  int64_t fee = transferFee(typed.gold, feePercent);
  if (typed.gold > kMaxGold - fee || gold < typed.gold + fee) return {"金币不足～"};
  return {nullptr, typed.gold, static_cast<int>(uid)};
}

}  // namespace bank
