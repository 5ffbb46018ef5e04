/*
 * Tests the red-black room's views one by one on their real layout, without the room that normally
 * joins them. The first tests need no client, since they call static functions on codes, lottery
 * looks and winner effects. The fixture then logs a user in, builds the views and collects what
 * they report: seatEvents from the players' view, barEvents and barCodes from the bar. Taps are
 * aimed at the widgets' places on the screen, and time is run by hand so that animations can be
 * caught midway. Several tests change the shared model and set it back at their end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "rooms/common/RoomMenu.h"
#include "rooms/hundred/RQ_PKRoomDataManager.h"
#include "rooms/hundred/RQ_PkRoomAction.h"
#include "rooms/hundred/RQ_PkRoomBack.h"
#include "rooms/hundred/RQ_PkRoomCard.h"
#include "rooms/hundred/RQ_PkRoomPlayers.h"
#include "rooms/hundred/RQ_PkRoomTip.h"
#include "tests/Classes/hall/login/LoginFixture.h"
#include "tests/support/Nodes.h"
#include "tests/support/RedBlackViews.h"

namespace test {
namespace {

using hundred::ViewEvent;
using K = ViewEvent::Kind;
constexpr const hundred::RoomRules& kRules = hundred::kRedBlack;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

std::string textOf(engine::Widget* w) { return harness::textOf(w); }
std::string pictureOf(engine::Widget* w) { return harness::viewOf(w).picture; }

TEST(RedBlackBarCodes, EveryRoomsAreasAndCodesMapBothWays) {
  for (const hundred::RoomRules* rules : {&hundred::kBull, &hundred::kDragonTiger, &hundred::kRedBlack}) {
    // Going from area to code and back has to give the same area, which also rules out two areas
    // of a room sharing one code.
    for (int area = 0; area < rules->areas; ++area) {
      EXPECT_EQ(hundred::areaOfBarCode(*rules, hundred::barCodeOfArea(*rules, area)), area);
    }
  }
  // The red-black buttons: black 6, the lucky strike 7, red 8; the menu and the lottery are no areas.
  EXPECT_EQ(hundred::barCodeOfArea(kRules, 0), 8);
  EXPECT_EQ(hundred::barCodeOfArea(kRules, 1), 6);
  EXPECT_EQ(hundred::barCodeOfArea(kRules, 2), 7);
  for (int code : {1, 2, 3, 4, 5, 9}) EXPECT_EQ(hundred::areaOfBarCode(kRules, code), -1) << code;
}

TEST(RedBlackLotteryButton, ShowsTheJackpotTheDrawOrTheCountdown) {
  using hundred::red_black::lotteryButtonLook;
  // Minutes and seconds are both padded to two digits, and the step from 59 to 60 seconds moves
  // over to the minutes.
  EXPECT_EQ(hundred::red_black::lotteryClock(59), "00:59");
  EXPECT_EQ(hundred::red_black::lotteryClock(60), "01:00");
  EXPECT_EQ(hundred::red_black::lotteryClock(600), "10:00");

  // The first argument tells whether the lottery is logged in. The second chooses between the
  // jackpot and the draw, the third is the draw's state, the fourth the seconds left and the fifth
  // the type of the last result.
  const auto out = lotteryButtonLook(false, false, 1, 30, 2);
  EXPECT_TRUE(out.jackpotLabel);
  EXPECT_FALSE(out.labelShown.has_value()) << "before the login the label keeps its visibility";
  EXPECT_FALSE(out.typeShown);
  const auto waiting = lotteryButtonLook(true, false, 1, 30, 2);
  EXPECT_TRUE(waiting.jackpotLabel);
  // The label's visibility is optional, so this also fails when no value is set, not only when it
  // is false.
  EXPECT_EQ(waiting.labelShown, true);
  const auto settling = lotteryButtonLook(true, true, 0, 30, 2);
  EXPECT_EQ(settling.labelShown, false);
  EXPECT_EQ(settling.typeFrame, "zjh_sscicon_wenzi_sj.png");
  EXPECT_EQ(lotteryButtonLook(true, true, 0, 30, 9).typeFrame, "") << "an unknown type leaves the picture";
  // With no seconds left the picture takes over from the clock. In the case below, 75 seconds
  // become one minute and 15, shown as 01:15.
  EXPECT_EQ(lotteryButtonLook(true, true, 1, 0, 2).typeFrame, "zjh_sscicon_wenzi_kjz.png");
  const auto counting = lotteryButtonLook(true, true, 1, 75, 2);
  EXPECT_EQ(counting.label, "01:15");
  EXPECT_FALSE(counting.typeShown);
}

TEST(RedBlackEffects, TheWinnersCoinsAndLightFollowTheFlags) {
  // Black's flag is the first argument and red's the second, and a 0 marks the winner.
  EXPECT_EQ(RQ_PkRoomTip::gatherPoint(0, 1), RQ_PkRoomTip::kBlackGather);
  EXPECT_EQ(RQ_PkRoomTip::gatherPoint(1, 0), RQ_PkRoomTip::kRedGather);
  EXPECT_EQ(RQ_PkRoomTip::gatherPoint(0, 0), RQ_PkRoomTip::kRedGather) << "red's test comes second and wins";
  // Without a winning flag there is no place to gather at, so the zero vector is returned.
  EXPECT_EQ(RQ_PkRoomTip::gatherPoint(1, 2), engine::Vec2{});
  const struct {
    int black, red, lucky;
    // The lucky flag picks the pair: 0 gives guangxiao3 or 4, other values 1 or 2. Within a pair
    // the first belongs to red and the second to black. If neither side won there is no movement,
    // whatever the lucky flag says.
    const char* movement;
  } cases[] = {{0, 1, 1, "guangxiao1"}, {1, 0, 2, "guangxiao2"}, {0, 1, 0, "guangxiao3"},
               {1, 0, 0, "guangxiao4"}, {1, 1, 0, nullptr},      {1, 1, 1, nullptr}};
  for (const auto& c : cases) {
    const char* movement = RQ_PkRoomTip::winMovement(c.black, c.red, c.lucky);
    // A std::string must not be built from a null pointer, so a missing movement is written as
    // "none" on both sides.
    EXPECT_EQ(std::string(movement ? movement : "none"), std::string(c.movement ? c.movement : "none"))
        << c.black << c.red << c.lucky;
  }
}

/// The red-black views on their layout, as the room builds them, with the user logged in.
class RedBlackViews : public LoginFixture {
 protected:
  void SetUp() override {
    launch();
    ASSERT_TRUE(reachesHall());
    // The repeat switch is on before the views exist, because the repeat button's look depends on
    // it.
    RQ_PKRoomDataManager::getInstance()->openAutoBet = 1;
    views = harness::buildRedBlackViews();
    player.run(0.2);
    // The handlers are attached only after the views have been built and run for a moment, so
    // nothing raised during the build ends up in the vectors.
    views.players->setEvents([this](const ViewEvent& e) { seatEvents.push_back(e); });
    views.action->setEvents([this](const ViewEvent& e) { barEvents.push_back(e); });
    views.action->setSelector({views.scene, [this](engine::Scene*, int code) { barCodes.push_back(code); }});
  }

  engine::Widget* widget(engine::Node* within, const std::string& name) { return kit::widget(within, name); }
  // The tap goes to the middle of the widget's box on the screen, so it passes through the normal
  // touch handling and fails to arrive if the widget is covered or disabled. The ASSERT ends only
  // this helper, not the calling test.
  void tap(engine::Widget* w) {
    ASSERT_NE(w, nullptr);
    const engine::Rect box = harness::worldBox(w);
    player.tap(box.midX(), box.midY());
    player.run(0.1);
  }
  engine::Widget* seat(int s) { return widget(views.layout, "seat_" + std::to_string(s)); }
  // The own panel is seat 7 of the layout. The lookup starts inside it because the names are
  // searched within a given node.
  engine::Widget* own(const std::string& name) { return widget(seat(kRules.ownSeat), name); }
  // Picks the chip choices out of the seat events, so tests can ignore seat taps recorded in
  // between.
  std::vector<int> chipCodes() const {
    std::vector<int> codes;
    for (const ViewEvent& e : seatEvents) {
      if (e.kind == K::Chip) codes.push_back(e.code);
    }
    return codes;
  }
  // The order is that of a table message: first the gold, then the six values with offset 0, then
  // the redraw that chooses the best affordable chip. With offset 0 the sixth value is on no
  // button.
  void chips(int64_t gold) {
    model()->money = gold;
    views.players->updateFlagMoney({100, 1'000, 10'000, 100'000, 1'000'000, 5'000'000}, 0);
    views.players->setUserInfo();
  }

  harness::RedBlackViews views;
  std::vector<ViewEvent> seatEvents;
  std::vector<ViewEvent> barEvents;
  std::vector<int> barCodes;
};

TEST_F(RedBlackViews, TheAreasAndButtonsReportTheirCodes) {
  tap(widget(views.layout, "red_quyu_btn"));
  tap(widget(views.layout, "black_quyu_btn"));
  tap(widget(views.layout, "luck_quyu_btn"));
  tap(widget(views.layout, "trend_btn1"));
  tap(widget(views.layout, "chat_btn"));
  // The codes follow the buttons and not the areas: red, black and lucky give 8, 6 and 7, while
  // the events below carry the area indexes 0, 1 and 2.
  EXPECT_EQ(barCodes, (std::vector<int>{8, 6, 7, 5, 4}));
  ASSERT_EQ(barEvents.size(), 5u);
  EXPECT_EQ(barEvents[0].kind, K::Area);
  EXPECT_EQ(barEvents[0].index, 0);
  EXPECT_EQ(barEvents[1].index, 1);
  EXPECT_EQ(barEvents[2].index, 2);
  EXPECT_EQ(barEvents[3].kind, K::Bar);

  // While he is leaving a room the lottery button says nothing; the menu button still does.
  model()->leavingRoom = true;
  barCodes.clear();
  // The handler is called directly, so its own check of leavingRoom is what is tested, whatever
  // state the button is in.
  views.action->touchBtnEvent(widget(views.layout, "lottery_btn"), engine::Widget::TouchEventType::Ended);
  tap(widget(views.layout, "back_btn"));
  EXPECT_EQ(barCodes, std::vector<int>{1});
  // The model outlives the views, so the flag is put back for whatever runs next.
  model()->leavingRoom = false;
}

TEST_F(RedBlackViews, AClosedShopAndAnOffLotteryAreNeitherSeenNorTapped) {
  model()->shopOpen = 0;
  model()->lotteryTimerOn = 0;
  // A second bar is created on the same widgets, because the switches are applied when a bar is
  // built and the fixture's bar was built before they changed.
  RQ_PkRoomAction* bar = RQ_PkRoomAction::create(widget(views.layout, "action_root"));
  ASSERT_NE(bar, nullptr);
  views.scene->addChild(bar);
  for (const char* name : {"shop_btn", "lottery_btn"}) {
    EXPECT_FALSE(widget(views.layout, name)->isVisible()) << name;
    EXPECT_FALSE(widget(views.layout, name)->isTouchEnabled()) << name;
  }
  // Both switches are turned on again, since they belong to the shared model and not to this
  // test's views.
  model()->shopOpen = 1;
  model()->lotteryTimerOn = 1;
}

TEST_F(RedBlackViews, AnAreaTitleShowsWhetherItWon) {
  // The first argument is the area, the second its flag. A flag of 0 gives the picture ending in
  // 2, and the reset returns to the one ending in 1.
  views.action->updateBetLabel(0, 0);
  views.action->updateBetLabel(2, 0);
  views.action->updateBetLabel(1, 5);  // no such flag: unchanged
  EXPECT_EQ(pictureOf(widget(widget(views.layout, "red_quyu_btn"), "quyu_title")),
            "honghei_room/honghei_wenzi_hongfang2.png");
  EXPECT_EQ(pictureOf(widget(widget(views.layout, "luck_quyu_btn"), "title")),
            "honghei_room/honghei_wenzi_xingyunyiji2.png");
  views.action->resetBetLabel();
  EXPECT_EQ(pictureOf(widget(widget(views.layout, "red_quyu_btn"), "quyu_title")),
            "honghei_room/honghei_wenzi_hongfang1.png");
  EXPECT_EQ(pictureOf(widget(widget(views.layout, "black_quyu_btn"), "quyu_title")),
            "honghei_room/honghei_wenzi_heifang1.png");
  // Area 3 does not exist in this room, and asking for its position yields the zero vector instead
  // of a neighbour's place.
  EXPECT_EQ(views.action->getBetPos(3), engine::Vec2{});
  EXPECT_EQ(views.action->getRewardPos(), engine::Vec2{});
}

TEST_F(RedBlackViews, ChipsArePlainAndAChosenChipStaysSelected) {
  // With 100,000 gold the values 100, 1,000, 10,000 and 100,000 are affordable, so the fourth
  // button, index 3, is chosen. Chip codes start at 17, which makes its code 20.
  chips(100'000);
  EXPECT_EQ(views.players->getSelectedIndex(), 3) << "plain values: 10万 is affordable with 10万";
  EXPECT_EQ(chipCodes().back(), 20);
  EXPECT_TRUE(own("chouma4")->isTouchEnabled());
  EXPECT_FALSE(own("chouma5")->isTouchEnabled());
  EXPECT_EQ(pictureOf(own("chouma4")), "zjh_yellow_select_btn.png");
  EXPECT_TRUE(own("repeat")->isTouchEnabled()) << "the table's repeat switch is on";

  // Rich, he picks the last chip by hand; then his gold falls below it: grey, and still his.
  chips(5'000'000);
  seatEvents.clear();
  // The button holds 1,000,000. Choosing it by hand matters: the lower gold below must not replace
  // this choice as it would an automatic one.
  tap(own("chouma5"));
  ASSERT_EQ(chipCodes(), std::vector<int>{21});
  seatEvents.clear();
  model()->money = 50'000;
  // The argument is the time passed, and one second is what the periodic refresh waits for before
  // it looks at the gold.
  views.players->updateUser(1);
  EXPECT_EQ(views.players->getSelectedIndex(), 4);
  EXPECT_TRUE(chipCodes().empty()) << "no step down";
  EXPECT_FALSE(own("chouma5")->isTouchEnabled());
  EXPECT_EQ(pictureOf(own("chouma5")), "zjh_gray_btn.png");

  // Locked for the settlement; a change of gold seen by the once-a-second refresh opens the row again.
  views.players->updateSuoXiaZhu();
  EXPECT_FALSE(own("chouma1")->isTouchEnabled());
  EXPECT_EQ(pictureOf(own("repeat")), "zjh_gray_btn.png");
  // The gold has to differ from the last seen 50,000, otherwise the refresh has nothing to react
  // to and the row stays locked. With 60,000 the 10,000 of the third button is affordable again.
  model()->money = 60'000;
  views.players->updateUser(1);
  EXPECT_TRUE(own("chouma3")->isTouchEnabled());
  EXPECT_EQ(pictureOf(own("repeat")), "zjh_green_btn.png");
  EXPECT_EQ(pictureOf(widget(own("repeat"), "label")), "dcx_repeat_xiazhu.png");
}

TEST_F(RedBlackViews, BelowTheSmallestChipNothingCanBeTapped) {
  // One gold short of the smallest chip. The choice still falls on index 0 and is reported with
  // code 17, so a chip is selected even though no button can be pressed.
  chips(99);
  EXPECT_EQ(views.players->getSelectedIndex(), 0);
  EXPECT_EQ(chipCodes().back(), 17);
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(own("chouma" + std::to_string(i))->isTouchEnabled()) << i;
  EXPECT_FALSE(own("repeat")->isTouchEnabled());
  EXPECT_EQ(pictureOf(widget(own("repeat"), "label")), "dcx_repeat_xiazhu_unclick.png");

  // The larger row: the table's six values from the second.
  views.players->updateFlagMoney({100, 1'000, 10'000, 100'000, 1'000'000, 5'000'000}, 1);
  EXPECT_EQ(views.players->getMinmoney(), 1'000);
  // With offset 1, button index 4 shows entry 5, the last of the six values.
  EXPECT_EQ(views.players->chip(4), 5'000'000);
}

TEST_F(RedBlackViews, SeatsShowWhoSitsAndRecordTheUsersOwnPlace) {
  Json::Value list(Json::arrayValue);
  auto entry = [](int seatId, int uid) {
    Json::Value e(Json::objectValue);
    e["seatid"] = seatId;
    e["uid"] = uid;
    e["money"] = 1'000'000;
    e["name"] = "x";
    e["viplevel"] = 2;
    return e;
  };
  // One entry is a stranger on a rich seat, one is the user on his own place and one names seat 9,
  // which the room does not have and which must do no harm.
  list.append(entry(4, 60001));
  list.append(entry(7, model()->uid));
  list.append(entry(9, 60002));
  views.players->updateSeatInfo(engine::JsonView(list));
  EXPECT_EQ(model()->ownRichSeat, 7) << "the own place is recorded though it draws nothing";
  EXPECT_TRUE(views.players->seatTaken(4));
  EXPECT_FALSE(views.players->seatTaken(0));
  EXPECT_EQ(seat(4)->getOpacity(), 255);
  EXPECT_TRUE(seat(4)->isTouchEnabled());
  EXPECT_TRUE(widget(seat(4), "head_kuang")->isVisible());
  EXPECT_FALSE(widget(seat(4), "no_play")->isVisible());
  EXPECT_EQ(seat(0)->getOpacity(), 0) << "an empty seat's slot is transparent";
  EXPECT_FALSE(seat(0)->isTouchEnabled());
  // The slot of an empty seat takes no touches itself; its "no_play" picture takes the tap and
  // reports the same seat code.
  EXPECT_TRUE(widget(seat(0), "no_play")->isTouchEnabled());

  tap(seat(4));
  tap(widget(seat(0), "no_play"));
  // Seat codes are 9 plus the seat: 13 for seat 4, 9 for seat 0, 15 for the crowd on seat 6 and 16
  // for the user on seat 7.
  tap(seat(kRules.crowdSeat));
  tap(own("head_kuang"));
  ASSERT_EQ(seatEvents.size(), 4u);
  EXPECT_EQ(seatEvents[0].code, 13);
  EXPECT_EQ(seatEvents[0].kind, K::RichSeat);
  EXPECT_EQ(seatEvents[1].code, 9);
  EXPECT_EQ(seatEvents[2].code, 15);
  EXPECT_EQ(seatEvents[3].code, 16);

  const engine::Rect head = harness::worldBox(own("head_kuang"));
  // For his own place the position is the middle of the head frame and not of the whole panel. One
  // unit of tolerance absorbs rounding.
  EXPECT_NEAR(views.players->getSeatPos(7).x, head.midX(), 1);
  EXPECT_NEAR(views.players->getSeatPos(7).y, head.midY(), 1);
  EXPECT_EQ(views.players->getSeatPos(8), engine::Vec2{});
}

TEST_F(RedBlackViews, AWinRisesOverARichSeatOnly) {
  const std::size_t before = seat(2)->getChildren().size();
  views.players->showFloatWord(0, 6, 5'000);
  views.players->showFloatWord(0, 7, 5'000);
  // The arguments are the delay, the seat and the amount. The label is added to the seat at once,
  // and the half second only holds back its movement.
  views.players->showFloatWord(0.5f, 2, 5'000);
  ASSERT_EQ(seat(2)->getChildren().size(), before + 1);
  // The newest child stands last in the list, so this is the label just added.
  engine::Widget* rising = dynamic_cast<engine::Widget*>(seat(2)->getChildren().back());
  ASSERT_NE(rising, nullptr);
  EXPECT_EQ(textOf(widget(rising, "floatword")), "+5000");
  const float start = rising->getPositionY();
  // After 1.2 seconds, 0.5 of delay and 0.7 of rising have passed, enough for more than 20 units.
  // One second later the label has removed itself.
  player.run(1.2);
  EXPECT_GT(rising->getPositionY(), start + 20);
  player.run(1.0);
  EXPECT_EQ(seat(2)->getChildren().size(), before) << "gone after its rise";
}

TEST_F(RedBlackViews, TheThirdCardOpensLargeThenShowsItsBadge) {
  views.cards->reset();
  views.cards->sendNewCard(true);
  engine::Widget* third = views.cards->card(2);
  // Converting the empty vector gives the card's anchor point on the screen. At the start of the
  // deal each card is one step further along, so the third is two steps from the first.
  EXPECT_NEAR(third->convertToWorldSpaceAR({}).x, RQ_PkRoomCard::kDealFrom.x + 2 * RQ_PkRoomCard::kDealStep, 1);
  player.run(1.7);
  // Hand 1 is black and uses cards 0 to 2; hand 0 is red and uses cards 3 to 5. The third value is
  // kept for the later opening.
  views.cards->openTwoCard(1, 0x0d, 0x2d, 0x18, true);
  views.cards->openLastCardAndType(1, 5, 1.5f, true, 0);
  // The card's value is known as soon as the opening is ordered, before the picture turns, so the
  // logic does not depend on the animation.
  EXPECT_EQ(views.cards->cardOf(2), 0x18);
  // The sum is the 1.5 seconds of delay plus 0.7 of the opening, a moment when the card is
  // enlarged and the badge must still be hidden.
  player.run(1.5f + 0.7f);
  EXPECT_NEAR(third->convertToWorldSpaceAR({}).x, RQ_PkRoomCard::kZoomAt.x, 2) << "large at the centre";
  EXPECT_FALSE(views.cards->badge(1)->isVisible());
  // Now 3.8 seconds have passed since the order, just beyond the 1.5 of delay and 2.2 of opening
  // that bring the badge.
  player.run(1.6);
  EXPECT_TRUE(views.cards->badge(1)->isVisible()) << "after the delay and 2.2 s";
  EXPECT_EQ(textOf(widget(views.cards->badge(1), "label")), "对子");
  // The picture is named after the hexadecimal value, so 0x18 becomes card_18.
  EXPECT_EQ(pictureOf(widget(third, "type")), "zjh_room/poker1/card_18.png");
  EXPECT_FALSE(views.cards->badge(0)->isVisible());

  // A resynchronised hand shows at once, with no badge; a type outside 1-6 leaves the label.
  views.cards->openTwoCard(0, 0x31, 0x32, 0x33, false);
  views.cards->openLastCardAndType(0, 0, 0, false, 1);
  EXPECT_EQ(pictureOf(widget(views.cards->card(5), "type")), "zjh_room/poker1/card_33.png");
  EXPECT_FALSE(views.cards->badge(0)->isVisible());
}

TEST_F(RedBlackViews, TheResultLightStaysTaggedUntilRemoved) {
  views.tip->showWinEffect(1, 1, 1);
  engine::Widget* tipRoot = widget(views.layout, "tip_root");
  // The light is reachable through its pointer and through its tag, and the removal has to clear
  // both.
  ASSERT_NE(views.tip->winArmature(), nullptr);
  EXPECT_EQ(views.tip->winArmature()->getTag(), RQ_PkRoomTip::kWinTag);
  EXPECT_EQ(tipRoot->getNodeByTag(RQ_PkRoomTip::kWinTag), views.tip->winArmature());
  views.tip->removeAllAnim();
  EXPECT_EQ(views.tip->winArmature(), nullptr);
  EXPECT_EQ(tipRoot->getNodeByTag(RQ_PkRoomTip::kWinTag), nullptr);
}

TEST_F(RedBlackViews, CoinsLandAroundTheirAreaAndGoToTheWinningSide) {
  // The layer is emptied first, because the coin counts below are totals.
  views.tip->reset();
  views.tip->showSendNewCoinEffect(0, 2, 2'000'000, false);
  views.tip->showSendNewCoinEffect(3, 0, 500, false);
  ASSERT_EQ(views.tip->coinCount(), 15u);
  const engine::Vec2 luck = views.action->getBetPos(2);
  for (engine::Node* coin : views.tip->coinLayer()->getChildren()) {
    // Each coin carries its area as tag, so the coins of the other area are passed over.
    if (coin->getTag() != 2) continue;
    const engine::Vec2 at = coin->convertToWorldSpaceAR({});
    // The scatter reaches 100 units to the sides, 60 down and 40 up. The extra half unit allows
    // for rounding.
    EXPECT_LE(std::abs(at.x - luck.x), 100.5f);
    EXPECT_GE(at.y, luck.y - 60.5f);
    EXPECT_LE(at.y, luck.y + 40.5f);
  }
  RQ_PKRoomDataManager* table = RQ_PKRoomDataManager::getInstance();
  // The winner's flags are written to the shared table before the coins are sent, so the effect
  // finds black as the winning side.
  table->blackFlag = 0;
  table->redFlag = 1;
  views.tip->showGoldToWinner(0, 1, 1);
  views.tip->showGoldToSeat(3, 0);
  views.tip->showGoldToSeat(8, 0);  // no such seat
  // The two flights together add 50 coins to the 15 on the table. Seat 8 does not exist and adds
  // none.
  EXPECT_EQ(views.tip->coinCount(), 65u);
  player.run(1.2);
  // After their flight any coins still in the layer have to be invisible, so none stay on the
  // table.
  for (engine::Node* coin : views.tip->coinLayer()->getChildren()) EXPECT_FALSE(coin->isVisible());
}

TEST_F(RedBlackViews, BubblesSitBesideTheirSeatsAndNoneOnTheOwnPanel) {
  engine::Widget* tipRoot = widget(views.layout, "tip_root");
  views.tip->showTalk(7, "hello");
  // The tag is a base plus the seat, so a bubble can be looked up for each seat. Seat 7, the own
  // panel, must have none.
  EXPECT_EQ(tipRoot->getNodeByTag(rooms::SeatEffects::kBubbleTag + 7), nullptr);
  views.tip->showTalk(6, "hello");
  engine::Node* bubble = tipRoot->getNodeByTag(rooms::SeatEffects::kBubbleTag + 6);
  ASSERT_NE(bubble, nullptr);
  // The bubble stands 35 units to the right of its seat's point.
  EXPECT_NEAR(bubble->convertToWorldSpaceAR({}).x, views.tip->seatPoints[6].x + 35, 1);
  views.tip->showBigFace(0, 1, 4, 0, 1);
  EXPECT_EQ(tipRoot->getNodeByTag(rooms::SeatEffects::kFramedMagicTag), nullptr);
  // The two calls differ only in their last two arguments. The first leaves no framed node under
  // the base tag, the second leaves one under the base plus 4.
  views.tip->showBigFace(0, 1, 4, 4, 2);
  EXPECT_NE(tipRoot->getNodeByTag(rooms::SeatEffects::kFramedMagicTag + 4), nullptr);
}

TEST_F(RedBlackViews, TheMenuOffersItsRowsOnce) {
  // The rank switch is turned off before the menu opens, so its row is neither visible nor
  // tappable.
  model()->redblackRankOpen = 0;
  rooms::RoomMenu* menu = RQ_PkRoomBack::startRQ_PkRoomBack(50, 0);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(RQ_PkRoomBack::startRQ_PkRoomBack(50, 0), menu) << "a second tap finds the open menu";
  // The menu's answers go into barCodes as well, so the vector is emptied first and holds just the
  // tapped row afterwards.
  barCodes.clear();
  menu->setResultCallback({views.scene, [this](engine::Scene*, int c) { barCodes.push_back(c); }});
  // The menu is given half a second to open, so the tap is aimed at the row's final place.
  player.run(0.5);
  engine::Widget* panel = widget(menu, "rb_bgView");
  EXPECT_FALSE(widget(panel, "menu_rank")->isVisible());
  EXPECT_FALSE(widget(panel, "menu_rank")->isTouchEnabled());
  EXPECT_FALSE(widget(panel, "menu_award")->isVisible());
  tap(widget(panel, "menu_cardtype"));
  EXPECT_EQ(barCodes, std::vector<int>{RQ_PkRoomBack::kCardTypes});
  EXPECT_EQ(rooms::RoomMenu::find(), nullptr) << "an item removes the menu at once";
  model()->redblackRankOpen = 1;
}

}  // namespace
}  // namespace test
