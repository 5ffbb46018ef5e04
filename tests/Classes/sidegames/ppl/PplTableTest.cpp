// The PPL room against the practice server's PPL venue, by drags and taps.
#include <gtest/gtest.h>

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "engine/action/AnimationCache.h"
#include "engine/app/Window.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "net/http/CCHttpAgent.h"
#include "net/socket/JPacket.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "sidegames/ppl/PplCard.h"
#include "sidegames/ppl/PplTip.h"
#include "sidegames/ppl/RQ_PPLEnd.h"
#include "sidegames/ppl/RQ_PPLRoom.h"
#include "tests/Classes/hall/lobby/HallFixture.h"
#include "tests/support/Nodes.h"
#include "tests/support/SideGames.h"

namespace test {
namespace {

// SetUp seats the player in a PPL room before each test. The room and its board are looked up on
// each call instead of being stored, because some tests leave the room or have it replaced.
// board() goes straight through the pointer, so it needs a running room.
class PplTable : public HallFixture {
 protected:
  void SetUp() override { harness::openPplRoom(player); }
  RQ_PPLRoom* room() const { return RQ_PPLRoom::running(); }
  RQ_PPLCard* board() const { return room()->board(); }
  /// Waits for the player's own turn with its cards dealt and in place.
  void ownTurn() {
    // The hand is tested for being empty before front() is read. A card with running actions is
    // still on its way, so a drag from its position would start at a passing point. A failed
    // ASSERT returns only from this helper: the calling test is marked as failed but goes on.
    ASSERT_TRUE(harness.runUntil(
        [this] {
          return room()->turnUid() == model()->uid && !board()->hand().empty() &&
                 board()->hand().front()->getNumberOfRunningActions() == 0;
        },
        40));
  }
  // The drag starts where the card stands at this moment, its node position serving directly as
  // the screen point. handIndex is not checked, so the hand must hold more cards than that.
  void dragTo(int handIndex, engine::Vec2 to) {
    const engine::Vec2 from = board()->hand()[handIndex]->getPosition();
    player.drag(from.x, from.y, to.x, to.y);
  }
  // Gives a packet straight to the room's handler, so a test can choose fields that the practice
  // server need not send. The text is copied because the parameter is const and parse1 gets a
  // plain string; a result of 0 means that it parsed.
  void hear(const std::string& json) {
    JPacket packet;
    std::string text = json;
    ASSERT_EQ(packet.parse1(text), 0) << json;
    room()->handler_cmd(packet);
  }
  // Counts card nodes wherever they hang in the scene, as long as they are visible; a hidden card
  // does not count.
  int cardSprites() {
    int count = 0;
    for (engine::Node* node : harness::visibleNodes(player.scene())) count += dynamic_cast<RQ_P_Card*>(node) ? 1 : 0;
    return count;
  }
  // Read from the server's own wallet, so comparing it with the model's money shows whether the
  // client has followed.
  int64_t serverGold() { return harness.server()->wallet().gold(*harness::LibraryView::uid()); }
};

TEST_F(PplTable, ADealtCardDraggedOntoAFreeSlotIsPlacedThere) {
  ownTurn();
  // Taken before the drag, since the hand changes once a card is placed.
  const int value = board()->hand()[1]->value;
  dragTo(1, board()->ownSlots()[3]);
  EXPECT_EQ(board()->placedSlot(), 3);
  EXPECT_EQ(board()->placedValue(), value);
  EXPECT_TRUE(board()->slotTaken(3));
  player.run(1);
  EXPECT_TRUE(board()->hand().empty()) << "the other dealt cards fade away";
  EXPECT_NE(room()->turnUid(), model()->uid);
}

TEST_F(PplTable, ACardDroppedOffTheSlotsOrOnAFilledOneGoesBack) {
  ownTurn();
  // A slot the server filled takes no drop.
  board()->addOkCard(model()->uid, 0, 0x21);
  // Remembered before the first drag, because a refused card has to be back here at once: no time
  // is run between the drop and the check.
  const engine::Vec2 home = board()->hand()[0]->getPosition();
  dragTo(0, board()->ownSlots()[0]);
  EXPECT_EQ(board()->placedSlot(), -1);
  EXPECT_EQ(board()->hand()[0]->getPosition().x, home.x);
  // A point away from the slots. The drag picks up the same card again, which works only because
  // the first refusal left it in the hand.
  dragTo(0, {640, 650});
  EXPECT_EQ(board()->placedSlot(), -1);
  EXPECT_EQ(board()->hand().size(), 4u);
}

TEST_F(PplTable, PlacesAndListsFromTheServerNeverReachPastTheBoard) {
  const std::string own = std::to_string(model()->uid);
  const std::string other = std::to_string(model()->pplSeats[1]->uid);
  // Eight cards are more than any list below may place: the rows expect 3, 6, 3 and 4 of them to
  // show. Index 6 and index -1 lie just outside the slots 0 to 5, and index 5 is the last one that
  // takes a card.
  const std::string eight = "[33,34,35,36,37,38,39,40]";
  struct Row {
    std::string json;
    bool clears;  // a table information rebuilds the board
    int cards;    // added, or on the board after a rebuild
  } rows[] = {
      {R"({"cmd":8010,"uid":)" + own + R"(,"index":6,"value":33})", false, 0},
      {R"({"cmd":8010,"uid":)" + own + R"(,"index":-1,"value":33})", false, 0},
      {R"({"cmd":8010,"uid":)" + other + R"(,"index":6,"value":33})", false, 0},
      {R"({"cmd":8010,"uid":)" + other + R"(,"index":5,"value":33})", false, 1},
      {R"({"cmd":8002,"g_holes":)" + eight + R"(,"players":[]})", true, 3},
      {R"({"cmd":8002,"players":[{"uid":)" + own + R"(,"holes":)" + eight + "}]}", true, 6},
      {R"({"cmd":8007,"holes":)" + eight + "}", false, 3},
      {R"({"cmd":8028,"uid":)" + own + R"(,"cards":)" + eight + "}", false, 4},
  };
  // The rows share one room and build on each other, so the count is taken anew before each
  // packet.
  for (const Row& row : rows) {
    const int before = cardSprites();
    hear(row.json);
    // A row that rebuilds the board is held to the total, the others to the increase. The
    // opponent's card at index 5 must raise the count by 1, while the rebuild after it must leave
    // 3 in all, with that card gone.
    EXPECT_EQ(cardSprites() - (row.clears ? 0 : before), row.cards) << row.json;
  }
  // Short column lists: the end runs its five effects on what there is.
  hear(R"({"cmd":8011,"players":[{"uid":)" + own + R"(,"lie_score_1":2,"cardtypes":[3],"scores":[]},{"uid":)" + other +
       R"(,"cardtypes":[]}]})");
  // Gives the end effects time to run through, so that a read past the short lists would happen
  // within the test.
  player.run(8);
  EXPECT_NE(room(), nullptr);
}

TEST_F(PplTable, ABoardWithoutItsLayoutTakesNoCard) {
  // Made with new and never added to a parent, so this test holds the reference itself and gives
  // it back with release() at the end.
  auto* board = new RQ_PPLCard();
  ASSERT_TRUE(board->init(nullptr));
  board->addOkCard(model()->uid, 0, 33);
  // Any uid other than the player's own stands for the opponent, so both sides are tried without a
  // layout.
  board->addOkCard(model()->uid + 1, 5, 33);
  EXPECT_FALSE(board->slotTaken(0));
  board->release();
}

TEST_F(PplTable, ATurnThatRunsOutIsPlayedByTheServer) {
  ownTurn();
  // No input is given during these 17 seconds, so a card that lands on the player's board was not
  // placed by the player.
  player.run(17);
  int filled = 0;
  // Only the number of filled slots is checked, since the choice of slot is left to the server.
  for (int slot = 0; slot < 6; ++slot) filled += board()->slotTaken(slot) ? 1 : 0;
  EXPECT_EQ(filled, 1);
  // Fails only if the clock still runs for the player; a stopped clock or a turn that has moved on
  // both pass.
  EXPECT_FALSE(room()->seats()->running() && room()->turnUid() == model()->uid);
}

TEST_F(PplTable, ASecondFingerIsIgnoredWhileTheFirstDrags) {
  // The touches go directly to the room's handlers. A false result from ccTouchBegan refuses the
  // finger, and the second one is accepted only after the first has ended.
  engine::Touch* first = engine::Touch::create(1, {100, 100});
  engine::Touch* second = engine::Touch::create(2, {200, 200});
  EXPECT_TRUE(room()->ccTouchBegan(first));
  EXPECT_FALSE(room()->ccTouchBegan(second));
  room()->ccTouchEnded(first);
  EXPECT_TRUE(room()->ccTouchBegan(second));
  room()->ccTouchEnded(second);
}

TEST_F(PplTable, ARoundPlaysToItsEndPopUpAndTheGoldFollowsTheServer) {
  harness::pplGame().play(player, 1);
  EXPECT_EQ(model()->money, serverGold());
  EXPECT_EQ(mRQ_PPLEndPacket["players"].size(), 2u);
}

TEST_F(PplTable, TheEndPopUpCountsDownAndClosesLeavingThePlayerAtTheTable) {
  Json::Value end(Json::objectValue);
  end["waittime"] = 3;
  // The help overlay's tag holds another kind of node: the result still shows.
  player.scene()->addChild(engine::Node::create(), 0, RQ_PPLEnd::kTag);
  RQ_PPLEnd* popUp = RQ_PPLEnd::start(end, {});
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(harness::textOf(engine::findWidgetByName(engine::findWidgetByName(popUp->layout(), "Button_4"), "Label_5")),
            "返回(3)");
  // The result given to start() lists no players, so the score label falls back to 0.
  EXPECT_EQ(harness::textOf(engine::findWidgetByName(popUp->layout(), "Label_14_0_1")), "0");
  // Two whole seconds take the count from 3 to 1; the extra tenth keeps the check off the tick
  // itself. The next second brings the third tick, which closes the pop-up.
  player.run(2.1);
  EXPECT_EQ(popUp->remaining(), 1);
  player.run(1);
  EXPECT_EQ(kit::findOnScene<RQ_PPLEnd>(RQ_PPLEnd::kTag), nullptr);
  EXPECT_NE(room(), nullptr);
  // Sent back, the panel leaves and the pop-up closes with it.
  RQ_PPLEnd* leaving = RQ_PPLEnd::start(end, {});
  ASSERT_NE(leaving, nullptr);
  // The panel needs a moment to move out, so the pop-up is looked for only after 0.4 seconds.
  leaving->goBack();
  player.run(0.4);
  EXPECT_EQ(kit::findOnScene<RQ_PPLEnd>(RQ_PPLEnd::kTag), nullptr);
  // No wait given counts from five.
  RQ_PPLEnd* again = RQ_PPLEnd::start(Json::Value(Json::objectValue), {});
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->remaining(), 5);
}

// The waiting lines are drawn in pieces (their words, their dots): at each step the frame is the one that the box's own
// label, holding the whole line, draws.
TEST_F(PplTable, TheWaitingLinesLookAtEachStepOfTheirDotsAsTheWholeLineDrawnInOne) {
  engine::Window* window = harness.window();
  if (!window) GTEST_SKIP() << "no offscreen GL ES 2.0 context can be made here";
  RQ_PPLTip* tip = room()->effects();
  const char* const words[] = {"等待玩家进入游戏", "等待下局开始"};
  const char* const dots[] = {"", " . ", " . . ", " . . . "};
  for (int which = 0; which < 2; ++which) {
    const bool players = which == 0;
    players ? tip->showAvait() : tip->showNext();
    // Empty at the start of each line, so the first step always differs from it and later steps
    // are compared with the one before.
    std::vector<uint8_t> before;
    for (int step = 0; step < 4; ++step) {
      SCOPED_TRACE(std::string(words[which]) + dots[step]);
      // The step is driven by hand with one second, instead of running the game, so nothing else
      // in the scene moves between the two frames that are compared. The first call shows the
      // words without dots, and the following ones add a dot each.
      players ? tip->updatePro(1) : tip->updateNext(1);
      const std::vector<uint8_t> pieces = window->readFrame(1280, 720);
      EXPECT_NE(pieces, before) << "each step shows its own dots";
      before = pieces;
      auto* box = dynamic_cast<engine::Text*>(harness::findVisible(player.scene(), "Label_93_1"));
      ASSERT_NE(box, nullptr);
      std::vector<engine::Node*> shown;
      for (engine::Node* child : box->getChildren()) {
        // The visible text children are the pieces. They are remembered so that exactly these are
        // shown again later, and not children that were hidden already.
        if (dynamic_cast<engine::Text*>(child) && child->isVisible()) shown.push_back(child);
      }
      ASSERT_FALSE(shown.empty());
      for (engine::Node* piece : shown) piece->setVisible(false);
      // The same box now draws the whole line through its own label, with the pieces hidden, so
      // both frames share position, font and background.
      box->getLabel()->setVisible(true);
      box->setString(std::string(words[which]) + dots[step]);
      const std::vector<uint8_t> whole = window->readFrame(1280, 720);
      // Puts label and pieces back as they were, since the next step must again be drawn from the
      // pieces alone.
      box->getLabel()->setVisible(false);
      for (engine::Node* piece : shown) piece->setVisible(true);
      // Stops the test on unequal sizes, because the loop below indexes both frames by the length
      // of one.
      ASSERT_EQ(pieces.size(), whole.size());
      std::size_t differing = 0;
      for (std::size_t i = 0; i < whole.size(); ++i) differing += pieces[i] != whole[i] ? 1 : 0;
      EXPECT_EQ(differing, 0u);
    }
    players ? tip->hideAvait() : tip->hideNext();
  }
}

TEST_F(PplTable, TheMenuLeavesBetweenRoundsAndRefusesDuringOne) {
  ASSERT_TRUE(harness.runUntil([this] { return room()->roundInProgress(); }, 10));
  player.back().run(0.5).tap("menu_back").run(0.3);
  EXPECT_NE(room(), nullptr);
  // The alert is awaited by its tag before its text is read, as it may come up a little after the
  // tap.
  ASSERT_TRUE(harness.runUntil([] { return kit::findOnScene<RQ_CommAlert>(RQ_CommAlert::kTag) != nullptr; }, 1));
  EXPECT_TRUE(harness::shows(player.scene(), "您的牌局还在进行中，禁止退出游戏!"));
}

TEST_F(PplTable, ARoundsEndMarksTheColumnsWinnerThenOpensItsPopUpAndTheMenuLeaves) {
  ASSERT_TRUE(harness.runUntil([this] { return room()->roundInProgress(); }, 10));
  const std::string own = std::to_string(model()->uid);
  const std::string other = std::to_string(model()->pplSeats[1]->uid);
  hear(R"({"cmd":8011,"players":[{"uid":)" + own +
       R"(,"lie_score_1":2,"lie_score_2":1,"lie_score_3":1,"totalscore":2,"endscore":7,"winmoney":300,"ret":1,)"
       R"("cardtypes":[6,5,4],"scores":[0,1,1]},{"uid":)" +
       other + R"(,"totalscore":1,"cardtypes":[5,6,6],"scores":[1,0,0]}]})");
  // The first column went to the opponent: the marker stands on his slot 1.
  engine::Node* marker = nullptr;
  // The marker is found by its tag among the visible nodes and kept for the checks below; the
  // search repeats until it appears or 2 seconds have passed.
  ASSERT_TRUE(harness.runUntil(
      [&] {
        for (engine::Node* node : harness::visibleNodes(player.scene()))
          if (node->getTag() == 105) marker = node;
        return marker != nullptr;
      },
      2));
  // The marker's position is relative to its parent, while the slots are compared in world
  // coordinates, so it is converted first.
  const engine::Vec2 at = marker->getParent()->convertToWorldSpace(marker->getPosition());
  EXPECT_NEAR(at.x, board()->otherSlots()[1].x, 1);
  EXPECT_NEAR(at.y, board()->otherSlots()[1].y, 1);
  // It plays the table's cached win animation.
  engine::Animation* win = engine::AnimationCache::getInstance()->getAnimation("winAnim");
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->getFrames().size(), 20u);
  EXPECT_GT(marker->getNumberOfRunningActions(), 0u);
  ASSERT_TRUE(harness.runUntil([] { return kit::findOnScene<RQ_PPLEnd>(RQ_PPLEnd::kTag) != nullptr; }, 8));
  EXPECT_FALSE(room()->roundInProgress());
  // The pop-up shows the player's endscore of 7, not the totalscore of 2 from the same packet.
  EXPECT_EQ(
      harness::textOf(engine::findWidgetByName(kit::findOnScene<RQ_PPLEnd>(RQ_PPLEnd::kTag)->layout(), "Label_14_0_1")),
      "7");
  // Between rounds the menu leaves.
  RQ_PPLEnd::stop();
  player.back().run(0.5).tap("menu_back");
  EXPECT_TRUE(harness.runUntil([this] { return hall() != nullptr; }, 5));
}

