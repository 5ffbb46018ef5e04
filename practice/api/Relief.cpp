#include "practice/api/Actions.h"
#include "practice/api/LoginReply.h"
#include "practice/api/Reply.h"
#include "practice/base/HouseRules.h"

namespace practice::actions {

/// The relief grant of a broke player: gold and bank together below the threshold, a few times a day, counted from
/// midnight in China. `broke_num` is what is left after this grant.
Json::Value relief(const Call& call, Services& services) {
  auto account = services.accounts.find(call.uid);
  if (account->money + account->bank >= rules::kReliefBelow) return refused("您的金币还没有用完，暂时不能领取破产补助");
  if (reliefsLeft(*account, call.now) == 0) return refused("今天的破产补助已经领完了，明天再来吧");
  int today = chinaDay(call.now);
  account->reliefTaken = account->reliefDay == today ? account->reliefTaken + 1 : 1;
  account->reliefDay = today;
  services.accounts.save(*account);
  services.wallet.credit(call.uid, rules::kReliefAmount);
  account = services.accounts.find(call.uid);
  Json::Value data(Json::objectValue);
  data["money"] = Json::Int64(account->money);
  data["broke_num"] = reliefsLeft(*account, call.now);
  data["broke_total_num"] = rules::kReliefsPerDay;
  data["broke_give_money"] = Json::Int64(rules::kReliefAmount);
  return reply(Ret::Ok, "破产补助已到账", data);
}

}  // namespace practice::actions
