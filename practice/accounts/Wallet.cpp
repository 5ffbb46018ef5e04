#include "practice/accounts/Wallet.h"

namespace practice {

int64_t Wallet::gold(int uid) const {
  auto found = accounts_.find(uid);
  return found ? found->money : 0;
}

bool Wallet::pay(int uid, int64_t amount) {
  auto found = accounts_.find(uid);
  if (!found || amount < 0 || found->money < amount) return false;
  found->money -= amount;
  accounts_.save(*found);
  return true;
}

void Wallet::credit(int uid, int64_t amount) {
  auto found = accounts_.find(uid);
  if (!found) return;
  found->money += amount;
  accounts_.save(*found);
}

void Wallet::creditDiamonds(int uid, int64_t amount) {
  auto found = accounts_.find(uid);
  if (!found) return;
  found->diamonds += amount;
  accounts_.save(*found);
}

bool Wallet::payDiamonds(int uid, int64_t amount) {
  auto found = accounts_.find(uid);
  if (!found || amount < 0 || found->diamonds < amount) return false;
  found->diamonds -= amount;
  accounts_.save(*found);
  return true;
}

bool Wallet::deposit(int uid, int64_t amount) {
  auto found = accounts_.find(uid);
  if (!found || amount <= 0 || found->money < amount) return false;
  found->money -= amount;
  found->bank += amount;
  accounts_.save(*found);
  return true;
}

bool Wallet::withdraw(int uid, int64_t amount) {
  auto found = accounts_.find(uid);
  if (!found || amount <= 0 || found->bank < amount) return false;
  found->bank -= amount;
  found->money += amount;
  accounts_.save(*found);
  return true;
}

}  // namespace practice
