#include "practice/accounts/PhoneCodes.h"

#include "practice/base/Digest.h"
#include "practice/base/HouseRules.h"

namespace practice {
namespace {

std::string randomDigits(int count) {
  std::string hex = randomHex(count);
  std::string digits;
  for (int i = 0; i < count; ++i) {
    // Two hex digits make a byte; 250 of its 256 values keep the ten digits equally likely.
    int byte = std::stoi(hex.substr(static_cast<size_t>(i) * 2, 2), nullptr, 16);
    while (byte >= 250) byte = std::stoi(randomHex(1), nullptr, 16);
    digits += static_cast<char>('0' + byte % 10);
  }
  return digits;
}

}  // namespace

std::optional<std::string> PhoneCodes::issue(const std::string& phone, Time now) {
  auto found = codes_.find(phone);
  if (found != codes_.end() && now - found->second.issued < rules::kPhoneCodeInterval) return std::nullopt;
  Entry entry{randomDigits(rules::kPhoneCodeDigits), now, false};
  codes_[phone] = entry;
  return entry.code;
}

PhoneCodes::Check PhoneCodes::use(const std::string& phone, const std::string& code, Time now) {
  auto found = codes_.find(phone);
  if (found == codes_.end() || code.empty() || !sameText(found->second.code, code)) return Check::Wrong;
  if (found->second.used) return Check::Used;
  if (now - found->second.issued > rules::kPhoneCodeLife) return Check::Expired;
  found->second.used = true;
  return Check::Ok;
}

void PhoneCodes::noteProof(int uid, const std::string& code, Time now) { proofs_[uid] = Entry{code, now, false}; }

bool PhoneCodes::hasProof(int uid, const std::string& code, Time now) const {
  auto found = proofs_.find(uid);
  return found != proofs_.end() && !code.empty() && sameText(found->second.code, code) &&
         now - found->second.issued <= rules::kPhoneCodeLife;
}

std::optional<std::string> PhoneCodes::lastCode(const std::string& phone) const {
  auto found = codes_.find(phone);
  if (found == codes_.end()) return std::nullopt;
  return found->second.code;
}

}  // namespace practice
