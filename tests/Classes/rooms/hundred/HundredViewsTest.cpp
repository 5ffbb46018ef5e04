/*
 * Drives the dragon-tiger views without a running round: the layout is built on its own, the tests
 * call the views' methods or tap their widgets, and then read back what is visible. Seat and bar
 * views report touches as events, which the fixture collects in two lists, so a test can check the
 * code each touch would hand to the room. The dialogs are opened through their static functions
 * and looked up on the running scene. Model and room info are shared singletons, so each test sets
 * the fields it relies on before the views read them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RQ_MyGUI/MyListView.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/EffectTable.h"
#include "engine/director/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "rooms/common/RoomMenu.h"
#include "rooms/hundred/DragonTigerLook.h"
#include "rooms/hundred/HelpDialogs.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/OldChatWindow.h"
#include "rooms/hundred/RQ_AllKillBanker.h"
#include "rooms/hundred/RQ_AllKillChat.h"
#include "rooms/hundred/RQ_LhdAction.h"
#include "rooms/hundred/RQ_LhdPlayers.h"
#include "rooms/hundred/RQ_LhdRoomInfo.h"
#include "rooms/hundred/RQ_LhdTip.h"
#include "rooms/hundred/RQ_LhdTrend.h"
#include "tests/Classes/core/sound/RecordingOutput.h"
#include "tests/Classes/hall/login/LoginFixture.h"
#include "tests/support/HundredViews.h"
#include "tests/support/Nodes.h"

namespace test {
namespace {

using hundred::ViewEvent;

// There is one model for the whole program, so a value set through this is what the views read on
// their next update.
RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

/// The dragon-tiger views on their layout, as the room builds them, with the user logged in.
class DragonTigerViews : public LoginFixture {
 protected:
  // The hall must be reached before the views are built, as they show the logged-in user. The
  // event handlers come last, so events from the building itself are not recorded. A failed ASSERT
  // here keeps the test body from running.
  void SetUp() override {
    launch();
    ASSERT_TRUE(reachesHall());
    views = harness::buildDragonTigerViews();
    player.run(0.2);
    views.players->setEvents([this](const ViewEvent& e) { seatEvents.push_back(e); });
    views.action->setEvents([this](const ViewEvent& e) { barEvents.push_back(e); });
  }

  engine::Widget* widget(engine::Node* within, const std::string& name) { return kit::widget(within, name); }
  // Goes through a real touch at the middle of the widget's box, so visibility and touch switches
  // count; the short run afterwards lets the event arrive.
  void tap(engine::Widget* w) {
    ASSERT_NE(w, nullptr);
    const engine::Rect box = harness::worldBox(w);
    player.tap(box.midX(), box.midY());
    player.run(0.1);
  }
  // Searches only below the user's own seat panel, so a widget of the same name elsewhere in the
  // layout cannot be picked.
  engine::Widget* own(const std::string& name) {
    return widget(widget(views.layout, "seat_" + std::to_string(hundred::kDragonTiger.ownSeat)), name);
  }
  // Keeps just the chip events in order, leaving out other events of the seat view such as Repeat.
  std::vector<int> chipCodes() const {
    std::vector<int> codes;
    for (const ViewEvent& e : seatEvents) {
      if (e.kind == ViewEvent::Kind::Chip) codes.push_back(e.code);
    }
    return codes;
  }

  harness::DragonTigerViews views;
  std::vector<ViewEvent> seatEvents;
  std::vector<ViewEvent> barEvents;
};

TEST_F(DragonTigerViews, TheChipRowFollowsTheGoldAndReportsTheLitChip) {
  RQ_ZJHModel* m = model();
  // A chip is lit when ten times its value is covered by the gold. With 50,000 that holds for
  // 1,000, which needs 10,000, but not for 10,000, which needs 100,000, so chip 1 is the highest.
  m->wuhuaniuDouble = 10;
  m->money = 50'000;
  views.players->updateFlagMoney({100, 1'000, 10'000, 100'000, 1'000'000});
  views.players->setUserInfo();
  EXPECT_EQ(views.players->getSelectedIndex(), 1);
  EXPECT_EQ(chipCodes(), std::vector<int>{21}) << "chosen for him: 20 + the chip";
  EXPECT_TRUE(own("chouma1")->isTouchEnabled());
  EXPECT_FALSE(own("chouma2")->isTouchEnabled());

  // He picks chip 3 while rich, then his gold falls below chips 1 to 3.
  m->money = 2'000'000;
  views.players->setUserInfo();
  seatEvents.clear();
  tap(own("chouma3"));
  ASSERT_EQ(chipCodes(), std::vector<int>{23});
  seatEvents.clear();
  // Now only chip 0 is covered: it needs 1,000, while chip 1 already needs 10,000. The choice must
  // fall from 3 to 0 and be reported as code 20.
  m->money = 5'000;
  views.players->updateUser(1);
  EXPECT_EQ(views.players->getSelectedIndex(), 0);
  EXPECT_EQ(chipCodes(), std::vector<int>{20}) << "the stake follows the lit chip: a chip code, not 8 + j";
  // The view made this change itself, so the event must not pass for a tap by the user.
  EXPECT_FALSE(seatEvents.back().byHand);
}

TEST_F(DragonTigerViews, TheBankerCannotTapChipsButCanRepeat) {
  RQ_ZJHModel* m = model();
  m->wuhuaniuDouble = 1;
  m->money = 5'000'000;
  m->openAutoBet = 1;
  views.players->updateFlagMoney({100, 1'000, 10'000, 100'000, 1'000'000});
  views.players->setUserInfo();
  views.players->updateBankerInfo1(1);
  views.players->updateBankerInfo1(0);  // the panel shows again, and the flag is his
  views.players->updateBankerInfo1(1);
  views.players->showReselectBetFlag(true);
  // The own panel is hidden while he is banker; its buttons still hear a tap from the room's point of view.
  own("chouma0")->getParent()->setVisible(true);
  // Cleared after the set-up, which may report a chip by itself, so that only the taps below are
  // judged.
  seatEvents.clear();
  const int selected = views.players->getSelectedIndex();
  tap(own("chouma0"));
  EXPECT_TRUE(chipCodes().empty());
  EXPECT_EQ(views.players->getSelectedIndex(), selected);
  tap(own("repeat"));
  ASSERT_FALSE(seatEvents.empty());
  EXPECT_EQ(seatEvents.back().kind, ViewEvent::Kind::Repeat);
  // The five chips take the codes 20 to 24, and the repeat button follows with 25.
  EXPECT_EQ(seatEvents.back().code, 25);
}

TEST_F(DragonTigerViews, SeatsFollowTheLatestListAndReportTheirCodes) {
  auto entry = [](int seat, int uid) {
    Json::Value e(Json::objectValue);
    e["seatid"] = seat;
    e["uid"] = uid;
    e["money"] = 1'000'000;
    e["name"] = "x";
    return e;
  };
  Json::Value first(Json::arrayValue);
  first.append(entry(2, 501));
  first.append(entry(5, 502));
  first.append(entry(9, 503));  // not a rich seat: skipped
  views.players->updateSeatInfo(engine::JsonView(first));
  EXPECT_TRUE(views.players->seatTaken(2));
  EXPECT_TRUE(views.players->seatTaken(5));
  Json::Value second(Json::arrayValue);
  second.append(entry(5, 502));
  // A list replaces the one before as a whole: seat 2 is not mentioned any more, so it must become
  // free and open to touch again.
  views.players->updateSeatInfo(engine::JsonView(second));
  EXPECT_FALSE(views.players->seatTaken(2));
  engine::Widget* empty = widget(widget(views.layout, "seat_2"), "noseat");
  EXPECT_TRUE(empty->isVisible() && empty->isTouchEnabled());

  seatEvents.clear();
  tap(empty);
  tap(widget(widget(views.layout, "seat_5"), "head_img"));
  tap(widget(views.layout, "seat_8"));
  ASSERT_EQ(seatEvents.size(), 3u);
  EXPECT_EQ(seatEvents[0].kind, ViewEvent::Kind::RichSeat);
  EXPECT_EQ(seatEvents[0].index, 2);
  // The code is 10 plus the seat, so seat 2 gives 12 and the crowd's seat 8 gives 18.
  EXPECT_EQ(seatEvents[0].code, 12);
  EXPECT_EQ(seatEvents[1].index, 5);
  EXPECT_EQ(seatEvents[2].kind, ViewEvent::Kind::Crowd);
  EXPECT_EQ(seatEvents[2].code, 18);
}

TEST_F(DragonTigerViews, TheBarReportsItsAreasAndTrendAndDrawsTheStrip) {
  for (int a = 0; a < 3; ++a) tap(widget(views.layout, "bet" + std::to_string(a)));
  tap(widget(views.layout, "trend_bg"));
  ASSERT_EQ(barEvents.size(), 4u);
  for (int a = 0; a < 3; ++a) {
    EXPECT_EQ(barEvents[static_cast<std::size_t>(a)].kind, ViewEvent::Kind::Area);
    EXPECT_EQ(barEvents[static_cast<std::size_t>(a)].index, a);
    // The areas report 4, 5 and 6, next to the trend strip's 3 checked below.
    EXPECT_EQ(barEvents[static_cast<std::size_t>(a)].code, 4 + a);
  }
  EXPECT_EQ(barEvents[3].code, 3);
  engine::Widget* jackpot = widget(views.layout, "jiangchi_btn");
  EXPECT_FALSE(jackpot->isVisible() || jackpot->isTouchEnabled());
  // Areas end at 2, so asking for a fourth gives the zero position instead of reading past the
  // end.
  EXPECT_EQ(views.action->getBetPos(3), engine::Vec2{});

  // Counts the visible dots over all slots of the strip, so dots left over from an earlier drawing
  // would show up in the number.
  auto shownDots = [&] {
    int shown = 0;
    for (int i = 0; i < RQ_LhdAction::kTrendSlots; ++i) {
      shown += widget(views.layout, "trend_" + std::to_string(i))->isVisible() ? 1 : 0;
    }
    return shown;
  };
  views.action->updateTableTrendInfo(std::vector<int>(60, 1));
  EXPECT_EQ(shownDots(), 53);
  // After 53 dots a list of two must hide the other 51 again.
  views.action->updateTableTrendInfo({0, 2});
  EXPECT_EQ(shownDots(), 2);
  hundred::DragonTigerLook look(views.tip, views.action);
  // The cast makes the call go through the base interface, the way the scene does it, and not
  // straight to the view.
  static_cast<hundred::DragonTigerTable&>(look).updateTableTrendInfo(std::vector<int>(5, 0));
  EXPECT_EQ(shownDots(), 5) << "through the scene's interface";
  views.action->updateXiaZhuAreaBeiShu(2, 8);
  // There is no area 3; the call must be ignored and leave the x8 of area 2 as it is.
  views.action->updateXiaZhuAreaBeiShu(3, 9);
  EXPECT_EQ(harness::textOf(widget(widget(views.layout, "bet2"), "num")), "x8");
}

TEST_F(DragonTigerViews, TheTrendDrawsTheRunsAndTheLastTen) {
  RQ_LhdTrend* trend = RQ_LhdTrend::showTrend();
  ASSERT_NE(trend, nullptr);
  EXPECT_EQ(RQ_LhdTrend::showTrend(), trend) << "one window";
  // Gives the result drawn in a cell, which the view keeps as the image's tag, or -1 for a hidden
  // cell.
  auto bead = [&](int column, int row) {
    engine::Widget* cell =
        widget(widget(widget(trend, "zhupan_root"), "Panel_" + std::to_string(column)), "Image_" + std::to_string(row));
    return cell->isVisible() ? cell->getTag() : -1;
  };
  // Reads one of the ten panels of the last results: -1 when empty, otherwise 0, 1 or 2. The image
  // names do not match the results: Image_2 stands for 1, and neither of the two images visible
  // means 2.
  auto last = [&](int panel) {
    engine::Widget* p = widget(widget(trend, "shenfu_root"), "Panel_" + std::to_string(panel));
    if (!p->isVisible()) return -1;
    if (widget(p, "Image_0")->isVisible()) return 0;
    return widget(p, "Image_2")->isVisible() ? 1 : 2;
  };
  RQ_LhdRoomInfo* info = RQ_LhdRoomInfo::getInstance();

  // Each run of equal results gets its own column: two 0s in column 0, one 1 in column 1, three 2s
  // in column 2. In the other tab the six results fill panels 4 to 9 from the left, so panel 3
  // stays empty and the newest is in 9.
  info->trend = {0, 0, 1, 2, 2, 2};
  trend->refreshTabContent();
  EXPECT_EQ(bead(0, 0), 0);
  EXPECT_EQ(bead(0, 1), 0);
  EXPECT_EQ(bead(0, 2), -1);
  EXPECT_EQ(bead(1, 0), 1);
  EXPECT_EQ(bead(2, 2), 2);
  EXPECT_EQ(last(3), -1);
  EXPECT_EQ(last(4), 0);
  EXPECT_EQ(last(6), 1);
  EXPECT_EQ(last(9), 2);

  // A column holds six, so a run of nine fills column 0 and its last three turn right along the
  // bottom row through columns 1 to 3.
  info->trend = std::vector<int>(9, 1);
  trend->refreshTabContent();
  for (int row = 0; row < 6; ++row) EXPECT_EQ(bead(0, row), 1) << row;
  for (int column = 1; column <= 3; ++column) EXPECT_EQ(bead(column, 5), 1) << "tail in column " << column;
  EXPECT_EQ(bead(4, 5), -1);

  info->trend.clear();
  // Alternating results make 14 runs of one each for 13 columns. The first run, a 0, falls out, so
  // column 0 begins with the 1 of the second run and column 12 holds the last.
  for (int i = 0; i < 14; ++i) info->trend.push_back(i % 2);
  trend->refreshTabContent();
  EXPECT_EQ(bead(0, 0), 1) << "the oldest run is dropped";
  EXPECT_EQ(bead(12, 0), 1);
  EXPECT_EQ(bead(0, 1), -1);
}

TEST_F(DragonTigerViews, TheClockCountsDownWithItsWarnings) {
  // Takes the place of the sound output and notes its calls, so the warnings can be counted by
  // file name.
  auto calls = RecordingOutput::install();
  RQ_LhdTip* tip = views.tip;
  engine::Widget* timer = widget(views.layout, "timer");
  tip->startClock(1, 5);
  EXPECT_TRUE(timer->isVisible());
  std::vector<std::string> texts;
  for (int i = 0; i < 5; ++i) {
    // The clock is moved by hand, one second at a time. From 5 the texts therefore show 4, 3, 2
    // and 1, and the fifth step hides the timer.
    tip->updateClock(1);
    texts.push_back(harness::textOf(widget(timer, "label")));
  }
  EXPECT_EQ(texts[0], "正在下注 4秒");
  EXPECT_EQ(texts[3], "正在下注 1秒");
  EXPECT_FALSE(timer->isVisible());
  auto count = [&](int effect) {
    const std::string file(core::sound::gameEffectFile(effect, 0, true));
    return std::count_if(calls->begin(), calls->end(),
                         [&](const std::string& c) { return c.find(file) != std::string::npos; });
  };
  // In the whole countdown effect 44 sounds twice and effect 45 once; more would mean a warning
  // repeated within its second.
  EXPECT_EQ(count(44), 2);
  EXPECT_EQ(count(45), 1);
}

TEST_F(DragonTigerViews, CoinsAndSharesOfTheWinners) {
  // The number of coins goes up at 100,000 and again at 1,000,000, with each limit itself already
  // in the higher step.
  EXPECT_EQ(RQ_LhdTip::coinsFor(99'999), 5);
  EXPECT_EQ(RQ_LhdTip::coinsFor(100'000), 8);
  EXPECT_EQ(RQ_LhdTip::coinsFor(999'999), 8);
  EXPECT_EQ(RQ_LhdTip::coinsFor(1'000'000), 10);
  // Coins are split by whole division and the last winner takes the rest: 25 over two is 12 and
  // 13, and 1 over three is 0, 0 and 1. No winners gives an empty list, without a division by
  // zero.
  EXPECT_EQ(RQ_LhdTip::shares(25, 2), (std::vector<std::size_t>{12, 13}));
  EXPECT_EQ(RQ_LhdTip::shares(1, 3), (std::vector<std::size_t>{0, 0, 1}));
  EXPECT_TRUE(RQ_LhdTip::shares(5, 0).empty());

  // The chips fly between the seats and the areas, so the table has to be filled before any of
  // them are sent.
  harness::seatDragonTigerTable(views);
  RQ_LhdTip* tip = views.tip;
  tip->showSelfBetInfo(1, 0);
  EXPECT_TRUE(widget(views.layout, "unxiazhu1")->isVisible()) << "no bet of his own: the mark stays";
  const std::size_t before = tip->coinCount();
  tip->showSendCoinEffect(2, 3, 1'000, true);   // no fourth area
  tip->showSendCoinEffect(11, 0, 1'000, true);  // no such seat
  EXPECT_EQ(tip->coinCount(), before);
  RQ_LhdRoomInfo::getInstance()->winningSeats = {0, 8};
  tip->sendCoinToWinSeat();
  player.run(1.5);
  // After the flight, coins may still be in the layer but must no longer be seen; reset is what
  // brings the count to 0.
  for (engine::Node* coin : tip->coinLayer()->getChildren()) EXPECT_FALSE(coin->isVisible());
  tip->reset();
  EXPECT_EQ(tip->coinCount(), 0u);
  EXPECT_TRUE(widget(views.layout, "unxiazhu2")->isVisible());
}

TEST_F(DragonTigerViews, TheCardsAreDealtThenTurnedWithTheResult) {
  RQ_LhdTip* tip = views.tip;
  hundred::DragonTigerLook look(views.tip, views.action);
  hundred::DragonTigerTable& table = look;
  // The last argument asks for the cards to be dealt first, so there is no result yet. It appears
  // only after the dealing, which is over within the 2.5 seconds run below.
  table.playCardJieSuanAnim(1, 0x0d, 0x25, true);
  EXPECT_EQ(tip->result(), nullptr) << "dealing first";
  player.run(2.5);
  ASSERT_NE(tip->result(), nullptr);
  EXPECT_EQ(tip->result()->getAnimation()->getCurrentMovementID(), "fanpai_h");
  // Without dealing, the result has to be there at once, so no time is run before the check. The
  // winner decides which movement plays: one for area 1, another for area 2.
  tip->playCardJieSuanAnim(2, 0x0d, 0x25, false);
  ASSERT_NE(tip->result(), nullptr);
  EXPECT_EQ(tip->result()->getAnimation()->getCurrentMovementID(), "hy_pai");
  tip->reset();
  EXPECT_EQ(tip->result(), nullptr);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// Asked for anew on each call, since building the views a second time changes the running scene.
engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

TEST_F(DragonTigerViews, TheJackpotOpensOnceAndShowsItsShares) {
  // Five billion does not fit in 32 bits, so a narrower type anywhere on the way to the label
  // would show another number.
  model()->rewardMoney = 5'000'000'000;
  // The return value tells whether a window was opened: 0 for a new one, 1 when one is already
  // there. The null message leaves the shares at 0 and the amount to the model.
  EXPECT_EQ(RQ_LhdReward::start(Json::Value()), 0);
  EXPECT_EQ(RQ_LhdReward::start(Json::Value()), 1) << "one pop-up";
  player.run(0.3);
  engine::Node* dialog = running()->getChildByTag(RQ_LhdReward::kTag);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(harness::textOf(kit::widget(dialog, "jinagchi_num")), "5000000000") << "64-bit amounts";
  EXPECT_EQ(harness::textOf(kit::widget(dialog, "baozi_num")), "0");
  EXPECT_FALSE(kit::widget(dialog, "wxn_bg")->isVisible()) << "the bull room's shares are hidden";

  Json::Value reply(Json::objectValue);
  reply["jackpotmoney"] = Json::Int64(7'000'000'000);
  reply["rewardpro"]["AAA"] = 0.3;
  // In double precision 0.29 times 100 is slightly below 29 and would be cut to 28; in single
  // precision it rounds to 29. The 5.5 that comes from 0.055 is cut to 5, not rounded up.
  reply["rewardpro"]["baozi"] = 0.29;
  reply["rewardpro"]["shunjin"] = 0.055;
  Json::Value row(Json::objectValue);
  row["name"] = "清风";
  row["cardtype"] = 7;
  // 亿 is a hundred million, so three billion is written as 30亿 in the winner's line.
  row["rewardmoney"] = Json::Int64(3'000'000'000);
  reply["playerinfos"].append(row);
  RQ_LhdReward::refresh(reply);
  EXPECT_EQ(harness::textOf(kit::widget(dialog, "jinagchi_num")), "7000000000");
  EXPECT_EQ(harness::textOf(kit::widget(dialog, "aaa_num")), "30%");
  EXPECT_EQ(harness::textOf(kit::widget(dialog, "baozi_num")), "29%") << "through single precision";
  EXPECT_EQ(harness::textOf(kit::widget(dialog, "shunjin_num")), "5%");
  EXPECT_TRUE(harness::shows(dialog, "AAA获得奖池派奖30亿"));
  RQ_LhdReward::stop();
  player.run(0.1);
  EXPECT_EQ(running()->getChildByTag(RQ_LhdReward::kTag), nullptr);
}

TEST_F(DragonTigerViews, TheOldChatWindowRunsTheCommandsAndClosesAfterThem) {
  RQ_ZJHModel* m = model();
  m->autoChatInterval = 60;
  struct Case {
    const char* typed;
    int interval;
    bool closes;
  };
  // The cases build on each other: 5 is refused and leaves the 60 set above, 30 is taken, and the
  // empty line must leave that 30 alone. A refused number still closes the window, while an empty
  // line keeps it open.
  const Case cases[] = {
      {"@setadts5", 60, true},  // not above 10
      {"@setadts30", 30, true},
      {"", 30, false},  // refused: nothing to send
  };
  for (const Case& c : cases) {
    RQ_LhdTalk* talk = RQ_LhdTalk::start();
    ASSERT_NE(talk, nullptr);
    EXPECT_TRUE(m->chatWindowOpen);
    talk->setTyped(c.typed);
    tap(kit::widget(talk, "Button_11"));
    EXPECT_EQ(m->autoChatInterval, c.interval) << c.typed;
    EXPECT_EQ(running()->getChildByTag(hundred::OldChatWindow::kTag) == nullptr, c.closes) << c.typed;
    EXPECT_EQ(m->chatWindowOpen, !c.closes) << c.typed;
    // The empty line leaves its window open, so it is stopped here; the next start then begins
    // with a new one and the flag is cleared.
    hundred::OldChatWindow::stop();
    player.run(0.1);
  }
  EXPECT_FALSE(m->chatWindowOpen) << "stopping clears the flag";
  m->autoChatMode = 0;
  RQ_LhdTalk* talk = RQ_LhdTalk::start();
  // A command in the middle of other text is plain chat, so the mode has to stay at the 0 set
  // above.
  talk->setTyped("hi @setadon");
  tap(kit::widget(talk, "Button_11"));
  EXPECT_EQ(m->autoChatMode, 0) << "the command must be the whole line";
}

TEST_F(DragonTigerViews, TheOldChatWindowListsTheNewestLineFirst) {
  RQ_LhdRoomInfo* info = RQ_LhdRoomInfo::getInstance();
  info->recordMessage({"清风", "", 0, 1, 3, "第一句"});
  RQ_LhdTalk* talk = RQ_LhdTalk::start();
  player.run(0.1);
  talk->clickNameCallback("清风");
  talk->clickNameCallback("清风");
  EXPECT_EQ(talk->typed(), "@清风 ") << "a name goes in once";
  info->recordMessage({"明月", "", 0, 2, 0, "第二句"});
  // The open window is not told of the new line; it notices the changed count by itself while time
  // runs.
  player.run(1.2);
  // Gives the height of a line in world coordinates, where a larger y is further up, or -1 when no
  // visible node has that text. The ASSERT below rules out the -1 before heights are compared.
  auto top = [&](const char* text) {
    for (engine::Node* node : harness::visibleNodes(talk->history())) {
      if (harness::textOf(node) == text) return node->convertToWorldSpace({}).y;
    }
    return -1.0f;
  };
  ASSERT_GT(top("第一句"), 0);
  EXPECT_GT(top("第二句"), top("第一句")) << "redrawn once the count changed, newest on top";
}

TEST_F(DragonTigerViews, TheChatStripShowsCopiesOfLinesTheRoomStateHasDropped) {
  model()->bulletChatOn = 1;
  RQ_LhdChat* strip = RQ_LhdChat::create(kit::widget(views.layout, "chat_root"));
  ASSERT_NE(strip, nullptr);
  running()->addChild(strip);
  RQ_LhdRoomInfo* info = RQ_LhdRoomInfo::getInstance();
  for (int i = 0; i < 12; ++i) {
    info->recordMessage({"p" + std::to_string(i), "", i % 8, 1, 0, "line " + std::to_string(i)});
    // Each line is handed over while it is still the newest. By the end the room state has let go
    // of the earliest, so a strip that kept references instead of copies would read entries that
    // no longer exist.
    strip->startTalk(info->messages.back());
  }
  ASSERT_EQ(strip->queued(), 12u);
  strip->updateInfo111(1);
  EXPECT_TRUE(harness::shows(kit::widget(views.layout, "chat_root"), "line 0"))
      << "the first line, long gone from the room state, still runs";
  player.run(12.5);
  EXPECT_FALSE(harness::shows(kit::widget(views.layout, "chat_root"), "line 0")) << "gone after its crossing";
}

TEST_F(DragonTigerViews, AnOpenTrendIsFoundOnItsOwnSceneOnly) {
  RQ_LhdTrend* first = RQ_LhdTrend::showTrend();
  ASSERT_NE(first, nullptr);
  // Builds a second scene while the first one's trend was never closed, so a window remembered in
  // a static pointer would wrongly be found here.
  harness::DragonTigerViews again = harness::buildDragonTigerViews();
  player.run(0.2);
  EXPECT_EQ(RQ_LhdTrend::open(), nullptr) << "a new room has no trend open";
  RQ_LhdTrend* second = RQ_LhdTrend::showTrend();
  ASSERT_NE(second, nullptr);
  // The new window must belong to the new scene and not to the one left behind.
  EXPECT_EQ(second->getParent(), again.scene);
}

TEST_F(DragonTigerViews, TheMenuLocksItsWinnersBoardWhileTheSwitchIsOff) {
  // Set before the menu is created, since the menu reads the switch when it is built.
  model()->allkillRankOpen = 0;
  ASSERT_NE(RQ_LhdBack::startRQ_LhdBack(0, 1), nullptr);
  player.run(0.5);
  engine::Node* menu = running()->getChildByTag(rooms::RoomMenu::kTag);
  ASSERT_NE(menu, nullptr);
  engine::Widget* rank = kit::widget(menu, "menu_rank");
  ASSERT_NE(rank, nullptr);
  EXPECT_FALSE(rank->isTouchEnabled());
}

TEST_F(DragonTigerViews, TheBankerStakeRunsFromTheApplyAmountToTheGold) {
  EXPECT_EQ(RQ_AllKillBanker::stakeAt(0, 5'000'000, 5'000'000), 5'000'000) << "gold equal to the apply amount";
  EXPECT_EQ(RQ_AllKillBanker::stakeAt(100, 9'000'000, 5'000'000), 9'000'000);
  // The stake moves evenly from the apply amount to the gold: 5,000,000 plus half of the 4,000,000
  // between them is 7,000,000. When both are equal there is no span, and the result is simply that
  // amount.
  EXPECT_EQ(RQ_AllKillBanker::stakeAt(50, 9'000'000, 5'000'000), 7'000'000);
  RQ_LhdRoomInfo* info = RQ_LhdRoomInfo::getInstance();
  info->bankerQueue.clear();
  // One player stands before the user, which is the 1 that getBankerNum is expected to give. The
  // user's own entry is what sets inBankerList and turns the button to leaving.
  info->bankerQueue.emplace_back(7, 1, "a", "", 1, 0);
  info->bankerQueue.emplace_back(model()->uid, 1, "me", "", 1, 0);
  RQ_LhdBanker* banker = RQ_LhdBanker::create();
  ASSERT_NE(banker, nullptr);
  running()->addChild(banker, 1000, 1157);
  EXPECT_EQ(banker->getBankerNum(), 1) << "the dragon-tiger queue, not the bull room's";
  EXPECT_TRUE(model()->inBankerList);
  engine::Widget* assure = kit::widget(banker, "assure");
  EXPECT_EQ(harness::textOf(kit::widget(assure, "label")), "我要下庄") << "listed: the button asks to leave";
  // In state 2 the button only informs, so it must not take another touch.
  banker->changeButtonState(2);
  EXPECT_EQ(harness::textOf(kit::widget(assure, "label")), "等待下庄");
  EXPECT_FALSE(assure->isTouchEnabled());

  info->banker.clear();
  info->banker.emplace_back(9, 1, "庄家", "", 1, 0);
  // Called again on a window already filled, so the list must be rebuilt and not added to: one
  // banker and two queued players make exactly three rows.
  banker->initContent();
  player.run(0.3);
  std::vector<std::string> numbers;
  auto* list = kit::widget<engine::ListView>(banker, "ListView_20");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getItems().size(), 3u);
  for (engine::Widget* row : list->getItems()) {
    engine::Widget* number = kit::widget(row, "num");
    ASSERT_NE(number, nullptr);
    // The banker's row hides its number but still counts as the first, so the queue begins at 2.
    if (number->isVisible()) numbers.push_back(harness::textOf(number));
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"2", "3"}))
      << "drawn again, the banker's row has his badge and the queue its numbers";
}

TEST_F(DragonTigerViews, TheHelpsOpenOnceAndCloseOnATouch) {
  RQ_LhdHelp* help = RQ_LhdHelp::startRQ_FastBuy(0, 0);
  ASSERT_NE(help, nullptr);
  // A second start gives back the open window instead of laying another over it.
  EXPECT_EQ(RQ_LhdHelp::startRQ_FastBuy(0, 0), help);
  player.run(0.2);
  EXPECT_TRUE(harness::shows(help, "彩池说明:"));
  RQ_LhdHelp::stopRQ_FastBuy();
  player.run(0.1);
  EXPECT_EQ(running()->getChildByTag(hundred::RulesHelp::kTag), nullptr);

  RQ_LhdTypeHelp* types = RQ_LhdTypeHelp::start();
  ASSERT_NE(types, nullptr);
  player.run(0.2);
  // This help has no button to aim at in the test; a touch on a plain spot of the screen has to
  // close it.
  player.tap(100, 100);
  player.run(0.2);
  EXPECT_EQ(running()->getChildByTag(hundred::TypeHelp::kTag), nullptr);
}

}  // namespace
}  // namespace test
