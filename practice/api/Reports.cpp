// What the client reports: its battery, cheat tools, installed packages and other players. The server keeps a log
// line of each, since nobody here acts on reports.
#include <cstdint>
#include <string>

#include "practice/accounts/Bots.h"
#include "practice/api/Actions.h"
#include "practice/api/Reply.h"
#include "practice/base/HouseRules.h"
#include "practice/base/Json.h"
#include "practice/base/Log.h"

namespace practice::actions {
namespace {

// The reasons of the report dialog, numbered from 1.
constexpr int64_t kReportReasons = 4;

Json::Value reportAbout(const Call& call, Services& services, bool withReason) {
  int64_t target = readInt(call.request.param, "touid");
  int64_t reason = readInt(call.request.param, "type");
  if (target == call.uid) return refused("不能举报自己");
  const bool tableBot = target >= rules::kFirstTableBotUid && target <= rules::kLastTableBotUid;
  const bool known =
      tableBot || (target > 0 && target <= INT32_MAX &&
                   (services.accounts.find(static_cast<int>(target)) || findBot(static_cast<int>(target))));
  if (!known) {
    return refused("该玩家不存在");
  }
  if (withReason && (reason < 1 || reason > kReportReasons)) return refused("请选择举报原因");
  logLine("player " + std::to_string(call.uid) + " reported player " + std::to_string(target) +
          (withReason ? " for reason " + std::to_string(reason) : " for his avatar"));
  return reply(Ret::Ok, "举报成功，我们会尽快处理");
}

}  // namespace

/// The battery temperature; nothing depends on it here.
Json::Value reportBattery(const Call&, Services&) { return ok(Json::Value(Json::objectValue)); }

/// Packages of cheat tools beyond those the client knows itself: none. An empty list leaves the client's own.
Json::Value troublePackages(const Call&, Services&) {
  Json::Value data(Json::objectValue);
  data["unsafe_pkg"] = Json::Value(Json::arrayValue);
  return ok(data);
}

/// The client found a cheat tool and ends itself; the report is kept in the log.
Json::Value reportTroublePlayer(const Call& call, Services&) {
  logLine("player " + std::to_string(call.uid) + " has a cheat tool installed");
  return ok(Json::Value(Json::objectValue));
}

/// The list of the device's installed packages; the server notes only that it came and how long it was.
Json::Value reportPackages(const Call& call, Services&) {
  logLine("player " + std::to_string(call.uid) + " reported " +
          std::to_string(readText(call.request.param, "pkg").size()) + " bytes of package names");
  return ok(Json::Value(Json::objectValue));
}

Json::Value reportPlayer(const Call& call, Services& services) { return reportAbout(call, services, true); }
Json::Value reportAvatar(const Call& call, Services& services) { return reportAbout(call, services, false); }

/// No captcha is asked for here, so any answer to one is taken.
Json::Value captchaResult(const Call&, Services&) { return ok(Json::Value(Json::objectValue)); }

/// Outside accounts (an operator's own login) are not offered: only the hall's accounts and guests.
Json::Value outsideLogin(const Call&, Services&) { return refused("暂不支持第三方账号登录，请使用游客或账号登录"); }

}  // namespace practice::actions
