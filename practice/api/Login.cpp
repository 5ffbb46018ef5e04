#include <chrono>

#include "practice/api/Actions.h"
#include "practice/api/ChargePool.h"
#include "practice/api/LoginReply.h"
#include "practice/api/Reply.h"
#include "practice/base/Digest.h"
#include "practice/base/HouseRules.h"
#include "practice/base/Json.h"

namespace practice::actions {
namespace {

// Longer names and passwords are not typed by a player; refusing them keeps the hashing cheap.
constexpr size_t kMaxCredential = 64;
constexpr int kGuestPasswordLength = 8;

Account newGuest(Services& services, std::string& password) {
  password = randomWord(kGuestPasswordLength);
  Account guest;
  guest.sex = std::uniform_int_distribution<int>(0, 1)(services.random) == 0 ? 1 : 2;
  guest.avatar = guest.sex == 1 ? "gg_1.png" : "mm_1.png";
  guest.money = rules::kStartingGold;
  guest.guest = true;
  guest = services.accounts.create(guest, password);
  // Long enough for the client's own nickname rule (5 to 12 characters), so that a guest may save his profile.
  guest.name = "游客" + std::to_string(guest.uid);
  services.accounts.save(guest);
  return guest;
}

/// Counts days in a row: the same day keeps the count, the next one adds one, a gap starts again.
void countLoginDay(Account& account, Time now) {
  int today = chinaDay(now);
  if (account.lastLoginDay == today) return;
  account.loginDays = account.lastLoginDay == today - 1 ? account.loginDays + 1 : 1;
  account.lastLoginDay = today;
}

}  // namespace

/// Both the password login and the guest registration: the registration is the one without a user name.
Json::Value login(const Call& call, Services& services) {
  // A pool won overnight is in the winner's gold when he comes.
  settleChargePool(services, call.now);
  const Json::Value& param = call.request.param;
  std::string password;
  Account account;
  bool registered = !hasMember(param, "user");
  if (registered) {
    account = newGuest(services, password);
  } else {
    std::string user = readText(param, "user");
    std::string given = readText(param, "password");
    if (user.empty() || user.size() > kMaxCredential || given.size() > kMaxCredential) {
      return reply(Ret::WrongPassword, "账号或密码错误");
    }
    auto found = services.accounts.checkPassword(user, given);
    // A bound phone number logs in as well as the account name.
    if (!found) {
      auto owner = services.accounts.findByPhone(user);
      if (owner && services.accounts.passwordMatches(owner->uid, given)) found = owner;
    }
    if (!found) return reply(Ret::WrongPassword, "账号或密码错误");
    account = *found;
  }
  countLoginDay(account, call.now);
  services.accounts.save(account);
  std::string sessionKey = services.sessions.open(account.uid, call.now);
  Json::Value data = loginData(account, sessionKey, call.now, services.accounts, services.ledger);
  addLoginWheel(data, services.accounts, account.uid, call.now);
  data["auto_register"] = registered ? 1 : 0;
  for (const char* counter : {"head_edit", "name_edit"}) {
    data["achievement_data"][counter] = Json::Int64(services.accounts.counter(account.uid, counter));
  }
  // The only time a password leaves the server: the new guest's client saves it for the next start.
  if (registered) data["password"] = password;
  return ok(data);
}

}  // namespace practice::actions
