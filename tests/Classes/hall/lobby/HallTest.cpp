/*
 * Drives the running lobby as a player would: a test opens a screen by name, sets gold or model
 * fields, taps widgets by path, lets frames pass and compares what shows. Table loads, charge
 * offers and alerts are caught in the lists of HallScreens, so the hall stays on screen after an
 * entry and can be tapped again. Those lists grow through a whole test, so later checks count
 * earlier entries unless the list is cleared. Many effects of a model change or a tap appear only
 * some frames later, which is why runs and timed waits stand between a step and its check.
 */
#include <cstdint>
#include <set>
#include <string>

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/bridge/JavaClasses.h"
#include "engine/base/Missing.h"
#include "engine/director/Director.h"
#include "engine/jni/FakeJavaBridge.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/account/UserScene.h"
#include "hall/lobby/HallLink.h"
#include "hall/lobby/HallWindows.h"
#include "hall/settings/SetScene.h"
#include "services/wheel/RQ_LoginBonus.h"
#include "tests/Classes/hall/lobby/HallFixture.h"
#include "tests/support/Nodes.h"
#include "tests/support/Registry.h"

namespace test {
namespace {

using Table = std::pair<int, int>;  // room type, venue

class Hall : public HallFixture {
 protected:
  /// Whether a window of that class stands on the running scene.
  template <class Window>
  bool onScene() const {
    // Looks at the scene's direct children only; a window nested deeper is not found. Subclasses
    // of the window count too.
    for (engine::Node* child : player.scene()->getChildren()) {
      if (dynamic_cast<Window*>(child)) return true;
    }
    return false;
  }
  /// The text of the named label on the running scene.
  std::string textOf(const char* path) const { return harness::textOf(harness::findVisible(player.scene(), path)); }
};

TEST_F(Hall, EachHallAndGamePageOpensWithEverythingItAsksFor) {
  for (const char* name : {"hall", "hall-guide", "zjh-page", "niuniu-page", "crazy-niuniu-page", "review-hall"}) {
    // Cleared for each screen, so that a gap is blamed on the screen that caused it.
    engine::Missing::clear();
    player.open(name).run(1);
    const harness::ScreenEntry* entry = harness::findScreen(name);
    EXPECT_TRUE(entry->showing(player.scene())) << name;
    EXPECT_EQ(player.stats().missing, std::vector<std::string>{}) << name;
  }
}

TEST_F(Hall, ShowsThePlayerAndFollowsHisGold) {
  player.open("hall");
  EXPECT_EQ(textOf("main_page/userName"), model()->name);
  // Gold is shown in units of 万, ten thousand: 100,000 reads as 10万, and 12,345 as 1.23万 with two
  // decimals.
  EXPECT_EQ(textOf("main_page/gold_bg/gold_num"), "10万");
  setGold(12'345);
  // The label follows the model on a later refresh, not at the moment the gold changes, so the
  // test lets a little over a second pass.
  player.run(1.1);
  EXPECT_EQ(textOf("main_page/gold_bg/gold_num"), "1.23万");
  player.until("游客" + std::to_string(*harness::LibraryView::uid()));
}

TEST_F(Hall, AVipLevelOfAnySizeRefreshesThePage) {
  // The progress of the least int overflowed when it was multiplied (a fault that UBSan reports).
  player.open("hall");
  // Both ends of the range are tried, each with its own wait, so that a refresh meets the first
  // value before the second replaces it.
  model()->vlevel = INT32_MIN;
  player.run(1.1);
  model()->vlevel = INT32_MAX;
  player.run(1.1);
  EXPECT_TRUE(harness::findScreen("hall")->showing(player.scene()));
}

// Both rows enter with room type 0, so only the mode tells them apart: the upper tile sets 0, the
// lower one 1. The last table is compared because the list still holds the one before.
TEST_F(Hall, ZjhTilesEnterTheirVenueAndTheLowerRowPlaysMustBlind) {
  player.open("zjh-page");
  struct Row {
    const char* tile;
    int mode;
    Table table;
  } rows[] = {{"roomsPage/xiaozi_room", 0, {0, 6}}, {"roomsPage/pingming_room_1", 1, {0, 5}}};
  for (const Row& row : rows) {
    player.tap(row.tile);
    EXPECT_EQ(model()->zjhMode, row.mode) << row.tile;
    EXPECT_EQ(screens->tables.back(), row.table) << row.tile;
  }
}

TEST_F(Hall, TooLittleGoldOffersTheVenuesChargeThenTheShortMoneyAlert) {
  player.open("niuniu-page");
  setGold(100'000);
  player.tap("roomsPage/tuhao_room");  // NiuNiu venue 4 wants 600,000
  EXPECT_TRUE(screens->tables.empty());
  // HallScreens answers false to the offer, meaning that nothing was shown, and the hall then goes
  // on to the alert. An answer of true would not exercise that second step.
  EXPECT_EQ(screens->charges, std::vector<int>{12});
  // Stops the test here if there is no alert, since the next line indexes the list.
  ASSERT_EQ(screens->alerts.size(), 1u);
  EXPECT_NE(screens->alerts[0].find("600000"), std::string::npos);
}

TEST_F(Hall, QuickStartTakesTheRichestVenueThePlayerCanAfford) {
  player.open("niuniu-page");
  setGold(100'000);
  player.tap("mode_page/fastbegin_btn");
  EXPECT_EQ(screens->tables, (std::vector<Table>{{10, 2}}));  // 30,000 is the highest minimum within 100,000
  // 2,000 is too little for a venue here, so the same button offers a charge instead of loading a
  // table.
  setGold(2'000);
  player.tap("mode_page/fastbegin_btn");
  EXPECT_EQ(screens->charges, std::vector<int>{10});
}

TEST_F(Hall, AClosedVenueSaysSoAndOneWithoutARecordDoesNothing) {
  player.open("zjh-page");
  // The record stays but is marked closed, which gives a toast. Erasing venue 7 below leaves its
  // tile on the page with nothing behind it, and that tap must end silently.
  model()->venues.at(6)->status = kVenueClosed;
  player.tap("roomsPage/xiaozi_room");
  EXPECT_TRUE(toasts("小资场目前暂不开放，敬请期特"));
  model()->venues.erase(7);
  // The half second gives a late table load or offer time to appear before the lists are checked
  // as empty.
  player.tap("roomsPage/laoban_room").run(0.5);
  EXPECT_TRUE(screens->tables.empty());
  EXPECT_TRUE(screens->charges.empty());
}

// 30,000 is refused under the 50,000 limit and 60,000 enters, which sets hundredEntry. With that
// flag set, 30,000 gets in as well, so the second table proves that the limit is no longer asked
// for.
TEST_F(Hall, TheHundredPlayerBullWantsItsBetLimitUntilTheFirstEntry) {
  player.open("hall");
  setGold(30'000);
  player.tap("rooms/brzjh_room_btn");
  EXPECT_TRUE(toasts("金币高于50000,才能进入百人场下注~"));
  EXPECT_TRUE(screens->tables.empty());
  setGold(60'000);
  player.tap("rooms/brzjh_room_btn");
  EXPECT_EQ(screens->tables, (std::vector<Table>{{1, 60}}));
  EXPECT_TRUE(model()->hundredEntry);
  setGold(30'000);
  player.tap("rooms/brzjh_room_btn");
  EXPECT_EQ(screens->tables.size(), 2u);
}

TEST_F(Hall, ADeepLinkActsOnceInItsOrderAndIsDroppedInsideARoom) {
  player.open("hall");
  setGold(100'000);
  model()->deepLink["data"] = R"({"nnc":1,"rbc":1,"inviteRoomId":"100023"})";
  player.run(0.1);
  // The order is fixed and not that of the text, where "nnc" stands before "rbc". The middle entry
  // is the quick start, which takes venue 2 for 100,000 gold.
  EXPECT_EQ(screens->tables, (std::vector<Table>{{5, 61}, {10, 2}, {4, 10}}));
  EXPECT_EQ(model()->inviteRoomId, 100023);
  EXPECT_TRUE(model()->inRedBlackVenue);

  player.open("review-hall");
  // Being in a room turns the link away with a toast. Its data is removed all the same, so it
  // cannot act later, and the count of tables stays at the three from above.
  model()->inRoom = true;
  model()->deepLink["data"] = R"({"zjhc":1})";
  EXPECT_TRUE(toasts("您还在游戏中，请退出房间后再试！"));
  EXPECT_FALSE(model()->deepLink.isMember("data"));
  EXPECT_EQ(screens->tables.size(), 3u);
}

// The activity pages' quick starts reach the review hall as well as the normal one.
TEST_F(Hall, AnActivityQuickStartRunsInEitherHall) {
  for (const char* name : {"hall", "review-hall"}) {
    player.open(name);
    setGold(100'000);
    // The list outlives the change of hall, so without this the second hall would show two tables.
    screens->tables.clear();
    core::screens().quickStartInHall(4);
    EXPECT_EQ(screens->tables, (std::vector<Table>{{10, 2}})) << name;
  }
}

TEST_F(Hall, TheReviewHallShowsTheNiuNiuVenuesAndEntersThemAsNiuNiu) {
  player.open("review-hall");
  // This tile stands for NiuNiu venue 2, whose minimum of 30,000 reads as 3万; the tap below enters
  // that same venue with room type 10.
  EXPECT_EQ(textOf("mode_page/xiaozi_room/ruchang_label"), "入场资格:3万");
  EXPECT_EQ(textOf("mode_page/xiaozi_room/dizhu_label"), "底注:1000");
  setGold(100'000);
  player.tap("mode_page/xiaozi_room");
  EXPECT_EQ(screens->tables, (std::vector<Table>{{10, 2}}));
  // Its back key only forgets a page index; the next one asks whether to quit.
  model()->hallPage = 1;
  player.back();
  EXPECT_EQ(model()->hallPage, 0);
  EXPECT_FALSE(kit::findOnScene<RQ_CommAlert>(RQ_CommAlert::kTag));
  player.back().until("再次登陆游戏即可领取每日登陆奖励，是否退出游戏？");  // a guest registered by this login
}

TEST_F(Hall, TheBackKeyLeavesARoomPageThenAsksBeforeQuitting) {
  // The first back key only leaves the room page. The wait lets the hall return before the check
  // that no alert has come up.
  player.open("zjh-page").back().run(1.5);
  EXPECT_EQ(harness::findScreen("hall")->showing(player.scene()), true);
  EXPECT_FALSE(kit::findOnScene<RQ_CommAlert>(RQ_CommAlert::kTag));
  // A newly registered guest would be held back by the login reward text. With the flag at 0 the
  // plain question is asked instead.
  model()->registerFlag = 0;
  player.back().until("真的要退出游戏吗?").run(0.5).tap("smallBg/assure").run(0.5);
  EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
}

TEST_F(Hall, TheHeadAndTheSettingsButtonOpenThePlayersOwnWindows) {
  player.open("hall").tap(62, 664).run(0.5);  // the head, under the rows' heads of the same name
  EXPECT_TRUE(onScene<UserScene>());
  EXPECT_EQ(model()->userCentreTab, UserScene::kProfileTab);
  // The back key closes the player's window first; the later check that it is gone also shows that
  // the two windows do not stand together.
  player.back().run(0.5).tap("footer/setting_btn").run(0.5);
  EXPECT_FALSE(onScene<UserScene>());
  EXPECT_TRUE(onScene<SetScene>());
}

// The practice hall's regulars and the guest make eleven entries.
TEST_F(Hall, TheRankStripShowsFiveRowsAtOnceAndTheNextFiveLater) {
  player.open("hall");
  // Looks the list up afresh on each call and counts a missing list as 0 rows.
  auto rows = [&] {
    auto* list = engine::seekWidgetByName<engine::ListView>(player.scene(), "listview");
    return list ? list->getItems().size() : 0u;
  };
  EXPECT_EQ(rows(), 5u);
  engine::Widget* wide = engine::seekWidgetByName(player.scene(), "rankView");
  EXPECT_EQ(engine::seekWidgetByName<engine::Text>(wide, "userName")->getString(), "清风");
  // With eleven entries, the second batch brings the strip to 10 rows, not to all of them.
  player.run(3);
  EXPECT_EQ(rows(), 10u);
  // The medals of the early and the late rows come from one sheet: the frame names are on two.
  std::set<engine::Texture*> sheets;
  // Rows that share the "other" medal must also share its frame size. One texture alone would not
  // prove that they show the same picture.
  std::set<std::pair<float, float>> otherSizes;
  auto* list = engine::seekWidgetByName<engine::ListView>(wide, "listview");
  for (engine::Widget* row : list->getItems()) {
    auto* medal = engine::seekWidgetByName<engine::ImageView>(row, "rankIcon");
    // A row without a medal gives null here and fails the assertion below, instead of crashing on
    // the next use.
    auto* picture = medal ? dynamic_cast<engine::Sprite*>(medal->getPictureRenderer()) : nullptr;
    ASSERT_NE(picture, nullptr);
    sheets.insert(picture->getTexture());
    if (medal->getTextureFile() == "nn_caifubang_rank_other.png") {
      const engine::Rect rect = picture->getTextureRect();
      otherSizes.insert({rect.size.width, rect.size.height});
    }
  }
  EXPECT_EQ(sheets.size(), 1u);
  EXPECT_EQ(otherSizes.size(), 1u);
}

TEST_F(Hall, TheRankStripOpensWideAndFoldsWhenAGamePageOpens) {
  player.open("hall");
  // The name is in the wide strip all along, so the test asks whether it shows, not whether it
  // exists.
  EXPECT_FALSE(harness::shows(player.scene(), "清风"));  // the narrow strip shows faces only
  // The wait gives the strip time to open before its state and the names are checked.
  player.tap("rankView_1/right_btn").run(0.6);
  EXPECT_TRUE(hall()->rankStripOpen());
  EXPECT_TRUE(harness::shows(player.scene(), "清风"));
  player.tap("rooms/zjh_room_btn").run(1.5);
  EXPECT_FALSE(hall()->rankStripOpen());
  EXPECT_TRUE(harness::findScreen("zjh-page")->showing(player.scene()));
}

// The wheel that a hall opens takes its layout as far as it was read ahead; nothing reads it again after.
TEST_F(Hall, TheLoginWheelOfAHallLeavesNoLayoutReadAheadBehind) {
  player.open("hall");
  // These fields have to be set before the hall is opened again below, as it is that new hall
  // which brings up the wheel.
  model()->loginDays = 1;
  model()->loginRewardGot = 0;
  model()->startupPopups = 1;
  core::screens().openHall(core::HallKind::Normal);
  ASSERT_TRUE(harness.runUntil([&] { return harness::childOf<RQ_LoginBonus>(player.scene()) != nullptr; }, 3));
  player.run(1);
  // False means that the layout is not fully read after this one call, so no finished copy was
  // left over from the wheel.
  EXPECT_FALSE(engine::LayoutReader::readAhead(RQ_LoginBonus::kLayout, {})) << "read afresh, a widget a call";
  // The call above has itself begun a new read; dropping it keeps it from reaching a later test.
  engine::LayoutReader::dropReadAhead();
}

TEST_F(Hall, ACheatToolOnTheDeviceStopsThePlayOnce) {
  player.open("hall");  // the practice server's configuration lists no cheat tools
  model()->unsafePackages = {"com.example.clicker", "com.example.tool"};
  // The scripted answer of 1 makes the device report the app as installed.
  harness.java().script(kMiscHelper, "checkHasInstallApp", 1);
  // The hall opened first had no names to look for, so a new one is opened once the list and the
  // answer are in place.
  core::screens().openHall(core::HallKind::Normal);
  player.until("检测到您手机安装了按键精灵等非法软件，请卸载后在继续游戏！");
  EXPECT_TRUE(model()->reloginAlertUp);
  player.run(1);
  EXPECT_EQ(lobby::hallLink().slotStatus(lobby::Request::ReportTroublePlayer), 3);
  EXPECT_EQ(harness.java().callsOf("checkHasInstallApp").size(), 1u);  // the first name answered
}

}  // namespace
}  // namespace test
