/*
 * Runs the application for login tests with recording screens in place, and decides which hosts
 * the launch will meet. A test first writes a host cache naming dead ports or a scripted server
 * and sets that server's answers, then launches, runs the stepped clock until a hall or an alert
 * appears, and reads what the screens noted. The recorder belongs to the global screens slot; the
 * fixture keeps a plain pointer into it.
 */
#include "tests/Classes/hall/login/LoginFixture.h"

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/CacheEnvelope.h"
#include "core/model/DebugNames.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Text.h"
#include "hall/login/LoginFlow.h"
#include "net/http/CCHttpAgent.h"
#include "tests/support/Hosts.h"
#include "tests/support/Nodes.h"

namespace test {

void HallWatch::openHall(core::HallKind kind) {
  halls.push_back(kind);
  hallTimes.push_back(engine::Clock::seconds());
  // Noted before the call is passed on, so it tells the chain's state at the moment of the
  // request.
  chainRunningAtHall = login::loginChainRunning();
  AppScreens::openHall(kind);
}

void HallWatch::openFirstScene() {
  ++firstScenes;
  // Counted before the scene is built, since its first frame takes some of these pictures.
  decodingAtFirstScene = engine::TextureCache::getInstance()->prefetching();
  AppScreens::openFirstScene();
}

LoginFixture::LoginFixture(harness::Options options) : harness(std::move(options)) {
  // The host manager lives as long as the process; each test starts it without hosts.
  harness::forgetHosts();
  // The agent outlives a test, so a reply left in a slot could be read by the next one.
  for (CCHttpPacket& slot : CCHttpAgent::getInstance()->packets) slot = CCHttpPacket();
  auto made = std::make_unique<HallWatch>();
  // Must come before the move, which leaves `made` null; the pointer holds until the destructor
  // clears the screens.
  screens = made.get();
  core::setScreens(std::move(made));
}

LoginFixture::~LoginFixture() { core::setScreens(nullptr); }

void LoginFixture::cacheHosts(const std::vector<std::string>& hosts) {
  Json::Value list(Json::arrayValue);
  for (const auto& host : hosts) list.append(host);
  Json::Value cache(Json::objectValue);
  cache["host_ip"]["hosts"] = list;
  engine::FileUtils::shared().writeText(core::get_zjh_host_file(), core::sealCache(cache.toStyledString()));
}

std::string LoginFixture::deadHost() {
  // Kept until the fixture goes, so the port stays the peer's own during the test.
  dead_.push_back(std::make_unique<support::ScriptedPeer>(support::ScriptedPeer::Start::Refusing));
  return "127.0.0.1:" + std::to_string(dead_.back()->port());
}

std::string LoginFixture::scriptedHost() {
  if (!api_) api_ = std::make_unique<LoopbackServer>();
  return api_->url("").substr(std::string_view("http://").size());
}

void LoginFixture::script(const std::string& action, const std::string& body, int status) {
  // Called for its side effect of starting the server, so answers can be scripted before the hosts
  // are cached.
  scriptedHost();
  api_->answer("/api.php?action=" + action, status, body);
}

std::string LoginFixture::loginReply(const std::string& open) {
  // `open` is spliced in unparsed: `"real_certif_var": 2` gives `"open": {"real_certif_var": 2}`,
  // and "" gives an empty object.
  return R"({"ret": 0, "desc": "", "data": {"uid": 7, "user": "player7", "name": "阿七", "sex": 1,
             "avatar": "gg_1.png", "money": 1000, "skey": "k7", "open": {)" +
         open + "}}}";
}

void LoginFixture::launch() { harness.launch(delegate_); }

bool LoginFixture::reachesHall(double seconds) {
  // The hall a login asked for is built once what it prepares ahead is done, and shows at the end of that frame.
  return harness.runUntil(
      [&] { return !screens->halls.empty() && !engine::Director::getInstance()->isPreparingScene(); }, seconds);
}

bool LoginFixture::shows(const std::string& text) const { return harness::shows(player.scene(), text); }

void LoginFixture::answerAlert(const char* button) {
  constexpr double kPopIn = 0.3;  // the panel grows from nothing, and a tap meanwhile lands beside the button
  player.run(kPopIn).tap(button);
}

std::string LoginFixture::alertText() const {
  auto* alert = kit::findOnScene<RQ_CommAlert>(RQ_CommAlert::kTag);
  if (!alert || !alert->panel()) return "";
  auto* content = engine::seekWidgetByName<engine::Text>(alert->panel(), "content");
  return content ? content->getString() : "";
}

}  // namespace test
