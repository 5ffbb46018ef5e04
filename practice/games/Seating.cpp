/*
 * Routes gold by sitter: bots use their own field, players the wallet.
 */
#include "practice/games/Seating.h"

namespace practice {

int64_t Purse::money(const Sitter& who) const { return who.bot ? who.botGold : wallet_.gold(who.uid); }

bool Purse::pay(Sitter& who, int64_t amount) {
  // Without the sign test, a negative payment would add gold to a bot.
  if (amount < 0 || money(who) < amount) return false;
  if (who.bot) {
    who.botGold -= amount;
    return true;
  }
  return wallet_.pay(who.uid, amount);
}

void Purse::give(Sitter& who, int64_t amount) {
  if (who.bot) {
    who.botGold += amount;
  } else {
    wallet_.credit(who.uid, amount);
  }
}

}  // namespace practice
