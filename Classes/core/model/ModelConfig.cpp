/*
 * Copies the game configuration reply into the model's fields, by the same path for a server reply
 * and for one from the cache file. A fresh reply after a cached one therefore overwrites what the
 * cache had set. Along the way it hands settings to the charge events and the transport, and
 * starts the loudspeaker connection once.
 */
#include "core/Screens.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReadMember.h"
#include "engine/base/Json.h"
#include "engine/storage/KeyValueStore.h"

namespace {

using core::readIf;
using engine::JsonView;

// Daily achievement rewards exist from this inner version on.
constexpr int kDailyRewardVersion = 18;

}  // namespace

void RQ_ZJHModel::parseHttpZjhConfig(Json::Value& reply, bool fromCache) {
  JsonView data = JsonView(reply)["data"];
  JsonView keepAlives = data["keepAlives"];
  // Stops at the shorter of the two lists, and a value of zero or less leaves that slot's present
  // threshold in force.
  for (unsigned i = 0; i < keepAlives.size() && i < heartbeatThresholds.size(); ++i) {
    int seconds = keepAlives[static_cast<int>(i)].asInt();
    if (seconds > 0) heartbeatThresholds[i] = seconds;
  }

  JsonView horn = data["bigHorn"];
  labaOpen = horn["open"].asInt();
  labaIp = horn["ip"].asString();
  labaPort = horn["port"].asInt();
  labaPrice = horn["money"].asInt();
  labaRing[kRingSlots].message = horn["content"].asString();
  brokeMoney = data["brokeMoney"].asInt();
  // Each configuration resets this to 0, and startLimitSale does nothing while it is 0.
  limitSaleHours = 0;
  serviceTel = data["tel"].asString();
  readIf(data["broke_pay_stat"], brokePayStat);
  payCallbackBase = data["callback"].asString();
  core::screens().configureChargeEvents(data["pay_event"].value());
  // The comparison is strict: version 18 keeps dailyRewardConfig as it was, and 19 is the first to
  // take it from the reply.
  if (versionCode > kDailyRewardVersion) dailyRewardConfig = data["achievement"]["daily_reward"].value();
  shareOpen = data["share_open"].asInt();
  newPayPointPay = data["newPayPointPay"].asInt();
  maxVip = data["max_vip"].asInt();
  accountSwitch = data["accountSwitch"].asInt();
  safeTipSwitch = data["safeTipSwitch"].asInt();
  // The player's own choice, once stored, wins over the server's.
  int storedCiji = engine::KeyValueStore::shared().getInt("ciji_selected", -1);
  // -1 stands for nothing stored, so a stored 0 is a real choice and wins too.
  cijiSelected = storedCiji == -1 ? data["ciji_selected"].asInt() : storedCiji;
  editCost = data["edit_cost_m"].asInt();
  readIf(data["letv_account_isopen"], letvAccountOpen);
  readIf(data["zeng_base_vlevel"], giftBaseVlevel);
  readIf(data["free_fill_vip"], freeFillVip);
  // The three values change together or not at all; a reply without this block keeps the earlier
  // ones.
  if (JsonView tec = data["tec"]; !tec.isNull()) {
    tecMoney = tec["money"].asInt();
    tecVlevel = tec["vlevel"].asInt();
    tecCheckTel = tec["check_tel"].asInt();
  }
  readIf(data["allkill_rank_open"], allkillRankOpen);
  giveOpen = data["give_open"].asInt();
  readIf(data["allkill_bet_limit"], allkillBetLimit);
  readIf(data["redblack_rank_open"], redblackRankOpen);
  // An array replaces the whole list, and an empty one clears it, whereas
  // listenSafePkgBeatCallback keeps the old list on an empty reply.
  if (JsonView packages = data["unsafe_pkg"]; packages.isArray()) {
    unsafePackages.clear();
    for (unsigned i = 0; i < packages.size(); ++i) unsafePackages.push_back(packages[static_cast<int>(i)].asString());
  }
  if (JsonView tips = data["websdk_tip"]; !tips.isNull()) {
    readIf(tips["websdk_tip1"], websdkTip1);
    readIf(tips["websdk_tip2"], websdkTip2);
    readIf(tips["websdk_tip3"], websdkTip3);
    readIf(tips["websdk_tip4"], websdkTip4);
    readIf(tips["websdk_tip5"], websdkTip5);
    readIf(tips["websdk_tip6"], websdkTip6);
  }
  readIf(data["tcp_timeout"], tcpTimeout);
  // Comes after the read above, so the transport gets the value this reply leaves in force, and
  // before the loudspeaker connection starts below.
  core::transport().setSocketTimeout(tcpTimeout);

  // The loudspeaker connection opens with the first configuration, fresh or cached.
  if (!labaConnStarted) {
    // The address and port must already be set above. A cached configuration followed by a fresh
    // one runs this twice, and the flag keeps the second from starting another connection.
    labaConnStarted = true;
    startLabelTcpConn(0);
  }

  // Only a server reply is written to disk; a cached one came from that file and just sets its
  // flag.
  if (fromCache) {
    configCached = true;
  } else {
    updateCacheInfo(reply, 1);
  }
}
