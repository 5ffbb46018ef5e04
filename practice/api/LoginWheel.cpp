// The daily login wheel: its prizes in the login reply, and the claim of today's.
#include "practice/games/LoginWheel.h"

#include "practice/api/Actions.h"
#include "practice/api/LoginReply.h"
#include "practice/api/Reply.h"

namespace practice {

void addLoginWheel(Json::Value& data, const AccountStore& accounts, int uid, Time now) {
  Json::Value prizes(Json::arrayValue);
  for (const WheelPrize& prize : kWheelPrizes) {
    Json::Value entry(Json::objectValue);
    entry["type"] = prize.type;
    entry["reward_name"] = prize.name;
    prizes.append(entry);
  }
  data["login_rewards"] = prizes;
  data["rewardIndex"] = wheelPrize(uid, now).type;
  data["is_get"] = wheelTaken(accounts, uid, now) ? 1 : 0;
}

namespace actions {

/// Today's prize, which the server drew: whatever prize the client names, it is paid once a day.
Json::Value loginReward(const Call& call, Services& services) {
  if (wheelTaken(services.accounts, call.uid, call.now)) return refused("今天的登录奖励已经领取过了");
  const WheelPrize& prize = wheelPrize(call.uid, call.now);
  markWheelTaken(services.accounts, call.uid, call.now);
  services.wallet.credit(call.uid, prize.gold);
  Json::Value data(Json::objectValue);
  data["money"] = Json::Int64(services.wallet.gold(call.uid));
  data["reward"] = Json::Int64(prize.gold);
  return reply(Ret::Ok, std::string("恭喜获得") + prize.name, data);
}

}  // namespace actions
}  // namespace practice
