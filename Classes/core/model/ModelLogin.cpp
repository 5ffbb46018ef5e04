/*
 * Applies a login reply to the model through tables that pair a reply key with the field it fills.
 * Two readers walk the tables: one overwrites the field even when the key is missing, the other
 * keeps the old value, so moving a key to another table changes what its absence does.
 * initLoginPackets() drives the work, taking the account first, then the switches, the profile and
 * the automatic activities. afterLogin() comes last because it hands the freshly read uid, skey,
 * name, level and gold to the transport and acts on the switches.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/Screens.h"
#include "core/config/Channels.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/ChargeEvents.h"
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

// kDjQihoo counts here and in reportsRoles(), so a login there both reads the muid and reports the
// role; kQihoo only reads the muid.
bool isQihoo() { return core::onChannel(core::channel::kQihoo) || core::onChannel(core::channel::kDjQihoo); }

/// Saves a new account for the next start, with the copies on external storage.
void keepNewAccount(const std::string& account, const std::string& password) {
  core::saveAccount(account, password);
  // savedAccountCopy() is given no account, so it has to follow saveAccount(). The same text then
  // goes to both files.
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

/// A member of the login reply and the model's field it fills.
template <class T>
struct Field {
  const char* key;
  T RQ_ZJHModel::*member;
};

// The branches cover the three field types the tables use. if constexpr keeps just the matching
// return, since the others would not convert to T.
template <class T>
T valueOf(JsonView value) {
  if constexpr (std::is_same_v<T, int>) return value.asInt();
  if constexpr (std::is_same_v<T, int64_t>) return value.asInt64();
  if constexpr (std::is_same_v<T, std::string>) return value.asString();
}

/// Every field takes its member; one that is missing becomes 0 or "".
template <class T, std::size_t N>
void readAll(RQ_ZJHModel& model, JsonView from, const Field<T> (&fields)[N]) {
  for (const Field<T>& field : fields) model.*field.member = valueOf<T>(from[field.key]);
}

/// Only the members that are there and not null change their fields.
template <class T, std::size_t N>
void readPresent(RQ_ZJHModel& model, JsonView from, const Field<T> (&fields)[N]) {
  for (const Field<T>& field : fields) readIf(from[field.key], model.*field.member);
}

// Read with readAll(), so a reply without "coin" sets coin to 0 rather than leaving the value of
// an earlier login.
constexpr Field<int> kProfileInts[] = {
    {"sex", &RQ_ZJHModel::sex},
    {"rmb", &RQ_ZJHModel::rmb},
    {"coin", &RQ_ZJHModel::coin},
    {"login_days", &RQ_ZJHModel::loginDays},
    {"is_get", &RQ_ZJHModel::loginRewardGot},
    {"rewardIndex", &RQ_ZJHModel::loginRewardIndex},
    {"total_board", &RQ_ZJHModel::totalBoard},
    {"total_win", &RQ_ZJHModel::totalWin},
    {"exp", &RQ_ZJHModel::exp},
    {"vtime", &RQ_ZJHModel::vipTime},
    {"vlevel", &RQ_ZJHModel::vlevel},
    {"vexp", &RQ_ZJHModel::vipExp},
    {"vmoney", &RQ_ZJHModel::vipMoney},
    {"mcard_money", &RQ_ZJHModel::mcardMoney},
    {"auto_register", &RQ_ZJHModel::autoRegister},
    {"broke_num", &RQ_ZJHModel::brokeNum},
    {"broke_total_num", &RQ_ZJHModel::brokeTotalNum},
    {"broke_give_money", &RQ_ZJHModel::brokeGiveMoney},
    {"login_return", &RQ_ZJHModel::loginReturn},
    {"isFiveCharge", &RQ_ZJHModel::firstChargeDone},
    {"cur_time", &RQ_ZJHModel::serverTime},
    {"is_modify", &RQ_ZJHModel::isModify},
};

constexpr Field<std::string> kProfileStrings[] = {
    {"tel_no", &RQ_ZJHModel::telNo}, {"name", &RQ_ZJHModel::name}, {"avatar", &RQ_ZJHModel::avatar},
    {"ps", &RQ_ZJHModel::ps},        {"skey", &RQ_ZJHModel::skey},
};

// Gold is 64 bits wide in the model and is narrowed only where afterLogin() reports it.
constexpr Field<int64_t> kProfileMoney[] = {{"money", &RQ_ZJHModel::money}, {"bank", &RQ_ZJHModel::bank}};

constexpr Field<int64_t> kAchievements[] = {
    {"head_edit", &RQ_ZJHModel::headEdit},
    {"name_edit", &RQ_ZJHModel::nameEdit},
    {"bmsz_tnum", &RQ_ZJHModel::bmszTnum},
    {"kpqz_tnum", &RQ_ZJHModel::kpqzTnum},
    {"kav_tnum", &RQ_ZJHModel::kavTnum},
    {"fknn_tnum", &RQ_ZJHModel::fknnTnum},
    {"tnum", &RQ_ZJHModel::tnum},
    {"lhd_tnum", &RQ_ZJHModel::lhdTnum},
    {"brnn_tnum", &RQ_ZJHModel::brnnTnum},
    {"win_play", &RQ_ZJHModel::winPlay},
    {"total_win_amt", &RQ_ZJHModel::totalWinAmt},
};

// These go through readPresent() so that a silent reply leaves working values alone: httpTimeout
// stays at its default of 30 instead of dropping to 0, and a noviceGiftBag that creditPurchase()
// set to 1 stays 1.
constexpr Field<int> kPresentInts[] = {
    {"heatbeat_time", &RQ_ZJHModel::heartbeatTime},
    {"shine_open", &RQ_ZJHModel::shineOpen},
    {"NoviceGiftBag", &RQ_ZJHModel::noviceGiftBag},
    {"http_time_out", &RQ_ZJHModel::httpTimeout},
};

constexpr Field<std::string> kPresentStrings[] = {{"shine_pic", &RQ_ZJHModel::shinePic}};

// Absence means 0 here. Without "pay_model", payModel becomes 0, and payModeCallback() then looks
// up the pay tag by channel id.
constexpr Field<int> kOpenInts[] = {
    {"pk_open", &RQ_ZJHModel::pkOpen},
    {"ui_check_open", &RQ_ZJHModel::uiCheckOpen},
    {"general_open", &RQ_ZJHModel::generalOpen},
    {"allkill_open", &RQ_ZJHModel::allkillOpen},
    {"redblack_open", &RQ_ZJHModel::redblackOpen},
    {"pay_model", &RQ_ZJHModel::payModel},
    {"acStatus", &RQ_ZJHModel::acStatus},
    {"acAutoLoad", &RQ_ZJHModel::acAutoLoad},
};

// Unlike kOpenInts, a switch the server leaves out keeps its present state.
constexpr Field<int> kPresentSwitches[] = {
    {"shop_open", &RQ_ZJHModel::shopOpen},
    {"coupon_card_open", &RQ_ZJHModel::couponCardOpen},
    {"bank_open", &RQ_ZJHModel::bankOpen},
    {"rank_open", &RQ_ZJHModel::rankOpen},
    {"fast_point_room", &RQ_ZJHModel::fastPointRoom},
    {"laba_switch", &RQ_ZJHModel::labaSwitch},
    {"nn_open", &RQ_ZJHModel::nnOpen},
    {"transfer_log_open", &RQ_ZJHModel::transferLogOpen},
    {"brush_open", &RQ_ZJHModel::brushOpen},
};

}  // namespace

void RQ_ZJHModel::initLoginPackets(Json::Value& reply) {
  JsonView data = JsonView(reply)["data"];
  readAccount(data);
  readOpenSwitches(data["open"]);
  readAll(*this, data, kProfileInts);
  readAll(*this, data, kProfileStrings);
  Utils::log("the login exp is %d", exp);
  readPresent(*this, data["achievement_data"], kAchievements);
  readPresent(*this, data, kPresentInts);
  readPresent(*this, data, kPresentStrings);
  readAll(*this, data, kProfileMoney);
  // firstChargeDone comes from "isFiveCharge", so kProfileInts must have been read before this
  // test.
  if (firstChargeDone == 1) core::screens().finishChargeEvent(kPayFirstCharge);
  queueAutoActivities(data["open"]);
  if (JsonView cards = data["mcard"]; !cards.isNull()) {
    // The reply numbers the cards from 1 and the array from 0: key "1" fills monthCards[0], key
    // "2" fills monthCards[1]. A card without a key keeps its value.
    for (std::size_t i = 0; i < monthCards.size(); ++i) {
      std::string key = std::to_string(i + 1);
      if (cards.has(key)) monthCards[i] = cards[key].asInt();
    }
  }
  // This member sits at the top of the reply, beside "data" and not inside it.
  readIf(JsonView(reply)["gain_host_time"], gainHostTime);
  afterLogin(data);
}

void RQ_ZJHModel::readAccount(JsonView data) {
  uid = data["uid"].asInt();
  account = data["user"].asString();
  // A password that is present and not null marks a newly made account, which is saved at once.
  // Any other login asks for new hosts instead.
  if (data.has("password") && !data["password"].isNull()) {
    keepNewAccount(account, data["password"].asString());
  } else {
    core::transport().doGainNewHostRequest(1.0f);
  }
  // handOrderToPayKit() later passes this muid to the pay kit on these channels.
  if (isQihoo()) outsideMuid = data["other"]["muid"].asString();
  if (JsonView upgrade = data["up_info"]; !upgrade.isNull()) {
    if (!upgrade["appid"].isNull()) {
      upgradeAppId = upgrade["appid"].asString();
      // Only ever raised here: a later reply without "appid" leaves both the flag and the stored
      // id as they were.
      hasUpgradeAppId = true;
    }
    readIf(upgrade["up_msg"], upgradeMessage);
    readIf(upgrade["up_flag"], upgradeFlag);
  }
}

void RQ_ZJHModel::readOpenSwitches(JsonView open) {
  readAll(*this, open, kOpenInts);
  readPresent(*this, open, kPresentSwitches);
  actTips = open["act_tips"].asString();
  auto& store = engine::KeyValueStore::shared();
  // inReviewMode() reads "ui_check" back and takes 1 when nothing is stored. A reply without
  // "ui_check_open" stores 0, which turns that mode off.
  store.setInt("ui_check", uiCheckOpen);
  store.setInt("gameMode", payModel);
  store.flush();
  // The channel's value is the base and the reply may override it, so the two steps cannot be
  // swapped. afterLogin() decides on the result.
  realCertifVar = RQ_ChannelManager::getInstance()->realCertifVar;
  readIf(open["real_certif_var"], realCertifVar);
}

void RQ_ZJHModel::queueAutoActivities(JsonView open) {
  // Both containers start empty, so a second login does not queue the same activities twice.
  autoActivityQueue.clear();
  autoActivityActions.clear();
  JsonView autoList = open["acAutoList"];
  JsonView autoActions = open["acAutoOpList"];
  for (unsigned i = 0; i < autoList.size(); ++i) {
    int activity = autoList[static_cast<int>(i)].asInt();
    autoActivityQueue.push_back(activity);
    // The lists are matched by position: acAutoList [7, 9] with acAutoOpList [1, 2] queues 7 and 9
    // and gives 7 the action 1 and 9 the action 2. If an id appears twice it is queued twice, and
    // its last action wins. Without acAutoOpList the queue still fills, with no actions.
    if (!autoActions.isNull()) autoActivityActions[activity] = autoActions[static_cast<int>(i)].asInt();
    fetchActivityPicture(activity);
  }
}

void RQ_ZJHModel::afterLogin(JsonView data) {
  updateCfgCacheFile();
  core::transport().setUidAndSkey(uid, skey);
  guideFlag = engine::KeyValueStore::shared().getInt("Defaults_Guide_Flag", 0);
  // Keeps the new-account mark, since autoRegister is cleared further down once the role report
  // has used it.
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
  if (brushOpen == 1) reportInstalledPackages();
  // Any value but 0 opens the form, whether it came from the channel or from "real_certif_var".
  if (realCertifVar != 0) core::screens().showRealNameForm();
  readIf(data["wifi_login"], wifiLogin);
  Utils::log("the wifi login is %d", wifiLogin);
  reportPayUserMsg();
}
