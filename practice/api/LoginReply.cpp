#include "practice/api/LoginReply.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "practice/api/CardPacks.h"
#include "practice/base/HouseRules.h"
#include "practice/games/Goods.h"

namespace practice {
namespace {

// The pay points that the charge events may offer: those with goods of their own in the goods list, the shop (4),
// the quick buy (5), the offer that only informs (12) and the card packs (18); all open for a new account.
constexpr std::array kPayPoints = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
// Those that a purchase closes, as the client closes them when the purchase is told: the first charge by a charge
// (goods of the charge group; the novice pack and the cards tell other groups), the new-player pack by goods of its
// own group, the card packs while a card has days left.
constexpr int kFirstChargePoint = 1;
constexpr int kNovicePackPoint = 17;
constexpr int kCardPackPoint = 18;
enum PointStatus { kOpen = 0, kDone = 1 };

struct Switch {
  const char* name;
  int value;
};

// What the hall shows: every game, the friend rooms, the ranks, the activities and the week and month cards.
// Payment completes as a test payment (pay model 2), since no real money is taken here; outside accounts, real-name
// checks, the shine avatars and package reports are off.
constexpr std::array kSwitches = {
    Switch{"pk_open", 1},    Switch{"ui_check_open", 0},   Switch{"shop_open", 1},       Switch{"coupon_card_open", 1},
    Switch{"bank_open", 1},  Switch{"general_open", 1},    Switch{"allkill_open", 1},    Switch{"redblack_open", 1},
    Switch{"pay_model", 2},  Switch{"rank_open", 1},       Switch{"fast_point_room", 1}, Switch{"laba_switch", 1},
    Switch{"nn_open", 1},    Switch{"acStatus", 1},        Switch{"acAutoLoad", 0},      Switch{"transfer_log_open", 1},
    Switch{"brush_open", 0}, Switch{"real_certif_var", 0},
};

Json::Value openSwitches() {
  Json::Value open(Json::objectValue);
  for (const auto& entry : kSwitches) open[entry.name] = entry.value;
  open["act_tips"] = "";
  open["acAutoList"] = Json::Value(Json::arrayValue);
  open["acAutoOpList"] = Json::Value(Json::arrayValue);
  return open;
}

Json::Value achievements(const Account& account) {
  Json::Value counters(Json::objectValue);
  for (const char* name : {"head_edit", "name_edit", "bmsz_tnum", "kpqz_tnum", "kav_tnum", "fknn_tnum", "tnum",
                           "lhd_tnum", "brnn_tnum", "total_win_amt"}) {
    counters[name] = 0;
  }
  counters["win_play"] = account.wins;
  return counters;
}

bool paidInGroup(const Ledger& ledger, int uid, PayGroup group) {
  return std::any_of(kGoods.begin(), kGoods.end(),
                     [&](const Goods& goods) { return goods.payGroup == group && ledger.hasPaidFor(uid, goods.id); });
}

bool pointDone(int id, const Account& account, const Ledger& ledger, const AccountStore& accounts) {
  switch (id) {
    case kFirstChargePoint: return paidInGroup(ledger, account.uid, kChargeGroup);
    case kNovicePackPoint: return paidInGroup(ledger, account.uid, kNoviceGroup);
    case kCardPackPoint:
      return std::any_of(kCardPacks.begin(), kCardPacks.end(),
                         [&](const CardPack& card) { return accounts.counter(account.uid, card.counter) > 0; });
    default: return false;
  }
}

Json::Value payPoints(const Account& account, const Ledger& ledger, const AccountStore& accounts) {
  Json::Value points(Json::arrayValue);
  for (int id : kPayPoints) {
    Json::Value point(Json::objectValue);
    point["id"] = id;
    point["status"] = pointDone(id, account, ledger, accounts) ? kDone : kOpen;
    points.append(point);
  }
  return points;
}

}  // namespace

int reliefsLeft(const Account& account, Time now) {
  int taken = account.reliefDay == chinaDay(now) ? account.reliefTaken : 0;
  return std::max(0, rules::kReliefsPerDay - taken);
}

Json::Value loginData(const Account& account, const std::string& sessionKey, Time now, const AccountStore& accounts,
                      const Ledger& ledger) {
  Json::Value data(Json::objectValue);
  data["uid"] = account.uid;
  data["user"] = account.user;
  data["open"] = openSwitches();
  data["tel_no"] = account.phone;
  data["name"] = account.name;
  data["sex"] = account.sex;
  data["avatar"] = account.avatar;
  data["ps"] = account.signature;
  data["money"] = Json::Int64(account.money);
  data["rmb"] = Json::Int64(account.diamonds);
  data["coin"] = 0;
  data["skey"] = sessionKey;
  data["login_days"] = account.loginDays;
  data["total_board"] = account.games;
  data["total_win"] = account.wins;
  data["exp"] = account.exp;
  data["vtime"] = 0;
  data["vlevel"] = account.vipLevel;
  data["vexp"] = account.vipExp;
  data["vmoney"] = 0;
  data["mcard_money"] = 0;
  data["auto_register"] = 0;
  data["broke_num"] = reliefsLeft(account, now);
  data["broke_total_num"] = rules::kReliefsPerDay;
  data["broke_give_money"] = Json::Int64(rules::kReliefAmount);
  data["achievement_data"] = achievements(account);
  data["heatbeat_time"] =
      static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(rules::kHeartbeatPeriod).count());
  data["shine_pic"] = "";
  data["shine_open"] = 0;
  data["login_return"] = 0;
  data["isFiveCharge"] = paidInGroup(ledger, account.uid, kChargeGroup) ? 1 : 0;
  data["NoviceGiftBag"] = 0;
  data["cur_time"] = Json::Int64(std::chrono::duration_cast<std::chrono::seconds>(now).count());
  data["bank"] = Json::Int64(account.bank);
  data["mcard"] = Json::Value(Json::objectValue);
  data["http_time_out"] = 30;
  data["is_modify"] = 0;
  data["wifi_login"] = 0;
  data["pay_points"] = payPoints(account, ledger, accounts);
  for (const CardPack& card : kCardPacks) data[card.configKey] = cardState(accounts, account.uid, card, now);
  return data;
}

}  // namespace practice