TEST_F(PplTable, ThePlayersOwnLogoutLeavesForTheHallWhateverItsType) {
  for (int type : {4, 5}) {
    SCOPED_TRACE(type);
    // The first pass ends in the hall, so the second has to open a room again before the packet
    // can be heard.
    if (!room()) harness::openPplRoom(player);
    hear(R"({"cmd":8004,"uid":)" + std::to_string(model()->uid) + R"(,"type":)" + std::to_string(type) + "}");
    EXPECT_TRUE(harness.runUntil([this] { return hall() != nullptr; }, 5));
  }
}

TEST_F(PplTable, CardsDealtToTheOpponentAreNotDealtHere) {
  const int before = cardSprites();
  const std::size_t hand = board()->hand().size();
  // Four cards are a full deal, so only the opponent's uid can be the reason for leaving them out.
  hear(R"({"cmd":8028,"uid":)" + std::to_string(model()->pplSeats[1]->uid) + R"(,"cards":[33,34,35,36]})");
  EXPECT_EQ(cardSprites(), before);
  EXPECT_EQ(board()->hand().size(), hand);
}

TEST_F(PplTable, AMagicFaceFromThePlayerCardIsPaidAndFlies) {
  const int64_t before = serverGold();
  room()->clickCallback(RQ_PPLRoom::kOpponentCard);
  player.run(0.5);
  ASSERT_NE(rooms::RQ_RoomUserInfo::find(), nullptr);
  player.tap("icon1");
  player.run(0.3);
  // The face costs 1,000 gold on the server, and seat 0, the player's own, must show the reduced
  // amount too.
  EXPECT_EQ(serverGold(), before - 1'000);
  EXPECT_EQ(model()->pplSeats[0]->money, serverGold());
}

TEST_F(PplTable, AMagicFaceShowsEachFrameForItsTimeTheLastOneToo) {
  // Looks the sprite up anew on each call, because it is removed when its animation is over; a
  // null result then ends the loop below.
  auto flower = [this]() -> engine::Sprite* {
    for (engine::Node* node : harness::visibleNodes(player.scene()))
      if (node->getTag() == 1001) return dynamic_cast<engine::Sprite*>(node);
    return nullptr;
  };
  room()->effects()->showBigFace({200, 200}, {900, 400}, 1, 1);
  ASSERT_NE(flower(), nullptr);
  // Faded in and flown, 1 s; then frames 2 to 11, 0.2 s each.
  std::vector<std::string> seen;
  // Sampling each 0.05 seconds looks about four times at a frame of 0.2 seconds, so none is
  // skipped. The whole effect takes 1 + 10 x 0.2 = 3 seconds, and the limit of 4 only stops a
  // sprite that stays.
  for (double t = 0; t < 4 && flower(); t += 0.05) {
    const std::string path = flower()->getTexture()->path();
    // Only a change of picture is noted, so the first frame, held through the flight, counts once
    // and the list ends at 11 entries.
    if (seen.empty() || seen.back() != path) seen.push_back(path);
    player.run(0.05);
  }
  ASSERT_EQ(flower(), nullptr) << "removed after its frames";
  ASSERT_EQ(seen.size(), 11u);
  EXPECT_NE(seen.back().find("flower11.png"), std::string::npos) << seen.back();
}

TEST_F(PplTable, TheRoomsOwnChatAndFaceRequestsComeBackOnTheTable) {
  // Nothing is put on the table by the test itself: the text has to come back from the server
  // before it is seen.
  room()->sendChat("牌不错");
  player.until("牌不错", 2);
  room()->sendFace(2);
  EXPECT_TRUE(harness.runUntil(
      [this] {
        for (engine::Node* node : harness::visibleNodes(player.scene()))
          if (node->getTag() == 1200) return true;
        return false;
      },
      2));
}

TEST_F(PplTable, AFlaggedAvatarIsShownAgainOnceItsDownloadIsOver) {
  RQ_PPLPlayer* seats = room()->seats();
  CCHttpAgent::getInstance()->imagePackets[1].status = CCHttpImagePacket::kWaiting;
  seats->opponentAvatarRefresh = seats->ownAvatarRefresh = true;
  // Entry 0 belongs to the player and entry 1 to the opponent. With one finished and one waiting,
  // a single updateImg() must clear just the first flag.
  CCHttpAgent::getInstance()->imagePackets[0].status = CCHttpImagePacket::kOnDisk;
  seats->updateImg();
  EXPECT_FALSE(seats->ownAvatarRefresh);
  EXPECT_TRUE(seats->opponentAvatarRefresh) << "its download still runs";
}

TEST_F(PplTable, ADropIsTriedOnceInPlaceThenTheAlertAsksAndDecliningLeaves) {
  player.cut();
  ASSERT_TRUE(harness.runUntil([this] { return room()->pump().reconnectCount() == 1; }, 5));
  // Time for the new connection to come up, so that the second cut drops a live one.
  player.run(1);
  // No heartbeat resets the count here: the next drop goes to the next host, and there is none.
  player.cut();
  ASSERT_TRUE(harness.runUntil([this] { return !screens->alerts.empty(); }, 5));
  EXPECT_EQ(screens->alerts.back(), "网络发生异常，是否重试？");
  // Answer 0 declines the retry, which sends the player to the hall.
  room()->alertConnCallback(0);
  EXPECT_TRUE(harness.runUntil([this] { return hall() != nullptr; }, 5));
}

TEST_F(PplTable, AnotherTableComesUpInANewRoomOnTheSameConnection) {
  ASSERT_TRUE(harness.runUntil([this] { return room()->roundInProgress(); }, 10));
  harness::pplGame().play(player, 1);
  // Kept only for comparing addresses; it must not be followed once the room has been replaced.
  RQ_PPLRoom* before = room();
  const int opponent = model()->pplSeats[1]->uid;
  room()->clickCallback(RQ_PPLRoom::kEndChangeTable);
  // During the change there may be no running room at all, so the pointer is tested for null
  // before it is compared.
  ASSERT_TRUE(harness.runUntil([&] { return room() && room() != before; }, 3));
  ASSERT_TRUE(harness.runUntil([&] { return model()->pplSeats[1]->uid != opponent; }, 3));
  EXPECT_EQ(room()->pump().reconnectCount(), 0) << "no new connection was made";
  // The new table plays on.
  ASSERT_TRUE(harness.runUntil([this] { return room()->roundInProgress(); }, 10));
}

TEST_F(PplTable, TheEndPopUpsBackButtonLeavesForTheHall) {
  Json::Value end(Json::objectValue);
  // Here the pop-up is given the room's clickCallback, so its button reaches the room.
  RQ_PPLEnd* popUp = RQ_PPLEnd::start(end, {room(), &RQ_PPLRoom::clickCallback});
  ASSERT_NE(popUp, nullptr);
  // Lets the panel come to rest before the button's box is measured, or the tap could miss it.
  player.run(0.2);
  const engine::Rect box = harness::worldBox(engine::findWidgetByName(popUp->layout(), "Button_4"));
  player.tap(box.midX(), box.midY());
  ASSERT_TRUE(harness.runUntil([this] { return hall() != nullptr; }, 5));
}

}  // namespace
}  // namespace test
