#include <string>

#include "core/Screens.h"
#include "core/config/Channels.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/DebugNames.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReadMember.h"
#include "core/model/SavedAccount.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"
#include "engine/storage/KeyValueStore.h"

namespace {

using core::readIf;
using engine::JsonView;

/// Channels that tell their SDK about each login.
bool reportsRoles() {
  using namespace core::channel;
  return core::onChannel(kWotakMiyu) || core::onChannel(kNewServerVoreli) || core::onChannel(kDjQihoo);
}

bool isQihoo() { return core::onChannel(core::channel::kQihoo) || core::onChannel(core::channel::kDjQihoo); }

/// Saves a new account for the next start, with the copies on external storage.
void keepNewAccount(const std::string& account, const std::string& password) {
  core::saveAccount(account, password);
  std::string copy = core::savedAccountCopy();
  core::ModelTransport& link = core::transport();
  link.saveFileToSDCard(core::get_user_save_file_name(), copy);
  link.saveFileToSDCard(core::get_user_save_file2_name(), copy);
  Utils::log("login resgister");
}

/// Fetches the picture of an activity that will open by itself, unless it is there already.
void fetchActivityPicture(int activityId) {
  core::ModelTransport& link = core::transport();
  if (!link.hasWebImage(activityId))
    link.doGetWebImageByUrl(activityId, activityId, link.getWebImgShortPath(activityId));
}

}  // namespace

void RQ_ZJHModel::initLoginPackets(Json::Value& reply) {
  JsonView data = JsonView(reply)["data"];
  JsonView open = data["open"];
  uid = data["uid"].asInt();
  account = data["user"].asString();
  if (data.has("password") && !data["password"].isNull()) {
    keepNewAccount(account, data["password"].asString());
  } else {
    core::transport().doGainNewHostRequest(1.0f);
  }
  if (isQihoo()) outsideMuid = data["other"]["muid"].asString();

  if (JsonView upgrade = data["up_info"]; !upgrade.isNull()) {
    if (!upgrade["appid"].isNull()) {
      upgradeAppId = upgrade["appid"].asString();
      hasUpgradeAppId = true;
    }
    readIf(upgrade["up_msg"], upgradeMessage);
    readIf(upgrade["up_flag"], upgradeFlag);
  }
  auto& store = engine::KeyValueStore::shared();
  pkOpen = open["pk_open"].asInt();
  uiCheckOpen = open["ui_check_open"].asInt();
  store.setInt("ui_check", uiCheckOpen);
  store.flush();
  telNo = data["tel_no"].asString();
  name = data["name"].asString();
  sex = data["sex"].asInt();
  avatar = data["avatar"].asString();
  ps = data["ps"].asString();
  money = data["money"].asInt64();
  rmb = data["rmb"].asInt();
  coin = data["coin"].asInt();
  skey = data["skey"].asString();
  loginDays = data["login_days"].asInt();
  loginRewardGot = data["is_get"].asInt();
  loginRewardIndex = data["rewardIndex"].asInt();
  totalBoard = data["total_board"].asInt();
  totalWin = data["total_win"].asInt();
  exp = data["exp"].asInt();
  Utils::log("the login exp is %d", exp);
  vipTime = data["vtime"].asInt();
  vlevel = data["vlevel"].asInt();
  vipExp = data["vexp"].asInt();
  vipMoney = data["vmoney"].asInt();
  mcardMoney = data["mcard_money"].asInt();
  autoRegister = data["auto_register"].asInt();
  brokeNum = data["broke_num"].asInt();
  brokeTotalNum = data["broke_total_num"].asInt();
  brokeGiveMoney = data["broke_give_money"].asInt();
  JsonView achievements = data["achievement_data"];
  readIf(achievements["head_edit"], headEdit);
  readIf(achievements["name_edit"], nameEdit);
  readIf(achievements["bmsz_tnum"], bmszTnum);
  readIf(achievements["kpqz_tnum"], kpqzTnum);
  readIf(achievements["kav_tnum"], kavTnum);
  readIf(achievements["fknn_tnum"], fknnTnum);
  readIf(achievements["tnum"], tnum);
  readIf(achievements["lhd_tnum"], lhdTnum);
  readIf(achievements["brnn_tnum"], brnnTnum);
  readIf(achievements["win_play"], winPlay);
  readIf(achievements["total_win_amt"], totalWinAmt);
  readIf(data["heatbeat_time"], heartbeatTime);
  readIf(data["shine_pic"], shinePic);
  readIf(data["shine_open"], shineOpen);
  loginReturn = data["login_return"].asInt();
  firstChargeDone = data["isFiveCharge"].asInt();
  readIf(open["shop_open"], shopOpen);
  readIf(data["NoviceGiftBag"], noviceGiftBag);
  readIf(open["coupon_card_open"], couponCardOpen);

  if (firstChargeDone == 1) core::screens().finishChargeEvent(1);
  readIf(open["bank_open"], bankOpen);
  serverTime = data["cur_time"].asInt();
  bank = data["bank"].asInt64();
  generalOpen = open["general_open"].asInt();
  allkillOpen = open["allkill_open"].asInt();
  redblackOpen = open["redblack_open"].asInt();
  payModel = open["pay_model"].asInt();
  store.setInt("gameMode", payModel);
  store.flush();
  readIf(open["rank_open"], rankOpen);
  readIf(open["fast_point_room"], fastPointRoom);
  readIf(open["laba_switch"], labaSwitch);
  readIf(open["nn_open"], nnOpen);
  actTips = open["act_tips"].asString();
  acStatus = open["acStatus"].asInt();
  acAutoLoad = open["acAutoLoad"].asInt();

  autoActivityQueue.clear();
  autoActivityActions.clear();
  JsonView autoList = open["acAutoList"];
  JsonView autoActions = open["acAutoOpList"];
  for (unsigned i = 0; i < autoList.size(); ++i) {
    int activity = autoList[static_cast<int>(i)].asInt();
    autoActivityQueue.push_back(activity);
    if (!autoActions.isNull()) autoActivityActions[activity] = autoActions[static_cast<int>(i)].asInt();
    fetchActivityPicture(activity);
  }

  readIf(open["transfer_log_open"], transferLogOpen);
  if (JsonView cards = data["mcard"]; !cards.isNull()) {
    for (std::size_t i = 0; i < monthCards.size(); ++i) {
      std::string key = std::to_string(i + 1);
      if (cards.has(key)) monthCards[i] = cards[key].asInt();
    }
  }
  readIf(data["http_time_out"], httpTimeout);
  updateCfgCacheFile();
  core::transport().setUidAndSkey(uid, skey);
  isModify = data["is_modify"].asInt();
  readIf(JsonView(reply)["gain_host_time"], gainHostTime);

  guideFlag = store.getInt("Defaults_Guide_Flag", 0);
  registerFlag = autoRegister;
  if (reportsRoles()) {
    // The channels' kits take the gold as a 32-bit number.
    if (autoRegister == 1) {
      core::transport().reportCreateRole(name, uid, vlevel, static_cast<int>(money));
    } else {
      core::transport().reportEnterGame(name, uid, vlevel, static_cast<int>(money));
    }
  }
  autoRegister = 0;

  readIf(open["brush_open"], brushOpen);
  if (brushOpen == 1) reportInstalledPackages();

  realCertifVar = RQ_ChannelManager::getInstance()->realCertifVar;
  readIf(open["real_certif_var"], realCertifVar);
  if (realCertifVar != 0) core::screens().showRealNameForm();

  readIf(data["wifi_login"], wifiLogin);
  Utils::log("the wifi login is %d", wifiLogin);
  reportPayUserMsg();
}
