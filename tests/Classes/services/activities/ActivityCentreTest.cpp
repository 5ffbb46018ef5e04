/*
 * Checks which activity tab opens and which web page comes with it. The first test calls the tab
 * rules with plain lists; the others put a centre on a scene, with the activity list already
 * parsed in its reply slot and a fake Java bridge recording what is asked of the host. The list
 * has to be in the slot before the centre is created, and about 0.3 seconds must run before the
 * tabs and their page can be judged.
 */
#include <gtest/gtest.h>

#include "core/model/RQ_ZJHModel.h"
#include "engine/jni/FakeJavaBridge.h"
#include "engine/ui/ListView.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "services/activities/ActivityTabs.h"
#include "services/activities/RQ_ActScene.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace test {
namespace {

// Builds the list from pairs of id and selected mark, in the order given, so a pair's position is
// the tab index the tests expect.
Json::Value activities(std::initializer_list<std::pair<int, int>> idAndSelected) {
  Json::Value list(Json::arrayValue);
  for (auto [id, selected] : idAndSelected) {
    Json::Value entry(Json::objectValue);
    entry["id"] = id;
    entry["title"] = "活动" + std::to_string(id);
    entry["selected"] = selected;
    list.append(entry);
  }
  return list;
}

// A mark beats the tab passed in, and the last of several marks wins: with ids 1 and 3 marked,
// index 2 comes back although 0 was asked for. A repeated id also resolves to its last place, so
// 4, 5, 4 gives 2, and an absent id gives -1.
TEST(ActivityTabs, TheLastMarkedOrTheLastWithTheIdOpens) {
  EXPECT_EQ(activities::selectedTab(activities({{1, 0}, {2, 0}}), 0), 0);
  EXPECT_EQ(activities::selectedTab(activities({{1, 0}, {2, 0}}), 1), 1) << "the tab asked for stays";
  EXPECT_EQ(activities::selectedTab(activities({{1, 1}, {2, 0}, {3, 1}}), 0), 2);
  EXPECT_EQ(activities::tabOfActivity(activities({{4, 0}, {5, 0}, {4, 0}}), 4), 2);
  EXPECT_EQ(activities::tabOfActivity(activities({{4, 0}}), 9), -1);
}

/// The centre over the activity list in its slot; the pages it asks the host for are counted by their id.
struct ActivityCentre : KitFixture {
  ActivityCentre() {
    auto bridge = std::make_unique<engine::FakeJavaBridge>();
    // The raw pointer is taken before the bridge is moved into install, since the unique_ptr is
    // empty afterwards. It is for reading the recorded calls and owns nothing.
    java = bridge.get();
    previous = engine::JavaBridge::install(std::move(bridge));
    list(activities({{1, 0}, {2, 0}, {0, 0}}));
  }
  // Puts back the bridge that was installed before, so the fake does not leak into later tests.
  ~ActivityCentre() override { engine::JavaBridge::install(std::move(previous)); }
  /// The pages shown so far: the act_id of each.
  std::vector<std::string> pages() const {
    std::vector<std::string> ids;
    for (const engine::JavaCall& call : java->callsOf("showWebUrlBySize")) {
      const auto* url = std::get_if<std::string>(&call.args[0]);
      const std::string text = url ? *url : std::string();
      // The marker is the URL-encoded form of act_id, a quote and a colon, 12 characters long,
      // hence the step of 12. One character is read after it, so ids in these tests must stay
      // single digits: 12 would read as 1.
      const size_t at = text.find("act_id%22%3A");
      ids.push_back(at == std::string::npos ? "?" : text.substr(at + 12, 1));
    }
    return ids;
  }
  engine::FakeJavaBridge* java = nullptr;
  std::unique_ptr<engine::JavaBridge> previous;
  // Fills the reply slot as if the request had been answered and parsed. A second call replaces
  // the entries, which is how a test swaps the default list of ids 1, 2 and 0.
  static void list(Json::Value entries) {
    CCHttpPacket& slot = *CCHttpAgent::getInstance()->packetOf(requests::kActList.code);
    slot.status = CCHttpPacket::kParsed;
    slot.respValue["ret"] = 0;
    slot.respValue["data"]["status"] = 1;
    slot.respValue["data"]["list"] = std::move(entries);
  }
};

TEST_F(ActivityCentre, OpenedOnAnActivityItsTabStaysWhenNoneIsMarked) {
  RQ_ActScene* centre = RQ_ActScene::create();
  // Asked for before the centre joins the scene: id 2 stands at index 1, and that choice has to
  // survive the building of the tabs.
  centre->enterTabByActId(2);
  scene().addChild(centre, RQ_ActScene::kZOrder);
  EXPECT_EQ(centre->currentTab(), 1);
  seconds(0.3f);
  EXPECT_EQ(centre->currentTab(), 1);
  EXPECT_TRUE(RQ_ZJHModel::getInstance()->activityPageOpen);
  centre->keyBackClicked();
  EXPECT_FALSE(RQ_ZJHModel::getInstance()->activityPageOpen);
}

TEST_F(ActivityCentre, AMarkedTabWinsOnceTheTabsAreBuilt) {
  list(activities({{1, 0}, {2, 0}, {3, 1}}));
  RQ_ActScene* centre = RQ_ActScene::create();
  centre->enterTabByActId(2);
  scene().addChild(centre, RQ_ActScene::kZOrder);
  seconds(0.3f);
  // Id 2 had asked for index 1, but id 3 carries the mark, so index 2 wins.
  EXPECT_EQ(centre->currentTab(), 2);
  centre->enterTabByActId(9);
  EXPECT_EQ(centre->currentTab(), 2) << "an id not in the list changes nothing";
}

TEST_F(ActivityCentre, EachNewTabReplacesThePageTheCurrentOneAndIdZeroShowNone) {
  RQ_ActScene* centre = RQ_ActScene::create();
  scene().addChild(centre, RQ_ActScene::kZOrder);
  seconds(0.3f);
  EXPECT_EQ(pages(), std::vector<std::string>{"1"});
  // Opening may already have removed pages, so the later counts are compared with this one and not
  // with zero.
  const size_t removals = java->callsOf("removeWebPage").size();
  centre->enterTab(1);
  EXPECT_EQ(pages(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(java->callsOf("removeWebPage").size(), removals + 1);
  auto* tabs = engine::seekWidgetByName<engine::ListView>(centre->root(), "listview");
  centre->touchTabEvent(tabs->getItems()[1]);
  EXPECT_EQ(pages().size(), 2u) << "the current tab keeps its page";
  // Index 2 holds id 0: the page of id 2 is taken away, which is the second removal, and nothing
  // is put in its place.
  centre->enterTab(2);
  EXPECT_EQ(pages().size(), 2u) << "an activity without a page shows none";
  EXPECT_EQ(java->callsOf("removeWebPage").size(), removals + 2);
}

}  // namespace
}  // namespace test
