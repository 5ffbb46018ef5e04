#include "practice/accounts/Wallet.h"

namespace practice {

int64_t Wallet::gold(int uid) const {
  auto found = accounts_.find(uid);
  return found ? found->money : 0;
}

bool Wallet::pay(int uid, int64_t amount) { return amount >= 0 && shift(uid, amount, &Account::money, nullptr); }

void Wallet::credit(int uid, int64_t amount) { shift(uid, amount, nullptr, &Account::money); }

void Wallet::creditDiamonds(int uid, int64_t amount) { shift(uid, amount, nullptr, &Account::diamonds); }

bool Wallet::payDiamonds(int uid, int64_t amount) {
  return amount >= 0 && shift(uid, amount, &Account::diamonds, nullptr);
}

bool Wallet::deposit(int uid, int64_t amount) {
  return amount > 0 && shift(uid, amount, &Account::money, &Account::bank);
}

bool Wallet::withdraw(int uid, int64_t amount) {
  return amount > 0 && shift(uid, amount, &Account::bank, &Account::money);
}

bool Wallet::shift(int uid, int64_t amount, Purse from, Purse to) {
  auto found = accounts_.find(uid);
  if (!found || (from && (*found).*from < amount)) return false;
  if (from) (*found).*from -= amount;
  if (to) (*found).*to += amount;
  accounts_.save(*found);
  return true;
}

}  // namespace practice
