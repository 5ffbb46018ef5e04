/*
 * Drives the in-room menu in a kit scene: the tests open a menu, touch it or press the back key,
 * then check which codes reach a listener and when the menu is gone. The fixture puts the listener
 * in the scene and resets the shared RQ_ZJHModel, which outlives a single test. The lock of the
 * switch button is checked on a menu from startRoomBack; the other tests open theirs from rules
 * and connect the listener to it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/model/RQ_ZJHModel.h"
#include "rooms/common/RoomMenu.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"
#include "tests/support/Nodes.h"

namespace {

/// Hears the codes a menu reports.
struct Listener : engine::Node {
  static Listener* create() { return engine::createWith<Listener>(); }
  bool init() { return true; }
  void heard(int code) { codes.push_back(code); }
  std::vector<int> codes;
};

struct RoomMenuFixture : test::KitFixture {
  Listener* listener = nullptr;
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();

  RoomMenuFixture() {
    listener = Listener::create();
    scene().addChild(listener);
    m->venueId = 5;
    m->vlevel = 0;
    m->zjhRoundActive = m->pplRoundActive = false;
  }
  // The round flags live in the singleton model, so a flag left set here would lock the switch
  // button in a later test.
  ~RoomMenuFixture() override { m->zjhRoundActive = m->pplRoundActive = false; }
  rooms::RoomMenu* open(rooms::MenuRules rules) {
    rooms::RoomMenu* menu = rooms::RoomMenu::start(std::move(rules));
    if (menu) menu->setSelector(listener, &Listener::heard);
    return menu;
  }
  // Finds the panel first and the button inside it, so a button of the same name in another panel
  // is not picked up.
  engine::Widget* button(rooms::RoomMenu* menu, const char* panel, const char* name) {
    return engine::seekWidgetByName(engine::seekWidgetByName(menu, panel), name);
  }
  void press(engine::Widget* w) {
    const engine::Rect box = harness::worldBox(w);
    tap(box.midX(), box.midY());
    frames(1);
  }
};

using RoomMenu = RoomMenuFixture;

// Venue 10 locks the switch below VIP 10, and a running hand locks it at any level. The two hand
// rows use venue 5 with VIP 10, so the hand flag alone can be the cause.
TEST_F(RoomMenu, TheZjhSwitchIsLockedInAFriendRoomBelowVipTenAndInAnyHand) {
  struct Row {
    const char* what;
    int venue, vip;
    bool zjhHand, pplHand, locked;
  };
  const Row rows[] = {
      {"lowest venue", 5, 0, false, false, false},
      {"friend room, VIP 9", 10, 9, false, false, true},
      {"friend room, VIP 10", 10, 10, false, false, false},
      {"ZJH hand", 5, 10, true, false, true},
      {"PPL hand", 5, 10, false, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    freshScene();
    // The row's state goes into the model before the menu starts, so the button is built from it.
    m->venueId = row.venue;
    m->vlevel = row.vip;
    m->zjhRoundActive = row.zjhHand;
    m->pplRoundActive = row.pplHand;
    rooms::RoomMenu* menu = RQ_ZJhRoomBack::startRoomBack(50, 0);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(button(menu, "zjh_bgview", "menu_switch")->isTouchEnabled(), !row.locked);
  }
}

TEST_F(RoomMenu, AButtonReportsItsCodeAndTheMenuGoesAtOnce) {
  struct Row {
    const char* name;
    int backType, code;
  };
  // The back button's code depends on the back type: 25 for type 0 and 22 for type 1.
  const Row rows[] = {{"menu_back", 0, 25}, {"menu_back", 1, 22}, {"menu_set", 0, 34}, {"menu_switch", 0, 26}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    listener->codes.clear();
    rooms::RoomMenu* menu = open(rooms::zjhMenuRules());
    EXPECT_EQ(open(rooms::zjhMenuRules()), menu) << "one menu at a time";
    menu->setBackType(row.backType);
    // Lets the panel come to rest, so the tap lands where the button finally stands.
    seconds(0.4f);
    press(button(menu, "zjh_bgview", row.name));
    EXPECT_EQ(listener->codes, std::vector<int>{row.code});
    EXPECT_EQ(rooms::RoomMenu::find(), nullptr);
  }
}

TEST_F(RoomMenu, TheBackKeyWaitsForTheSlideAndASlidingMenuGoesAfterItsSlideUp) {
  rooms::MenuRules sliding{
      .panel = "nn_bgview", .rise = 243, .slidesUp = true, .buttons = {{.name = "menu_back", .code = 26}}};
  rooms::RoomMenu* menu = open(sliding);
  ASSERT_NE(menu, nullptr);
  // Taken before a frame has run, so this is the panel's raised starting place; the panel must
  // come to rest 243 lower.
  const engine::Vec2 raised = engine::seekWidgetByName(menu, "nn_bgview")->getPosition();
  seconds(0.1f);
  back();
  frames(1);
  seconds(0.3f);
  EXPECT_NE(rooms::RoomMenu::find(), nullptr) << "the back key does nothing while the panel slides in";
  EXPECT_EQ(engine::seekWidgetByName(menu, "nn_bgview")->getPositionY(), raised.y - 243);
  back();
  seconds(0.2f);
  EXPECT_NE(rooms::RoomMenu::find(), nullptr) << "it slides up first";
  // A back key during the slide up must neither restart nor stop it: 0.35 s after the closing key
  // the menu is gone. No code is reported, although the menu has a back button with code 26.
  back();
  seconds(0.15f);
  EXPECT_EQ(rooms::RoomMenu::find(), nullptr);
  EXPECT_TRUE(listener->codes.empty());
}

}  // namespace
