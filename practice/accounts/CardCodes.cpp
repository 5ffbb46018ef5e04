#include "practice/accounts/CardCodes.h"

#include "practice/base/Digest.h"

namespace practice {
namespace {

constexpr int kIdDigits = 10;
constexpr int kPasswordDigits = 6;

std::string randomDigits(int count) {
  std::string hex = randomHex(count);
  std::string digits;
  for (int at = 0; at < count; ++at) {
    int value = std::stoi(hex.substr(static_cast<size_t>(at) * 2, 2), nullptr, 16);
    digits += static_cast<char>('0' + value % 10);
  }
  // A card number never starts with 0, so that it reads the same as a number.
  if (digits[0] == '0') digits[0] = '8';
  return digits;
}

}  // namespace

const std::vector<CardCodes::Card>& CardCodes::issue(const std::vector<int64_t>& amounts) {
  for (int64_t gold : amounts) cards_.push_back({randomDigits(kIdDigits), randomDigits(kPasswordDigits), gold, 0});
  return cards_;
}

CardCodes::Redeem CardCodes::redeem(const std::string& id, const std::string& password, int uid, int64_t& gold) {
  for (Card& card : cards_) {
    if (!sameText(card.id, id) || !sameText(card.password, password)) continue;
    if (card.usedBy != 0) return Redeem::Used;
    card.usedBy = uid;
    gold = card.gold;
    return Redeem::Done;
  }
  return Redeem::Unknown;
}

}  // namespace practice
