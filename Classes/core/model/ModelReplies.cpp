// Every HTTP API reply passes here on its way to the slot that its screen polls.

#include <cstdlib>
#include <optional>

#include "core/Screens.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"

namespace {

using engine::JsonView;

enum HostChoice : int { kNextHost = 1, kNewestHostList = 2 };

bool isCacheProtected(int code) {
  return code == kRankListRequest || code == kMailListRequest || code == kMoneyTreeRequest;
}

bool isFatal(int ret) { return ret == kRetFatal1 || ret == kRetFatal2 || ret == kRetFatal3; }

// These replies hold the password or the login key, which stay out of the log.
bool carriesSecrets(int code) {
  return code == kLoginRequest || code == kBindPhoneRequest || code == kChangePasswordRequest ||
         code == kSwitchUserRequest;
}

int retOf(const CCHttpPacket& slot) { return JsonView(slot.respValue)["ret"].asInt(); }

template <class T>
std::optional<T> present(JsonView member) {
  if (member.isNull()) return std::nullopt;
  if constexpr (sizeof(T) == sizeof(int)) {
    return member.asInt();
  } else {
    return member.asInt64();
  }
}

}  // namespace

namespace core {

AchievementUpdate achievementUpdateOf(engine::JsonView data) {
  AchievementUpdate update;
  update.headEdit = present<int>(data["head_edit"]);
  update.nameEdit = present<int>(data["name_edit"]);
  update.bmszTnum = present<int64_t>(data["bmsz_tnum"]);
  update.kpqzTnum = present<int64_t>(data["kpqz_tnum"]);
  update.kavTnum = present<int64_t>(data["kav_tnum"]);
  update.fknnTnum = present<int64_t>(data["fknn_tnum"]);
  update.tnum = present<int64_t>(data["tnum"]);
  update.lhdTnum = present<int64_t>(data["lhd_tnum"]);
  update.brnnTnum = present<int64_t>(data["brnn_tnum"]);
  update.totalWinAmt = present<int64_t>(data["total_win_amt"]);
  update.winPlay = present<int64_t>(data["win_play"]);
  return update;
}

}  // namespace core

void RQ_ZJHModel::dealTotalHttpResponseData(const engine::HttpResponse& response) {
  Utils::log("the response code :%d", static_cast<int>(response.status));
  const std::string& tag = response.request.tag;
  int code = std::atoi(tag.c_str());
  // Only the codes of the slots address one; a tag that is no such number fills nothing.
  if (tag.empty() || !isRequestCode(code)) return;
  core::ModelTransport& link = core::transport();
  CCHttpPacket& slot = link.slot(code);

  // A cached reply stays in use until a fresh one says ret 0. A waiting money-tree slot is guarded the same way,
  // except that a reply which cannot be read ends its wait as an ordinary one does.
  bool cachedSlot = slot.status == kSlotFromCache;
  bool waitingTree = code == kMoneyTreeRequest && slot.status == kSlotWaiting;
  if (isCacheProtected(code) && (cachedSlot || waitingTree)) {
    CCHttpPacket scratch;
    bool readable = response.succeeded;
    if (readable) {
      scratch.respText.assign(response.text());
      readable = scratch.parse() == 0;
    }
    if (!readable && cachedSlot) return;
    if (readable) {
      int ret = retOf(scratch);
      if (ret != kRetOk) {
        if (waitingTree) slot.status = kSlotNotJson;
        if (ret == kRetLoginExpired && !inRoom) openReloginAlert();
        return;
      }
    }
  }

  Utils::log("code[%d] tag[%s] index[%d]", static_cast<int>(response.status), tag.c_str(), code - kFirstRequestCode);
  if (!response.succeeded) {
    slot.status = kSlotTransportFailed;
    slot.httpCode = static_cast<int>(response.status);
    slot.errorText = response.error;
  } else {
    slot.respText.assign(response.text());
    slot.status = kSlotNotJson;
    if (slot.parse() == 0) {
      slot.status = kSlotParsed;
      int ret = retOf(slot);
      std::string desc = JsonView(slot.respValue)["desc"].asString();
      if (ret == kRetLoginExpired || isFatal(ret)) {
        if (reloginAlertUp) return;
        openFatalAlert(desc, ret == kRetLoginExpired ? &RQ_ZJHModel::signCallback : &RQ_ZJHModel::alertQuitCallback);
        core::screens().closeBusy();
      } else if (ret == kRetNotice) {
        core::screens().closeBusy();
        core::screens().showToast(desc, 1);
      } else if (ret == kRetOk) {
        applySuccessfulReply(code, JsonView(slot.respValue)["data"]);
      }
    }
    slot.httpCode = static_cast<int>(response.status);
    slot.errorText = response.error;
    Utils::log("请求返回结果status[%d][%s]", slot.status, carriesSecrets(code) ? "" : slot.respText.c_str());
  }

  if (slot.status == kSlotTransportFailed) {
    if (code == kPayOrderRequest) core::screens().showToast("网络连接失败，请重新下单哦~", 2);
    // The login and the host list have their own ways of finding a host.
    if (code != kHostListRequest && code != kLoginRequest && link.checkLatestHost(kNextHost) == 0) {
      if (code == kAchievementRewardRequest) core::screens().showToast("网络状况不好哦，请重新尝试~", 2);
      link.checkLatestHost(kNewestHostList);
    }
  }
  // The pay order ends in the pay check, whatever came back.
  if (code == kPayOrderRequest) payResultCheck();
}

void RQ_ZJHModel::applySuccessfulReply(int code, engine::JsonView data) {
  if (code == kRankListRequest) {
    rankListReady = true;
  } else if (code == kAchievementInfoRequest) {
    core::AchievementCounters counters{headEdit, nameEdit, totalWinAmt, lhdTnum,  brnnTnum,
                                       tnum,     kavTnum,  fknnTnum,    kpqzTnum, bmszTnum};
    core::screens().reviewAchievements(counters, !telNo.empty());
  } else if (code == kAchievementUpdateRequest) {
    core::screens().updateAchievements(core::achievementUpdateOf(data));
  }
}
