/*
 * Routes an API call by its action name through one table that gives the signing scheme and the
 * handler. answer() serves both kinds of action: those with a page function run there and return
 * HTML, and the rest, unknown names included, pass to reply() for JSON. Both paths look up the
 * action, reject a bad parameter object, call authenticate(), and only then run the handler with
 * the caller's uid and the time read for the call. Refusals travel as JSON values, which answer()
 * turns into a page for the web view.
 */
#include "practice/api/Dispatcher.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "practice/api/Actions.h"
#include "practice/api/Pages.h"
#include "practice/api/Reply.h"
#include "practice/base/Digest.h"
#include "practice/base/Json.h"

namespace practice {
namespace {

using Action = Json::Value (*)(const Call&, Services&);
using PageAction = std::string (*)(const Call&, Services&);

// One row of the table. Exactly one of `run` and `page` is set in each row, and which one it is
// decides whether the call is answered with JSON or HTML.
struct ActionEntry {
  std::string_view name;
  Scheme scheme;
  Action run = nullptr;
  PageAction page = nullptr;
};

using namespace actions;

// Several names share a handler but keep their own scheme: BetRewardInfo is listed under A and
// RbBetRewardInfo under B, and both run betRewardInfo. Changing the scheme of one row leaves the
// others as they are.
constexpr std::array kActions = {
    // Host list, login and start-up data.
    ActionEntry{"GainNewHost", Scheme::HostList, &gainNewHost},
    ActionEntry{"LoginProxy", Scheme::Login, &login},
    ActionEntry{"UcLogin", Scheme::Open, &outsideLogin},
    ActionEntry{"NnConfig", Scheme::A, &gameConfig},
    ActionEntry{"VenueList", Scheme::A, &venueList},
    ActionEntry{"GoodsList", Scheme::A, &goodsList},
    ActionEntry{"VipList", Scheme::A, &vipList},
    ActionEntry{"VipInfo", Scheme::A, &vipInfo},
    ActionEntry{"ActList", Scheme::C, &activityList},
    ActionEntry{"AchievementInfo", Scheme::B, &taskList},
    ActionEntry{"AchievementUpdate", Scheme::B, &taskCounts},
    ActionEntry{"PkVenueList", Scheme::C, &friendRoomList},
    // Fair play and reports.
    ActionEntry{"ReportBatteryDegree", Scheme::A, &reportBattery},
    ActionEntry{"GetTroublePkgList", Scheme::B, &troublePackages},
    ActionEntry{"ReportTroublePlayer", Scheme::B, &reportTroublePlayer},
    ActionEntry{"GetPacket", Scheme::C, &reportPackages},
    ActionEntry{"Report", Scheme::C, &reportPlayer},
    ActionEntry{"ReportAvatar", Scheme::A, &reportAvatar},
    ActionEntry{"CaptCallback", Scheme::A, &captchaResult},
    // Account security and profile.
    ActionEntry{"AccountSecurity", Scheme::B, &accountSecurity},
    ActionEntry{"SignupCode", Scheme::A, &phoneCode},
    ActionEntry{"BindingPhone", Scheme::A, &bindPhone},
    ActionEntry{"ModifyInfo", Scheme::A, &modifyInfo},
    ActionEntry{"ModifyImage", Scheme::C, &modifyImage},
    ActionEntry{"PlayerInfo", Scheme::B, &playerInfo},
    // Pay, bank, exchange.
    ActionEntry{"PayProxy", Scheme::C, &payProxy},
    ActionEntry{"ApplePay", Scheme::C, &storeReceipt},
    ActionEntry{"Testpay", Scheme::Open, &testPay},
    ActionEntry{"ExchangeMoney", Scheme::AOrC, &exchangeMoney},
    ActionEntry{"ChargeList", Scheme::C, &prizeList},
    ActionEntry{"ChargeSetAddr", Scheme::C, &prizeAddress},
    ActionEntry{"Bank", Scheme::A, &bank},
    ActionEntry{"MoneyTransfer", Scheme::A, &moneyTransfer},
    ActionEntry{"MoneyTransferLog", Scheme::A, &transferLog},
    ActionEntry{"ActCodeCheck", Scheme::A, &cardCode},
    ActionEntry{"CardRewadGet", Scheme::A, &cardReward},
    ActionEntry{"LuckyJackpot", Scheme::C, &chargePool},
    ActionEntry{"BrokeGet", Scheme::A, &relief},
    // Mail, ranks, rewards.
    ActionEntry{"EmailList", Scheme::A, &mailList},
    ActionEntry{"EmailReadGet", Scheme::A, &readMail},
    ActionEntry{"RankList", Scheme::A, &rankList},
    ActionEntry{"LoginReward", Scheme::A, &loginReward},
    ActionEntry{"AchievementReward", Scheme::A, &taskReward},
    ActionEntry{"OnlineReward", Scheme::A, &onlineReward},
    ActionEntry{"MoneyTreeInfo", Scheme::A, &moneyTreeInfo},
    ActionEntry{"MoneyTreeReward", Scheme::A, &moneyTreeReward},
    ActionEntry{"BetRewardInfo", Scheme::A, &betRewardInfo},
    ActionEntry{"BetRewardGet", Scheme::A, &betRewardGet},
    ActionEntry{"BetRewardLog", Scheme::A, &betRewardLog},
    ActionEntry{"RbBetRewardInfo", Scheme::B, &betRewardInfo},
    ActionEntry{"RbBetRewardGet", Scheme::B, &betRewardGet},
    ActionEntry{"RbBetRewardLog", Scheme::B, &betRewardLog},
    ActionEntry{"LhdRewardInfo", Scheme::B, &betRewardInfo},
    ActionEntry{"LhdRewardGet", Scheme::A, &betRewardGet},
    ActionEntry{"FruitBetRewardInfo", Scheme::B, &betRewardInfo},
    ActionEntry{"FruitBetRewardGet", Scheme::B, &betRewardGet},
    ActionEntry{"FruitBetRewardLog", Scheme::B, &betRewardLog},
    ActionEntry{"DcxBetRewardInfo", Scheme::B, &betRewardInfo},
    ActionEntry{"DcxBetRewardGet", Scheme::B, &betRewardGet},
    ActionEntry{"DcxBetRewardLog", Scheme::B, &betRewardLog},
    // Activity pages, opened as signed URLs in the web view.
    ActionEntry{"ActivityPage", Scheme::C, nullptr, &activityPage},
    ActionEntry{"ActPage", Scheme::C, nullptr, &actPage},
};

// Matches the whole name, case included. The pointer leads into the static table, so it stays
// valid after the call.
const ActionEntry* findAction(std::string_view name) {
  for (const auto& entry : kActions) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

Json::Value badSignature() { return refused("签名错误"); }
Json::Value expiredSession() { return reply(Ret::SessionExpired, "登录已失效，请重新登录"); }

/// The legacy form of scheme A names the user by id and signs with the key of his session.
std::variant<int, Json::Value> legacyCaller(const ApiRequest& request, std::string_view action, Services& services,
                                            Time now) {
  int uid = std::atoi(request.field("uid").c_str());
  auto key = services.sessions.keyOf(uid, now);
  // The session's key is an input of the signature, so the session has to be looked up first; a
  // caller without one hears that his login expired, whatever his signature.
  if (!key) return expiredSession();
  if (!sameText(request.field("sign"), legacySignature(action, *key, services.deployment.legacyKey))) {
    return badSignature();
  }
  return uid;
}

}  // namespace

std::variant<int, Json::Value> authenticate(const ApiRequest& request, std::string_view action, Scheme scheme,
                                            Services& services, Time now) {
  if (scheme == Scheme::Open) return 0;
  const std::string version = request.field("ver");
  const bool legacy = version == kLegacyVersion;
  // One action sent both ways: the older client's A form has no session key in the URL.
  if (scheme == Scheme::AOrC) scheme = legacy && !request.hasField("sid") ? Scheme::A : Scheme::C;
  if (legacy && scheme == Scheme::A) return legacyCaller(request, action, services, now);
  const std::string session = request.field("sid");
  if (!(legacy && scheme == Scheme::B)) {
    // The signature covers action, session, version and parameters, the parameters in sorted order
    // so that both sides build the same text whatever order they were sent in.
    std::string expected =
        sessionSignature(action, session, version, sortedParameterText(request.param), services.deployment.signKey);
    if (!sameText(request.field("sign"), expected)) return badSignature();
  }
  // These two need no live session, but they come after the signature check, so 0 here still means
  // a correctly signed call, unlike the 0 of Open.
  if (scheme == Scheme::Login || scheme == Scheme::HostList) return 0;
  auto uid = services.sessions.uidOf(session, now);
  if (!uid) return expiredSession();
  // The session may outlive a failed write; an account that is gone cannot call.
  if (!services.accounts.find(*uid)) return expiredSession();
  return *uid;
}

ApiAnswer Dispatcher::answer(const ApiRequest& request) {
  const ActionEntry* action = findAction(request.field("action"));
  if (!action || !action->page) return {false, compactText(reply(request))};
  // Checked before authenticate(), which builds the signed text from this same parameter object.
  if (!request.paramIsValid) return {true, simplePage("活动", "参数错误", services_.deployment)};
  Time now = clock_.now();
  auto caller = authenticate(request, action->name, action->scheme, services_, now);
  // The web view shows HTML, so the refusal's `desc` text is put on a page and its `ret` code is
  // dropped.
  if (auto* refusal = std::get_if<Json::Value>(&caller)) {
    return {true, simplePage("活动", readText(*refusal, "desc"), services_.deployment)};
  }
  return {true, action->page(Call{request, std::get<int>(caller), now}, services_)};
}

Json::Value Dispatcher::reply(const ApiRequest& request) {
  const ActionEntry* action = findAction(request.field("action"));
  // A page action has no `run`, so calling reply() for it directly gives the same refusal as an
  // unknown name.
  if (!action || !action->run) return refused("未知的请求");
  if (!request.paramIsValid) return refused("参数错误");
  // One reading of the clock serves both the session check and the handler, so they cannot fall on
  // different sides of a midnight or an expiry.
  Time now = clock_.now();
  auto caller = authenticate(request, action->name, action->scheme, services_, now);
  if (auto* refusal = std::get_if<Json::Value>(&caller)) return *refusal;
  return action->run(Call{request, std::get<int>(caller), now}, services_);
}

// The views point at the literals in the table, so they outlive the returned vector.
std::vector<std::string_view> Dispatcher::actionNames() {
  std::vector<std::string_view> names;
  for (const auto& entry : kActions) names.push_back(entry.name);
  return names;
}

}  // namespace practice
