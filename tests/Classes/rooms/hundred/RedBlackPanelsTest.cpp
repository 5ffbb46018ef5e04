/*
 * Drives the red-black room's panels and dialogs on a running scene, and checks the plain helpers
 * for reward markers and typed commands. The fixture logs in on the practice server and then swaps
 * the hall for an empty scene, onto which a test adds a panel or lets the panel's own start method
 * do it. What a panel draws comes from its arguments, the room's table, the model or a kept server
 * reply, so tests fill these before they create or refresh it. Widgets are then found by name, and
 * the player has to run for taps and replies to take effect.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "net/http/CCHttpAgent.h"
#include "practice/server/Server.h"
#include "rooms/hundred/AutoMode.h"
#include "rooms/hundred/BetReward.h"
#include "rooms/hundred/RQ_PKRoomDataManager.h"
#include "rooms/hundred/RQ_PkRoomInfo.h"
#include "rooms/hundred/RQ_PkRoomTrend.h"
#include "rooms/hundred/RedBlackDialogs.h"
#include "tests/Classes/hall/login/LoginFixture.h"
#include "tests/support/Nodes.h"

namespace test {
namespace {

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
RQ_PKRoomDataManager* room() { return RQ_PKRoomDataManager::getInstance(); }
// Asked for anew on each call, because SetUp and the trend test replace the scene.
engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

TEST(RedBlackRewardBar, TheMarkersSpreadByTheirShareOfTheTopTier) {
  // Positions count from the middle of the bar: share of the top tier times the width, less half
  // the width. For 10,000,000 of 50,000,000 that is 0.2 * 772 - 386 = -231.6. Only the first
  // marker gets 10 more.
  const auto xs = hundred::rewardMarkers({2'000'000, 10'000'000, 25'000'000, 50'000'000}, hundred::kRewardBarWidth);
  EXPECT_FLOAT_EQ(xs[0], 0.04f * 772 - 386 + 10) << "the first a little right of its share";
  EXPECT_FLOAT_EQ(xs[1], 0.2f * 772 - 386);
  EXPECT_FLOAT_EQ(xs[2], 0);
  // There is no share to work out with a top tier of 0, so it counts as 0 instead of dividing. The
  // first marker still gets its extra 10: -386 + 10 = -376.
  const auto unset = hundred::rewardMarkers({5, 10, 20, 0}, hundred::kRewardBarWidth);
  EXPECT_FLOAT_EQ(unset[0], -376) << "a top tier of 0 puts them at the left end";
  EXPECT_FLOAT_EQ(unset[2], -386);
  const auto huge = hundred::rewardMarkers(
      {3'000'000'000'000, 6'000'000'000'000, 9'000'000'000'000, 12'000'000'000'000}, hundred::kRewardBarWidth);
  EXPECT_FLOAT_EQ(huge[1], 0) << "64-bit tiers";
}

TEST(RedBlackCommands, ThePanelAndTheOldWindowTakeTheirOwnNumbers) {
  struct Case {
    const char* typed;
    const hundred::CommandRules* rules;
    int interval;
    int64_t amount;
    std::optional<int64_t> toast;
  };
  // 60 and 100 are the starting settings, so a refused number shows as no change. The panel
  // refuses an interval of 10 and takes 11. The two rule sets announce opposite things: the panel
  // toasts a new amount but not a new interval, the old window the interval but not the amount.
  const Case cases[] = {
      {"@setadts 10", &hundred::kPanelCommands, 60, 100, {}},
      {"@setadts 11", &hundred::kPanelCommands, 11, 100, {}},
      {"@setadts 11", &hundred::kOldWindowCommands, 11, 100, 11},
      {"@setadcoin 10", &hundred::kPanelCommands, 60, 10, 10},
      {"@setadcoin 10", &hundred::kOldWindowCommands, 60, 100, {}},
      {"@setadcoin 99", &hundred::kOldWindowCommands, 60, 100, {}},
      {"@setadcoin 100", &hundred::kOldWindowCommands, 60, 100, {}},
      {"@setadcoin 101", &hundred::kOldWindowCommands, 60, 101, {}},
  };
  for (const Case& c : cases) {
    // Fresh settings for each case, so that an accepted number does not carry over into the next
    // row.
    hundred::AutoSettings settings;
    const hundred::TypedLine typed = hundred::readTypedLine(c.typed, settings, *c.rules);
    // A line with a refused number still counts as a command.
    EXPECT_TRUE(typed.command) << c.typed;
    EXPECT_EQ(settings.interval, c.interval) << c.typed;
    EXPECT_EQ(settings.amount, c.amount) << c.typed;
    EXPECT_EQ(typed.toast, c.toast) << c.typed;
  }
}

/// The red-black panels and dialogs over a scene of their own, with the user logged in on the practice server.
class RedBlackPanels : public LoginFixture {
 protected:
  void SetUp() override {
    launch();
    // A fatal failure here keeps the test body from running, so the tests can take a logged-in
    // user for granted.
    ASSERT_TRUE(reachesHall());
    player.run(0.5);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // Gives the director time to make the change before a test asks for the running scene.
    player.run(0.2);
  }

  engine::Widget* widget(engine::Node* within, const std::string& name) { return kit::widget(within, name); }
  std::string text(engine::Node* within, const std::string& name) { return harness::textOf(widget(within, name)); }
  // Gives an empty string when the widget is absent or is no image, so the comparison fails with a
  // message instead of a crash.
  std::string picture(engine::Node* within, const std::string& name) {
    auto* image = dynamic_cast<engine::ImageView*>(widget(within, name));
    return image ? image->getTextureFile() : std::string();
  }
  void tap(engine::Widget* w) {
    // On null this fails the test but returns only from this helper; the calling test goes on.
    ASSERT_NE(w, nullptr);
    const engine::Rect box = harness::worldBox(w);
    player.tap(box.midX(), box.midY());
    player.run(0.1);
  }
  /// A layout of the info panel's widgets, as the room's table holds them, on the running scene.
  engine::Widget* infoLayout() {
    std::string children;
    auto label = [&](const std::string& name) {
      // Each entry ends in a comma, so something must always follow it in the list.
      children += R"({"type": "Label", "name": ")" + name + R"(", "text": ""},)";
    };
    for (const char* n : {"red_total_label", "black_total_label", "luck_total_label", "red_single_label",
                          "black_single_label", "luck_single_label"}) {
      label(n);
    }
    for (const char* kind : {"baozi", "shunjin", "jinhua", "shunzi", "duizi"}) {
      label(std::string("luck_") + kind + "_label");
      label(std::string("luck_") + kind + "_bei");
    }
    for (int i = 1; i <= 3; ++i) {
      children += R"({"type": "Image", "name": "qushi)" + std::to_string(i) + R"("},)";
      // The nested label starts as "?", which tells a cell that was written from one left as it
      // was.
      children += R"({"type": "Image", "name": "qushi_type)" + std::to_string(i) +
                  R"(", "children": [{"type": "Label", "name": "label", "text": "?"}]},)";
    }
    // Has to come last: it is the one child without a trailing comma, which closes the list as
    // valid JSON.
    children += R"({"type": "Image", "name": "game_state_bg", "children": [{"type": "Label", "name": "Label_119"}]})";
    const std::string text =
        R"({"layout": 1, "size": [1280, 720], "root": {"type": "Panel", "name": "info_root", "w": 1280, "h": 720,
            "children": [)" +
        children + "]}}";
    engine::Widget* layout = engine::LayoutReader::widgetFromText(text, "info");
    engine::WidgetLayer* layer = engine::WidgetLayer::create(0, true, true);
    layer->addWidget(layout);
    running()->addChild(layer);
    return layout;
  }
};

TEST_F(RedBlackPanels, TheInfoPanelWritesThePhaseTheStakesAndTheStrip) {
  engine::Widget* layout = infoLayout();
  RQ_PkRoomInfo* info = RQ_PkRoomInfo::create(layout);
  ASSERT_NE(info, nullptr);
  running()->addChild(info);
  engine::Widget* phase = widget(layout, "game_state_bg");
  // Seconds are padded to two digits. At 0 the text is still written but the background is hidden.
  // State 7 is unknown: it empties the text and leaves the background alone, so its false comes
  // from the row before and the order of the last two rows matters.
  const struct {
    int state, countdown;
    const char* shown;
    bool background;
  } phases[] = {{1, 10, "下注时间:10", true},   {1, 9, "下注时间:09", true},  {3, 5, "等待开局:05", true},
                {2, 12, "结算进行中:12", true}, {1, 0, "下注时间:00", false}, {7, 5, "", false}};
  for (const auto& p : phases) {
    info->updateGameStateInfo(p.state, p.countdown);
    EXPECT_EQ(text(phase, "Label_119"), p.shown) << p.state << " " << p.countdown;
    EXPECT_EQ(phase->isVisible(), p.background) << p.state << " " << p.countdown << ": another state leaves it";
  }
  info->resetXiaZhuInfo();
  EXPECT_EQ(text(layout, "red_total_label"), "0");
  EXPECT_EQ(text(layout, "luck_single_label"), "点击下注");
  // Sides are 0 red, 1 black and 2 luck; 3 has no widgets and changes nothing. 25,000 is shown in
  // units of 10,000 as 2.50万, and 3,000,000,000, too big for a 32-bit int, in units of 100,000,000
  // as 30亿. An own stake of 0 keeps the prompt to bet.
  info->updateSingleXiaZhu(1, 25'000);
  info->updateTotalXiaZhu(2, 3'000'000'000);
  info->updateSingleXiaZhu(0, 0);
  info->updateTotalXiaZhu(3, 9);
  EXPECT_EQ(text(layout, "black_single_label"), "2.50万");
  EXPECT_EQ(text(layout, "luck_total_label"), "30亿");
  EXPECT_EQ(text(layout, "red_single_label"), "点击下注");

  // The multiples go in the order baozi, shunjin, jinhua, shunzi, duizi, so the last one, 3,
  // belongs to duizi.
  info->updateLuckBeiShu(100, 50, 20, 10, 3);
  EXPECT_EQ(text(layout, "luck_duizi_bei"), "3倍");
  // Hand types count from 1, so 2 lights the shunjin row. Type 9 matches no row and must not
  // disturb the colours.
  info->updateLuckBeiWinEffect(2, 0);
  info->updateLuckBeiWinEffect(9, 0);
  auto ink = [&](const char* name) { return dynamic_cast<engine::Text*>(widget(layout, name))->getTextColor(); };
  EXPECT_EQ(ink("luck_shunjin_bei"), (engine::Color4B{255, 210, 0, 255})) << "won";
  EXPECT_EQ(ink("luck_baozi_label"), (engine::Color4B{10, 92, 64, 255}));

  // Four entries for three cells: the strip takes the first three in order, so the third cell
  // shows 13 as 对K and the trailing 1 is not drawn there.
  room()->stripColours = {0, 1, 2, 0};
  room()->stripTypes = {9, 8, 13, 1};
  info->updateTableTrendColor();
  info->updateTableTrendCardType();
  EXPECT_EQ(picture(layout, "qushi1"), "honghei_room/rb_hongse.png");
  EXPECT_EQ(picture(layout, "qushi3"), "honghei_room/rb_heise.png") << "anything but 0 is black";
  EXPECT_EQ(picture(layout, "qushi_type1"), "honghei_room/honghei_icon_zoushikuang2.png") << "nines are lucky";
  EXPECT_EQ(picture(layout, "qushi_type2"), "honghei_room/honghei_icon_zoushikuang1.png") << "eights are not";
  EXPECT_EQ(text(widget(layout, "qushi_type3"), "label"), "对K");
}

TEST_F(RedBlackPanels, TheChatStripDropsLinesWhileOffAndStartsOneASecond) {
  engine::Widget* layout = infoLayout();
  RQ_PkRoomChat* strip = RQ_PkRoomChat::create(layout);
  ASSERT_NE(strip, nullptr);
  running()->addChild(strip);
  model()->bulletChatOn = 0;
  // The third value is the seat. With the switch off the line is discarded on arrival, which is
  // why turning the switch on before the next update does not bring it back.
  strip->startTalk({"清风", "", 7, 1, 0, "不会出现"});
  model()->bulletChatOn = 1;
  strip->updateInfo111(1);
  EXPECT_FALSE(harness::shows(layout, "不会出现")) << "dropped, not kept for later";
  // Only the first line comes from seat 7, the user's own; the others come from seat 6.
  for (int i = 0; i < 5; ++i)
    strip->startTalk({"p" + std::to_string(i), "", i == 0 ? 7 : 6, 1, 0, "句" + std::to_string(i)});
  strip->updateInfo111(1);
  EXPECT_EQ(strip->queued(), 4u) << "one a second";
  engine::Label* own = nullptr;
  // The strip makes its labels itself and they are not in the layout's text, so the line is looked
  // up by what it says.
  for (engine::Node* node : harness::visibleNodes(layout)) {
    if (harness::textOf(node) == "句0") own = dynamic_cast<engine::Label*>(node);
  }
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->getTextColor(), (engine::Color4B{255, 0, 0, 255})) << "the player's own line, seat 7";
  // Four lines are still waiting here; an update with the switch off empties the queue instead of
  // showing them.
  model()->bulletChatOn = 0;
  strip->updateInfo111(1);
  EXPECT_EQ(strip->queued(), 0u);
  EXPECT_TRUE(layout->isVisible()) << "the strip itself stays";
}

TEST_F(RedBlackPanels, TheTrendDrawsRunsWithTailsAndTheWinningHands) {
  // A column holds six rows. The seven reds fill column 0 and the last one moves to column 1, row
  // 5. The two blacks start their own run at the top of column 1, so both runs share that column
  // with a gap from row 2.
  room()->trendColours = {0, 0, 0, 0, 0, 0, 0, 1, 1};
  // 21 entries fit the narrower list and the 22nd opens another column, 62 wide: 883 + 62 = 945.
  // The last entry is a king so that the trend's own spelling can be looked for.
  room()->trendTypes.assign(22, 30);
  room()->trendTypes.back() = 13;
  room()->redCount = 7;
  room()->blackCount = 2;
  room()->flushTime = "4";
  RQ_PkRoomTrend* trend = RQ_PkRoomTrend::showTrend();
  ASSERT_NE(trend, nullptr);
  EXPECT_EQ(RQ_PkRoomTrend::showTrend(), trend) << "one at a time";
  EXPECT_TRUE(room()->trendOpen);
  // The name holds the column first, then the row. A drawn cell's tag is its colour, 0 for red and
  // 1 for black.
  auto cell = [&](int c, int r) { return widget(trend, "color_" + std::to_string(c) + "_" + std::to_string(r)); };
  for (int r = 0; r < 6; ++r) EXPECT_EQ(cell(0, r)->getTag(), 0) << r;
  EXPECT_EQ(cell(1, 0)->getTag(), 1);
  EXPECT_EQ(cell(1, 1)->getTag(), 1);
  EXPECT_FALSE(cell(1, 2)->isVisible());
  EXPECT_EQ(cell(1, 5)->getTag(), 0) << "the seventh red turns right along the bottom";
  EXPECT_EQ(picture(trend, "color_1_5"), "honghei_room/rb_trend_hongse.png");
  EXPECT_EQ(text(widget(trend, "red_title_bg"), "label"), "7");
  EXPECT_EQ(text(trend, "shunzi_time"), "4") << "the third counter shows the flush's";

  auto* list = dynamic_cast<engine::ScrollView*>(widget(trend, "cardtype_root"));
  ASSERT_NE(list, nullptr);
  EXPECT_FLOAT_EQ(list->getInnerContainerSize().width, 945) << "22 entries widen the list by a column";
  EXPECT_TRUE(harness::shows(list, "对k")) << "the trend's own name of the kings";
  room()->trendTypes.pop_back();
  // Draws again from the table's lists, here with 21 entries, so the inner width has to shrink as
  // well as grow.
  trend->initContent();
  EXPECT_FLOAT_EQ(list->getInnerContainerSize().width, 883);

  // The window is not closed by its button here; it goes away with its scene, and the open flag
  // has to fall all the same.
  engine::Scene* fresh = engine::Scene::create();
  engine::Director::getInstance()->replaceScene(fresh);
  player.run(0.2);
  EXPECT_EQ(RQ_PkRoomTrend::open(), nullptr) << "found by its tag on the running scene only";
  EXPECT_FALSE(room()->trendOpen) << "the flag does not outlive the window";
}

TEST_F(RedBlackPanels, TheTrendClosesOnItsButtonAndStopsTheRequests) {
  RQ_PkRoomTrend* trend = RQ_PkRoomTrend::showTrend();
  // Time passes before and after the tap, so the window is up when it is tapped and gone when it
  // is looked for.
  player.run(0.3);
  tap(widget(trend, "close"));
  player.run(0.3);
  EXPECT_EQ(RQ_PkRoomTrend::open(), nullptr);
  EXPECT_FALSE(room()->trendOpen);
}

TEST_F(RedBlackPanels, TheChatPanelSpeaksTheRoomsMessagesWithSixPhrases) {
  // The rules can be asked for phrases and messages without a panel, so the message contents are
  // checked before one is created.
  const rooms::ChatRules rules = hundred::redBlackChatRules();
  const std::vector<rooms::Phrase> phrases = rules.phrases();
  ASSERT_EQ(phrases.size(), 6u);
  EXPECT_EQ(phrases[0].text, "大家好,很高兴见到各位");
  EXPECT_EQ(phrases[5].text, "青山不改,绿水长流,后会有期");
  const Json::Value line = rules.phraseMessage(phrases[2]);
  EXPECT_EQ(line["cmd"].asInt(), 6019);
  EXPECT_EQ(line["uid"].asInt(), model()->uid);
  EXPECT_FALSE(line.isMember("gtype")) << "no red-black message carries a game type";
  room()->ownSeat = 4;
  // Faces are chosen from 0 but sent from 1, so 3 becomes expressionid 4. The rules were made
  // before ownSeat was set to 4, so the seat has to be read when the message is built.
  const Json::Value face = rules.faceMessage(3);
  EXPECT_EQ(face["cmd"].asInt(), 6029);
  EXPECT_EQ(face["expressionid"].asInt(), 4);
  EXPECT_EQ(face["seatid"].asInt(), 4) << "from the seat the room's table holds for the user";
  EXPECT_FALSE(face.isMember("uid"));

  // The panel opens on the tab remembered in the model; 0 is chat_tab, which is therefore the one
  // in the brighter colour.
  model()->redBlackChatTab = 0;
  rooms::ChatPanel* panel = RQ_PkRoomNewTalk::create();
  ASSERT_NE(panel, nullptr);
  running()->addChild(panel, rooms::ChatPanel::kZOrder);
  player.run(0.2);
  // Every tab's text is named "label", so the search has to start from the tab and not from the
  // panel.
  auto ink = [&](const char* tab) {
    return dynamic_cast<engine::Text*>(widget(widget(panel, tab), "label"))->getTextColor();
  };
  EXPECT_EQ(ink("chat_tab"), (engine::Color4B{255, 237, 208, 255}));
  EXPECT_EQ(ink("record_tab"), (engine::Color4B{201, 166, 132, 255}));
  tap(widget(panel, "biaoqing_tab"));
  EXPECT_EQ(model()->redBlackChatTab, 1) << "remembered for the next opening";
}

TEST_F(RedBlackPanels, TheOldWindowKeepsItsThresholdsAndClosesAfterACommand) {
  model()->autoChatAmount = 100;
  RQ_PkRoomTalk* talk = RQ_PkRoomTalk::start();
  ASSERT_NE(talk, nullptr);
  player.run(0.2);
  EXPECT_TRUE(harness::shows(talk, "红黑大战,谁与争锋")) << "its seventh preset line";
  // The newer panel's rules would take 10; this window's rules refuse it, so the amount stays at
  // the 100 set above.
  talk->setTyped("@setadcoin 10");
  tap(widget(talk, "Button_11"));
  EXPECT_EQ(model()->autoChatAmount, 100) << "the window wants 100 or more";
  EXPECT_EQ(running()->getChildByTag(hundred::OldChatWindow::kTag), nullptr) << "closed all the same";
}

TEST_F(RedBlackPanels, TheRankKeepsItsOwnCopyAndDrawsTodayFirst) {
  // A fresh packet is in the waiting state. Both replies are reset so that a later change of
  // status shows which of them the rank has written to.
  model()->redBlackRankReply = CCHttpPacket();
  model()->winnersBoardReply = CCHttpPacket();
  RQ_PkRoomRank::start();
  auto* rank = dynamic_cast<RQ_PkRoomRank*>(running()->getChildByTag(hundred::WinnersBoard::kTag));
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->board(), RQ_PkRoomRank::kToday);
  auto* today = dynamic_cast<engine::ListView*>(widget(rank, "caifu_list"));
  ASSERT_NE(today, nullptr);
  // The rows arrive with the server's answer, so the list is empty until then.
  ASSERT_TRUE(harness.runUntil([&] { return !today->getItems().empty(); }, 5));
  // kNotJson is the normal outcome here, not a failure: the list already has its rows at this
  // point.
  EXPECT_EQ(model()->redBlackRankReply.status, CCHttpPacket::kNotJson) << "kept for the next opening";
  EXPECT_EQ(model()->winnersBoardReply.status, CCHttpPacket::kWaiting) << "the other rooms' copy is not touched";
  // Going to the other list and back must not add the rows a second time, so their number is
  // compared afterwards.
  const std::size_t rows = today->getItems().size();
  tap(widget(rank, "yingli_btn"));
  EXPECT_EQ(rank->board(), RQ_PkRoomRank::kYesterday);
  EXPECT_TRUE(widget(rank, "yinli_list")->isVisible());
  tap(widget(rank, "jinbi_btn"));
  EXPECT_EQ(today->getItems().size(), rows) << "filled once";
}

TEST_F(RedBlackPanels, TheBetRewardSpreadsItsTiersAndClaimsThem) {
  // More than the top tier asks for, so every tier can be claimed and the progress bar has to stop
  // at 100.
  harness.server()->accounts().addToCounter(model()->uid, "bets.Rb", 60'000'000);
  CCHttpAgent::getInstance()->doGetBetRewardInfoByRedBlack();
  CCHttpPacket* state = CCHttpAgent::getInstance()->packetOf(1117);
  // The reply has to be in before the dialog opens, so that the tiers are there to be drawn.
  ASSERT_TRUE(harness.runUntil([&] { return state->status != CCHttpPacket::kWaiting; }, 5));
  RQ_PKRoomBetReward::start();
  player.run(0.5);
  engine::Node* dialog = running()->getChildByTag(RQ_PKRoomBetReward::kTag);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FLOAT_EQ(widget(dialog, "dot1")->getPositionX(), 0.04f * 772 - 386 + 10);
  EXPECT_FLOAT_EQ(widget(dialog, "gift3")->getPositionX(), 0) << "a gift follows its marker";
  EXPECT_EQ(dynamic_cast<engine::LoadingBar*>(widget(dialog, "progress"))->getPercent(), 100) << "past the top";
  engine::Widget* claim = widget(dialog, "lingquBtn");
  ASSERT_TRUE(claim->isTouchEnabled());
  tap(claim);
  // The button goes dead only after the claim is answered, so this waits instead of checking right
  // after the tap.
  ASSERT_TRUE(harness.runUntil([&] { return !claim->isTouchEnabled(); }, 5));
  EXPECT_EQ(widget(claim, "label")->getOpacity(), 40);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(picture(dialog, "gift" + std::to_string(i)), "zjh_shop/shop_goods_gold_010.png") << i;
  }
  // The claim is also written back into the kept reply: the fourth tier is marked 2 and has_get
  // falls to 0, in step with the dead button.
  EXPECT_EQ(state->respValue["data"]["bet_config"][3]["is_get"].asInt(), 2);
  EXPECT_EQ(state->respValue["data"]["has_get"].asInt(), 0);
}

TEST_F(RedBlackPanels, ABetRewardOfThreeTiersShowsNothing) {
  CCHttpPacket* state = CCHttpAgent::getInstance()->packetOf(1117);
  // The reply is filled in by hand and marked as parsed, so the dialog opens on it without asking
  // the server.
  state->status = CCHttpPacket::kParsed;
  state->respValue = Json::Value(Json::objectValue);
  Json::Value tier(Json::objectValue);
  tier["bet_num"] = 100;
  // One tier short of the four that the dialog has markers and gifts for.
  for (int i = 0; i < 3; ++i) state->respValue["data"]["bet_config"].append(tier);
  RQ_PKRoomBetReward::start();
  player.run(0.5);
  engine::Node* dialog = running()->getChildByTag(RQ_PKRoomBetReward::kTag);
  ASSERT_NE(dialog, nullptr);
  // The frame is still shown, so a short list leaves an empty dialog and not a partly drawn one.
  EXPECT_TRUE(widget(dialog, "award_root")->isVisible());
  EXPECT_EQ(text(dialog, "label1"), "") << "no tier drawn";
}

}  // namespace
}  // namespace test
