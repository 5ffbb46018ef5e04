#include "practice/api/Dispatcher.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "practice/api/Actions.h"
#include "practice/api/Reply.h"
#include "practice/base/Digest.h"

namespace practice {
namespace {

using Action = Json::Value (*)(const Call&, Services&);

struct ActionEntry {
  std::string_view name;
  Scheme scheme;
  Action run;
};

// Later games and services add their rows here.
constexpr std::array kActions = {
    ActionEntry{"GainNewHost", Scheme::HostList, &actions::gainNewHost},
    ActionEntry{"LoginProxy", Scheme::Login, &actions::login},
    ActionEntry{"NnConfig", Scheme::A, &actions::gameConfig},
    ActionEntry{"VenueList", Scheme::A, &actions::venueList},
    ActionEntry{"GoodsList", Scheme::A, &actions::goodsList},
    ActionEntry{"RankList", Scheme::A, &actions::rankList},
    ActionEntry{"ModifyImage", Scheme::C, &actions::modifyImage},
};

const ActionEntry* findAction(std::string_view name) {
  for (const auto& entry : kActions) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

Json::Value badSignature() { return refused("签名错误"); }
Json::Value expiredSession() { return reply(Ret::SessionExpired, "登录已失效，请重新登录"); }

}  // namespace

std::variant<int, Json::Value> authenticate(const ApiRequest& request, std::string_view action, Scheme scheme,
                                            Services& services, Time now) {
  const std::string version = request.field("ver");
  const bool legacy = version == kLegacyVersion;
  if (legacy && scheme == Scheme::A) {
    // The older form names the user by id and signs with the key of his session.
    int uid = std::atoi(request.field("uid").c_str());
    auto key = services.sessions.keyOf(uid, now);
    if (!key) return expiredSession();
    if (!sameText(request.field("sign"), legacySignature(action, *key, services.deployment.legacyKey))) {
      return badSignature();
    }
    return uid;
  }
  const std::string session = request.field("sid");
  if (!(legacy && scheme == Scheme::B)) {
    std::string expected =
        sessionSignature(action, session, version, sortedParameterText(request.param), services.deployment.signKey);
    if (!sameText(request.field("sign"), expected)) return badSignature();
  }
  if (scheme == Scheme::Login || scheme == Scheme::HostList) return 0;
  auto uid = services.sessions.uidOf(session, now);
  if (!uid) return expiredSession();
  return *uid;
}

Json::Value Dispatcher::answer(const ApiRequest& request) {
  const ActionEntry* action = findAction(request.field("action"));
  if (!action) return refused("未知的请求");
  if (!request.paramIsValid) return refused("参数错误");
  Time now = clock_.now();
  auto caller = authenticate(request, action->name, action->scheme, services_, now);
  if (auto* refusal = std::get_if<Json::Value>(&caller)) return *refusal;
  return action->run(Call{request, std::get<int>(caller), now}, services_);
}

}  // namespace practice
