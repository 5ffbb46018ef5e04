#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>

#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/SavedAccount.h"
#include "engine/base/Clock.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "hall/lobby/HallKit.h"
#include "hall/lobby/HallVariant.h"
#include "hall/login/LoginSteps.h"
#include "hall/login/RQ_GameLoadScene.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "practice/server/Server.h"
#include "services/wheel/RQ_LoginBonus.h"
#include "tests/Classes/hall/login/LoginFixture.h"
#include "tests/support/SlowBuild.h"

namespace test {
namespace {

// In a sanitized build the hall's frames leave the wheel's reading ahead to the wheel.
constexpr bool kFramesReadTheWheelAhead = !kSlowBuild;

constexpr const char* kTimedOut = RQ_GameLoadScene::kStepTimedOut;
constexpr const char* kNoHostLeft = RQ_GameLoadScene::kNoHostLeft;

class FirstScene : public LoginFixture {
 protected:
  /// The server's record of the player the model holds.
  std::optional<practice::Account> serverAccount() {
    return harness.server()->accounts().find(RQ_ZJHModel::getInstance()->uid);
  }
  std::string savedName() {
    auto saved = core::loadSavedAccount();
    return saved ? saved->account : "";
  }
  RQ_GameLoadScene* firstScene() const {
    return player.scene() ? player.scene()->getChildByTag<RQ_GameLoadScene>(RQ_GameLoadScene::kTag) : nullptr;
  }
};

TEST_F(FirstScene, AGuestIsRegisteredSavedAndTakenToTheHall) {
  launch();
  ASSERT_TRUE(reachesHall());
  EXPECT_EQ(screens->halls, std::vector<core::HallKind>{core::HallKind::Normal});
  auto account = serverAccount();
  ASSERT_TRUE(account);
  EXPECT_TRUE(account->guest);
  EXPECT_EQ(savedName(), account->user) << "the next start logs in as the same player";
  EXPECT_FALSE(screens->chainRunningAtHall);  // the hall replaces the first scene once its login has ended
  EXPECT_EQ(alertText(), "");
}

TEST_F(FirstScene, ThePicturesOfItsFirstFrameAreDecodedAheadOfItAndAllTakenByIt) {
  engine::TextureCache::getInstance()->removeAllTextures();  // none left by an earlier launch in this process
  launch();
  EXPECT_EQ(screens->decodingAtFirstScene, 6u)
      << "its background and two sheets, and its animations' three sheets, from the launch's first step";
  ASSERT_NE(firstScene(), nullptr);
  EXPECT_EQ(engine::TextureCache::getInstance()->prefetching(), 3u) << "the animations' sheets, for its second frame";
  harness.run(2 * harness::Harness::kFrame);
  EXPECT_EQ(engine::TextureCache::getInstance()->prefetching(), 0u);
}

// The hall's pictures start decoding in the half second before the login, a share a frame, so that
// the login step's frame reads none of their files; the login then takes them as they stand.
TEST_F(FirstScene, TheHallsPicturesStartDecodingInTheHalfSecondBeforeTheLogin) {
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  cache->removeAllTextures();
  launch();
  harness.run(0.4);
  EXPECT_EQ(cache->prefetching(), 0u) << "the first scene's own are taken";
  // The hall's layout is parsed on a worker meanwhile, long done after 0.4 s at the game's pace.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (engine::LayoutReader::isParsingAhead(lobby::kNormalHall.layout) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  harness.run(0.2);
  EXPECT_GT(cache->prefetching(), 20u) << "the hall's sheets and its layout's pictures";
  EXPECT_TRUE(screens->halls.empty());
  ASSERT_TRUE(reachesHall());
  // Those the cache holds for nobody would wait for its keep, seconds away.
  EXPECT_TRUE(harness.runUntil([&] { return cache->prefetching() == 0u; }, 2))
      << "all taken by the hall and its windows";
}

// Where the login waits for the kit that logs the player in, which may be long in coming, so do those decodings.
TEST_F(FirstScene, TheHallsPicturesWaitWithALoginThatWaitsForTheOutsideKit) {
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  cache->removeAllTextures();
  launch();
  RQ_ChannelManager* channel = RQ_ChannelManager::getInstance();
  const bool outside = std::exchange(channel->outsideLogin, true);
  harness.run(2);
  EXPECT_EQ(cache->prefetching(), 0u);
  EXPECT_TRUE(screens->halls.empty());
  RQ_ZJHModel::getInstance()->outsideLoginOk = true;
  harness.run(0.6);
  EXPECT_GT(cache->prefetching(), 0u) << "started once the kit answered";
  channel->outsideLogin = outside;
}

// A login step that comes after the cache has let go of those decodings, not asked for in time, starts them again,
// each claimed once.
TEST_F(FirstScene, TheHallsPicturesLetGoBeforeALateLoginStartAgain) {
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  cache->removeAllTextures();
  lobby::prefetchHall(false);
  const std::size_t all = cache->prefetching();
  lobby::takeHallPreparation(false).drop();
  ASSERT_EQ(cache->prefetching(), 0u);

  ASSERT_FALSE(lobby::prefetchSomeOfHall(false)) << "the first sheets";
  ASSERT_GT(cache->prefetching(), 0u);
  cache->setPrefetchLimits(32u << 20, std::chrono::milliseconds(0));
  cache->prefetch({});
  EXPECT_EQ(cache->prefetching(), 0u) << "let go";
  cache->setPrefetchLimits(32u << 20, std::chrono::seconds(10));
  lobby::prefetchHall(false);
  EXPECT_EQ(cache->prefetching(), all) << "started again with the rest";
  lobby::takeHallPreparation(false).drop();
  EXPECT_EQ(cache->prefetching(), 0u) << "given up with the hall";
  engine::LayoutReader::dropReadAhead();
}

TEST_F(FirstScene, ADeadFirstHostIsPassedOverWithoutAWord) {
  cacheHosts({deadHost(), harness.apiHost()});
  launch();
  ASSERT_TRUE(reachesHall());
  EXPECT_TRUE(serverAccount());
  EXPECT_EQ(alertText(), "");
  EXPECT_EQ(RQ_NetWorkDataManager::getInstance()->failedHosts.size(), 1u);
}

TEST_F(FirstScene, ARefusedPasswordForgetsTheAccountAndRegistersAGuestInstead) {
  ASSERT_TRUE(core::saveAccount("somebody", "not-his-password"));
  launch();
  ASSERT_TRUE(reachesHall());
  auto account = serverAccount();
  ASSERT_TRUE(account);
  EXPECT_TRUE(account->guest);
  EXPECT_EQ(savedName(), account->user);
}

// The session that the login opened dies before the rank list asks with it, as when the account logs in
// elsewhere: the reply handling's own alert stays, and its confirm logs in again.
TEST_F(FirstScene, AnExpiredSessionInTheChainKeepsItsAlertAndLogsInAgain) {
  practice::Account made;
  made.name = "老周";
  made.money = 50'000;
  const practice::Account known = harness.server()->accounts().create(made, "secret-pass");
  ASSERT_TRUE(core::saveAccount(known.user, "secret-pass"));
  bool ended = false;
  harness.quiet().watch([&] {
    auto& sessions = harness.server()->sessions();
    const practice::Time now(engine::Clock::epochMillis());
    if (!ended && sessions.keyOf(known.uid, now)) {
      sessions.open(known.uid, now);
      ended = true;
    }
    return std::string();
  });
  launch();
  player.until("登录已失效，请重新登录");
  player.run(0.5);
  EXPECT_EQ(alertText(), "登录已失效，请重新登录") << "the time-out alert must not take its place";
  EXPECT_EQ(firstScene()->operation(), login::kOpRetryAlert);
  answerAlert("assure");
  ASSERT_TRUE(reachesHall());
  EXPECT_EQ(screens->firstScenes, 2);
  EXPECT_EQ(RQ_ZJHModel::getInstance()->uid, known.uid);
}

// The hall's first replies come while it is being prepared: what they show waits for the hall rather than going
// with the first scene, and an expired session's alert, the one guard against stacking, is up on the hall.
TEST_F(FirstScene, AnAlertAndAToastOfRepliesWhileTheHallIsPreparedShowOnTheHall) {
  cacheHosts({scriptedHost()});
  script("LoginProxy", loginReply());
  script("NnConfig", R"({"ret": 906, "desc": "会话过期了"})");
  script("GoodsList", R"({"ret": 900, "desc": "商城稍后开放"})");
  launch();
  ASSERT_TRUE(reachesHall());
  player.run(0.2);
  EXPECT_EQ(alertText(), "会话过期了");
  EXPECT_TRUE(shows("商城稍后开放"));
  EXPECT_TRUE(RQ_ZJHModel::getInstance()->reloginAlertUp);
  answerAlert("assure");
  EXPECT_FALSE(RQ_ZJHModel::getInstance()->reloginAlertUp);
  EXPECT_EQ(screens->firstScenes, 2) << "the answer logs in again";
}

// A hall prepared is for the kind it was prepared for, and given up, as a re-login gives it up, it leaves no tree read
// ahead for the next login's hall to take as its own.
TEST_F(FirstScene, AHallPreparationIsForItsKindAndGivenUpLeavesNothingReadAhead) {
  launch();
  ASSERT_TRUE(reachesHall());
  lobby::prefetchHall(true);
  EXPECT_TRUE(lobby::takeHallPreparation(false).done()) << "prepared for the other hall";
  EXPECT_TRUE(lobby::takeHallPreparation(true).done()) << "handed out once";
  lobby::prefetchHall(false);
  engine::Preparation preparation = lobby::takeHallPreparation(false);
  EXPECT_FALSE(preparation.done());
  preparation.finish();
  preparation.drop();
  EXPECT_FALSE(engine::LayoutReader::readAhead(lobby::kNormalHall.layout, {})) << "read afresh, a widget a call";
  engine::LayoutReader::dropReadAhead();
}

TEST_F(FirstScene, WithNoServerTheLastHostGoneOffersTheNewestListOrTheWayOut) {
  const std::string dead = deadHost();
  cacheHosts({dead});
  launch();
  RQ_NetWorkDataManager::getInstance()->bootstrapHosts = {dead};
  player.until(kNoHostLeft);
  EXPECT_EQ(alertText(), kNoHostLeft);
  answerAlert("assure");
  player.until(kNoHostLeft);
  answerAlert("close");
  EXPECT_TRUE(ended());
  EXPECT_TRUE(screens->halls.empty());
}

TEST_F(FirstScene, WithNoServerAndNoHostListItWaitsForOne) {
  launch();
  RQ_NetWorkDataManager::getInstance()->bootstrapHosts = {deadHost()};
  player.run(5);
  EXPECT_EQ(firstScene()->operation(), login::kOpHosts);
  EXPECT_EQ(alertText(), "");
  EXPECT_TRUE(screens->halls.empty());
  RQ_NetWorkDataManager::getInstance()->bootstrapHosts = {harness.apiHost()};
  EXPECT_TRUE(reachesHall()) << "the login starts once a list is in";
}

TEST_F(FirstScene, AFailedStepIsOfferedAgain) {
  cacheHosts({scriptedHost()});
  script("LoginProxy", loginReply());
  script("RankList", R"({"ret": 1, "desc": "排行榜暂不可用"})");
  launch();
  player.until(kTimedOut);
  script("RankList", R"({"ret": 0, "desc": "", "data": {}})");
  answerAlert("assure");
  EXPECT_TRUE(reachesHall());
}

/// A fatal reply, from the login or from a later step: its text, and whatever the answer, the end.
struct Fatal {
  const char* action;
  int ret;
};

class FatalReply : public FirstScene, public testing::WithParamInterface<Fatal> {};

TEST_P(FatalReply, ShowsTheServersTextAndEndsTheGame) {
  cacheHosts({scriptedHost()});
  if (std::string(GetParam().action) != "LoginProxy") script("LoginProxy", loginReply());
  script(GetParam().action, R"({"ret": )" + std::to_string(GetParam().ret) + R"(, "desc": "停服维护中"})");
  launch();
  player.until("停服维护中");
  player.run(0.5);
  EXPECT_EQ(alertText(), "停服维护中");
  answerAlert("close");
  EXPECT_TRUE(ended());
  EXPECT_TRUE(screens->halls.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, FatalReply,
                         testing::Values(Fatal{"LoginProxy", 901}, Fatal{"LoginProxy", 805}, Fatal{"RankList", 902},
                                         Fatal{"RankList", 903}),
                         [](const auto& info) {
                           return std::string(info.param.action) + std::to_string(info.param.ret);
                         });

// The wheel that the hall opens after the login shows the prizes' names, outlined texts, drawn ahead of it on the
// widgets read ahead for it: the hall's frames before it opens set them, and its first frame does not draw them.
TEST_F(FirstScene, TheWheelsPrizeNamesAreDrawnAheadOfItOnItsOwnWidgets) {
  if (!kFramesReadTheWheelAhead) GTEST_SKIP() << "the wheel reads its own layout in this build";
  launch();
  ASSERT_TRUE(reachesHall());
  const CCHttpPacket* login = CCHttpAgent::getInstance()->packetOf(requests::kLoginProxy.code);
  ASSERT_NE(login, nullptr);
  const engine::JsonView prizes = engine::JsonView(login->respValue)["data"]["login_rewards"];
  ASSERT_EQ(prizes.size(), static_cast<std::size_t>(RQ_LoginBonus::kPrizeCount));
  ASSERT_TRUE(
      harness.runUntil([] { return engine::LayoutReader::treeReadAhead(RQ_LoginBonus::kLayout) != nullptr; }, 1))
      << "read ahead for the wheel";
  engine::Widget* wheel = engine::LayoutReader::treeReadAhead(RQ_LoginBonus::kLayout);
  std::vector<engine::Text*> titles;
  for (int i = 0; i < RQ_LoginBonus::kPrizeCount; ++i) {
    auto* title = engine::seekWidgetByName<engine::Text>(wheel, "title_" + std::to_string(i + 1));
    ASSERT_NE(title, nullptr) << i;
    // The layout's own texts are the practice server's names: what the hall sets ahead must show against another.
    title->setString("?");
    titles.push_back(title);
  }
  const auto named = [&] {
    for (int i = 0; i < RQ_LoginBonus::kPrizeCount; ++i) {
      if (titles[i]->getString() != prizes[i]["reward_name"].asString()) return false;
    }
    return true;
  };
  bool namedBeforeItOpened = false;
  for (int frame = 0; frame < 30 && engine::LayoutReader::treeReadAhead(RQ_LoginBonus::kLayout); ++frame) {
    namedBeforeItOpened = named();
    harness.step();
  }
  ASSERT_EQ(engine::LayoutReader::treeReadAhead(RQ_LoginBonus::kLayout), nullptr) << "the wheel opened";
  EXPECT_TRUE(namedBeforeItOpened);
  EXPECT_TRUE(shows(prizes[0]["reward_name"].asString()));
  EXPECT_EQ(engine::seekWidgetByName<engine::Text>(player.scene(), "title_1"), titles[0]) << "the same widget";
}

// Given the time, what the hall's frames run for the wheel draws its texts; what a frame's budget leaves waits for it.
TEST_F(FirstScene, TheWheelsDrawingAheadLeavesNoTextToItsFirstFrame) {
  if (!kFramesReadTheWheelAhead) GTEST_SKIP() << "the wheel reads its own layout in this build";
  launch();
  ASSERT_TRUE(reachesHall());
  ASSERT_TRUE(
      harness.runUntil([] { return engine::LayoutReader::treeReadAhead(RQ_LoginBonus::kLayout) != nullptr; }, 1));
  engine::Widget* wheel = engine::LayoutReader::treeReadAhead(RQ_LoginBonus::kLayout);
  auto* title = engine::seekWidgetByName<engine::Text>(wheel, "title_1");
  ASSERT_NE(title, nullptr);
  title->setString("?");
  ASSERT_TRUE(title->getLabel()->waitsToBeDrawn());
  engine::Preparation drawing = RQ_LoginBonus::drawAhead();
  EXPECT_TRUE(drawing.runSlice(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
  EXPECT_FALSE(title->getLabel()->waitsToBeDrawn());
}

}  // namespace
}  // namespace test
