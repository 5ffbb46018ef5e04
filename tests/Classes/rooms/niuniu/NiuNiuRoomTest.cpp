/*
 * Plays the NiuNiu and crazy NiuNiu rooms against the practice server and its bots, by pressing
 * the real buttons or by handing the room messages as if they had arrived. One fixture holds the
 * helpers and the long scenarios, and the crazy fixture only swaps the room type and venue, so
 * both rooms run the same checks. Tests advance the harness until a condition on the table's data
 * holds, act, and then compare widgets, table data and the user's money with the server's.
 * Conditions are polled, and some of them press buttons while they wait.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "engine/base/Json.h"
#include "engine/jni/FakeJavaBridge.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "practice/games/niuniu/NiuNiuRoom.h"
#include "practice/server/Server.h"
#include "rooms/common/ChatPanel.h"
#include "rooms/common/RoomMenu.h"
#include "rooms/niuniu/NiuNiuPopUps.h"
#include "rooms/niuniu/RQ_NiuNiuCardType.h"
#include "rooms/niuniu/RQ_NiuNiuCards.h"
#include "rooms/niuniu/RQ_NiuNiuDataManager.h"
#include "rooms/niuniu/RQ_NiuNiuHelp.h"
#include "rooms/niuniu/RQ_NiuNiuInfo.h"
#include "rooms/niuniu/RQ_NiuNiuRoomScene.h"
#include "rooms/niuniu/RQ_NiuNiuTip.h"
#include "tests/Classes/rooms/common/RoomTableFixture.h"
#include "tests/support/NiuNiuTable.h"
#include "tests/support/Nodes.h"

namespace test {
namespace {

// The default limit, in seconds, for a wait that may have to sit through the rest of one game and
// into the next.
constexpr double kGame = 90;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

/// Seated at a table of the lowest NiuNiu venue (or crazy-NiuNiu venue), with the practice server's bots.
class NiuNiuRoom : public RoomTableFixture {
 protected:
  NiuNiuRoom() : RoomTableFixture(RoomType::NiuNiu, 1) {}
  bool seated() override { return room() != nullptr; }

  // Looked up in the scene on each call, because the room can be left or rebuilt during a test. It
  // gives null once the room is gone, which the leaving tests rely on.
  RQ_NiuNiuRoomScene* room() { return harness::niuniuRoom(player.scene()); }
  // Goes through room(), so it may be called only while the room exists; conditions that can
  // outlive it test room() first.
  RQ_NiuNiuDataManager* table() { return room()->table(); }
  practice::niuniu::NiuNiuRoom& game() {
    return *dynamic_cast<practice::niuniu::NiuNiuRoom*>(harness.server()->game(venue_));
  }
  bool visible(const std::string& name) {
    // A widget that does not exist counts as not visible, so expecting false also holds when it
    // was never created.
    engine::Widget* w = widget(name);
    return w && w->isVisibleInTree();
  }
  // Numbers and captions may be either kind of label, so both are tried. A missing widget or one
  // of another kind reads as the empty string.
  std::string text(const std::string& name) {
    if (auto* label = dynamic_cast<engine::Text*>(widget(name))) return label->getString();
    if (auto* label = dynamic_cast<engine::TextBMFont*>(widget(name))) return label->getString();
    return "";
  }
  /// Taps the topmost visible text that reads `text`.
  void tapText(const std::string& text) {
    // Walked from the back, since nodes drawn later lie on top and would take the touch. The tap
    // goes to the middle of the text's box in world coordinates.
    const std::vector<engine::Node*> nodes = harness::visibleNodes(player.scene());
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
      if (harness::textOf(*it) != text) continue;
      const engine::Rect box = harness::worldBox(*it);
      player.tap(box.midX(), box.midY());
      return;
    }
    ADD_FAILURE() << "no text " << text;
  }
  engine::Node* tipNode(int tag) {
    engine::Widget* tips = widget("tip_root");
    return tips ? tips->getNodeByTag(tag) : nullptr;
  }
  /// Runs until `reached`, getting ready at the crazy table whenever asked.
  bool until(const std::function<bool()>& reached, double seconds = kGame) {
    // The ready button is pressed before the condition is looked at, on each poll. A test that
    // must stay out of the game, or catch the button itself, has to call harness.runUntil
    // directly.
    return harness.runUntil(
        [&] {
          if (pressable("ready_btn")) press("ready_btn");
          return reached();
        },
        seconds);
  }
  bool untilSettled() {
    // Waits for a settlement to begin and then to end. Waiting only for the end would succeed at
    // once in the middle of a game, before the settlement had started.
    return until([&] { return room()->settling(); }) && until([&] { return !room()->settling(); }, 10);
  }
  /// Arranging has opened and the best-card hint, if the room gives one, has run.
  bool arranging() { return table()->gameState == 3 && pressable("hasNiu_btn") && pressable("card0_0"); }
  /// Hands a message to the room as if the server had sent it; "$uid" stands for the user's id.
  void deliver(std::string text) {
    // Replaces each placeholder, four characters long, in the local copy of the text. The uid is
    // digits only, so a replacement never creates a new match and the loop ends.
    for (std::size_t at; (at = text.find("$uid")) != std::string::npos;) {
      text.replace(at, 4, std::to_string(model()->uid));
    }
    JPacket packet;
    // The text must be valid JSON, as the result is dereferenced directly. The room handles the
    // packet within this call, so callers can check its effect without running any time.
    packet.tojson() = *engine::parseJson(text);
    room()->handler_cmd(packet);
  }
  // Counts from roomSeat_, so that has to be set first. With the own seat at 3, offset 1 gives 4
  // and offset 3 gives 6 % 5 = 1.
  std::string seatText(int offset) const { return std::to_string((roomSeat_ + offset) % 5); }
  /// A banker roulette over three seats other than the own, the banker second: it ends 1.4 s later in the bet
  /// phase with a countdown of 37 s that nothing else gives.
  void startRoulette() {
    // Stored before the message is built, because seatText reads it. From own seat 3 the banker is
    // seat 0 and the candidates are 4, 0 and 1.
    roomSeat_ = table()->ownSeat;
    deliver(R"({"cmd":4032,"dealseatid":)" + seatText(2) + R"(,"betcd":37,"qiangzhuang":[)" + seatText(1) + "," +
            seatText(2) + "," + seatText(3) + "]}");
    // A failed assertion in a helper only returns from the helper; the calling test goes on with
    // the failure recorded.
    ASSERT_EQ(table()->gameState, 0) << "the roulette runs";
  }
  // The countdown of 37 starts falling as soon as it is set, so the threshold leaves several
  // seconds in which a poll can still see it.
  bool rouletteEnded() { return table()->countdown >= 30; }

  /// A button of the room menu's own panel (the menu's layout holds another room's panel too).
  engine::Widget* menuButton(const std::string& name) {
    engine::Widget* panel = widget("nn_bgview");
    return panel ? engine::findWidgetByName(panel, name) : nullptr;
  }
  bool crazy() const { return roomType_ == RoomType::CrazyNiuNiu; }
  /// The user's table on the practice server.
  const practice::niuniu::Table* serverTable() { return game().tableOf(model()->uid); }
  /// The card shows its face, not its back.
  bool faceUp(int pos, int index) {
    // The face is a child named "type" that is hidden while the back shows. The card is checked
    // through its whole tree, so the face needs only its own flag.
    engine::Widget* card = widget("card" + std::to_string(pos) + "_" + std::to_string(index));
    engine::Widget* face = card ? engine::findWidgetByName(card, "type") : nullptr;
    return card && card->isVisibleInTree() && face && face->isVisible();
  }
  /// Every hand in the game lies open.
  bool handsOpen() {
    const std::vector<int>& seats = table()->takingPart;
    // An empty list must be ruled out first, because all_of is true for no seats. Index 4 is the
    // fifth card, taken as the sign that the whole hand is open.
    return !seats.empty() &&
           std::all_of(seats.begin(), seats.end(), [&](int seat) { return faceUp(table()->getPosBySeatid(seat), 4); });
  }
  /// The five multiple buttons, for a grab or a bet, take a touch.
  bool multiplesShow() { return pressable("qiang_btn1") && pressable("qiang_btn5"); }

  /// Claims the own hand as it is: no bull, or the bull that the hint lifted (at the crazy table, which gives no
  /// hint, any three cards lifted carry the server's type). True once the claim is sent.
  bool claimRightly() {
    if (table()->ownCardType == niuniu::kNoBull) {
      press("noNiu_btn");
      return true;
    }
    if (crazy()) {
      for (int i = 0; i < 3; ++i) {
        // A tap toggles a card, so one that is already up is skipped; tapping it would lower it
        // and leave fewer than three.
        if (!room()->cards()->lifted(i)) press("card0_" + std::to_string(i));
      }
    } else if (table()->getSelectedCardCount() < 3) {
      return false;  // the hint has not run yet
    }
    press("hasNiu_btn");
    return true;
  }

  /// The connection is cut, or the room goes to the background for a moment, and the table information that
  /// follows has been read.
  void dropAndRestore(bool cut, const std::string& what) {
    // A value the information overwrites tells one read after the drop from the one read on
    // entering. Other fields may hold the same values before and after, and would end the wait too
    // early.
    constexpr int64_t kUnread = -1;
    table()->magicexpressioncost = kUnread;  // the table information sets it again
    if (cut) {
      player.cut();
    } else {
      player.background(1);
    }
    // The first reconnect goes to the same host; after that, with no other host left, the room asks.
    ASSERT_TRUE(harness.runUntil(
        [&] {
          if (alertText() == "网络发生异常，是否重试？") answerAlert("assure");
          // The room is tested first because table() needs it.
          return room() && table()->magicexpressioncost != kUnread;
        },
        5))
        << what << ": no table information";
  }

  /// A cut connection and a return from the background in each game state bring the table back as the server has
  /// it, and the game goes on to be paid out to the coin.
  void restoresInEveryState() {
    struct Stage {
      const char* what;
      std::function<bool()> reached;
      std::function<void(const std::string& what)> restored;  // what the table shows once the information is read
      bool getsReady = true;  // the player gets ready at the crazy table while the stage waits
    };
    // In these scenarios 1 is the grab, 2 the bet, 3 the arranging, 6 the own hand arranged and 7
    // the wait before a game; 0 appears while hands open or settle. 5 is the wait for bets.
    const auto inGameAt = [&](int state) { return table()->inGame && table()->gameState == state; };
    // Shared by the two halves of the "arranged" stage. The condition is polled many times before
    // the state turns 6, and this keeps it from sending a second claim; the check afterwards
    // clears it for the next pass.
    bool claimed = false;
    // Serves both the roulette and the betting stage: a restore does not resume the roulette but
    // goes straight to the bets, so the outcome is the same.
    const auto bets = [&](const std::string& what) {
      EXPECT_EQ(table()->gameState, 5) << what << ": the own bet phase waits in state 5";
      EXPECT_EQ(table()->countdown, 10) << what;
      EXPECT_FALSE(room()->rouletteRunning()) << what;
      // Read after the restore, so it also checks that the banker came back: with the wrong banker
      // the buttons would show or hide wrongly.
      const bool banker = table()->isMyPlayer(table()->dealseatid);
      EXPECT_EQ(multiplesShow(), !banker && !table()->betDone) << what << ": the bet buttons, unless banker";
    };
    const auto opened = [&](const std::string& what) {
      EXPECT_FALSE(room()->settling()) << what;
      EXPECT_EQ(table()->gameState, 0) << what;
      // The server may have finished the hand by the time the information is read, and then there
      // are no open hands to expect.
      if (serverTable()->handRunning()) EXPECT_TRUE(handsOpen()) << what << ": the hands lie open";
    };
    // Listed in the order in which a game passes through them. Each has a condition to wait for
    // and a check of what the restored table shows.
    const Stage stages[] = {
        {crazy() ? "asked to get ready" : "start countdown",
         [&] { return table()->gameState == 7 && (!crazy() || pressable("ready_btn")); },
         [&](const std::string& what) {
           EXPECT_EQ(table()->gameState, 0) << what;
           EXPECT_FALSE(table()->inGame) << what;
         },
         false},
        {"grabbing", [&] { return inGameAt(1); },
         [&](const std::string& what) {
           EXPECT_EQ(table()->gameState, 1) << what;
           EXPECT_EQ(table()->countdown, 10) << what;
           EXPECT_TRUE(table()->grabMode) << what;
           EXPECT_TRUE(multiplesShow()) << what << ": the grab buttons";
         }},
        {"roulette", [&] { return table()->inGame && room()->rouletteRunning(); }, bets},
        {"betting", [&] { return inGameAt(2) && !room()->rouletteRunning(); }, bets},
        {"arranging", [&] { return inGameAt(3); },
         [&](const std::string& what) {
           EXPECT_EQ(table()->gameState, 3) << what;
           EXPECT_TRUE(visible("pinPai_bg")) << what << ": the calculator";
           EXPECT_TRUE(pressable("hasNiu_btn")) << what;
           EXPECT_TRUE(pressable("noNiu_btn")) << what;
         }},
        {"arranged",
         [&] {
           // Claims at most once, as soon as the hand takes touches. claimRightly may return false
           // while the hint is still running, and the next poll then tries again.
           if (arranging() && !claimed) claimed = claimRightly();
           return inGameAt(6);
         },
         [&](const std::string& what) {
           // The others may still be arranging: the table's phase is then the state.
           EXPECT_TRUE(table()->gameState == 3 || table()->gameState == 0) << what << ": " << table()->gameState;
           EXPECT_TRUE(visible("card0_fill")) << what << ": the own hand shows as arranged";
           EXPECT_FALSE(pressable("hasNiu_btn")) << what;
           EXPECT_FALSE(pressable("noNiu_btn")) << what;
           EXPECT_FALSE(visible("pinPai_bg")) << what;
           claimed = false;
         }},
        {"opening",
         [&] {
           // Looks for another player's open hand, since the own cards can be face up long before
           // the opening.
           const std::vector<int>& seats = table()->takingPart;
           return table()->inGame && !room()->settling() && std::any_of(seats.begin(), seats.end(), [&](int seat) {
                    return !table()->isMyPlayer(seat) && faceUp(table()->getPosBySeatid(seat), 4);
                  });
         },
         opened},
        {"settling", [&] { return room()->settling(); }, opened},
    };
    // Eight stages, each with a cut and with a return from the background, make sixteen drops. A
    // stage that is in a game plays it to its settlement before the next begins.
    for (const Stage& stage : stages) {
      for (const bool cut : {true, false}) {
        const std::string what = std::string(stage.what) + (cut ? ", cut" : ", background");
        // The first stage must not press the ready button, or the crazy table would leave the very
        // state it waits for.
        ASSERT_TRUE(stage.getsReady ? until(stage.reached) : harness.runUntil(stage.reached, kGame)) << what;
        // Seat, cards and taking part are noted before the drop, as the restore rewrites the
        // table's data.
        const int seat = table()->ownSeat;
        const std::vector<int> cards = table()->hand(0);
        const bool playing = table()->inGame;
        dropAndRestore(cut, what);
        ASSERT_NE(room(), nullptr) << what;
        EXPECT_EQ(table()->ownSeat, seat) << what;
        if (playing) {
          EXPECT_TRUE(table()->inGame) << what;
          // Not an equality, because the server plays on during the drop and may have dealt the
          // hand's last card meanwhile.
          EXPECT_GE(table()->hand(0).size(), cards.size()) << what << ": the own cards come back";
          EXPECT_TRUE(visible("card0_0")) << what;
        }
        stage.restored(what);
        // Returns at once when the restore has stopped the settlement. The wait after it then sees
        // a whole settlement through, so the money is compared when none is running.
        ASSERT_TRUE(until([&] { return !room()->settling(); }, 30)) << what;
        if (playing) ASSERT_TRUE(untilSettled()) << what;
        EXPECT_EQ(model()->money, serverGold()) << what;
      }
    }
  }

  /// A player left out of the bots' game, waiting for the bets (5) or the opening (6), comes back from a cut or the
  /// background to the same: the waiting hint and nothing of his own to do. At the crazy table he never gets
  /// ready; at the NiuNiu table, which gets ready by itself, the server finds his gold gone into the bank.
  void watcherStillWatches() {
    const int uid = model()->uid;
    // Noted before the deposit so that the same amount can be taken back at the end; serverGold()
    // would no longer give it.
    const int64_t gold = serverGold();
    if (!crazy()) ASSERT_TRUE(harness.server()->wallet().deposit(uid, gold));
    for (const int state : {5, 6}) {
      for (const bool cut : {true, false}) {
        const std::string what = "state " + std::to_string(state) + (cut ? ", cut" : ", background");
        // Uses the harness directly so that the crazy table's ready button stays untouched. A
        // filled takingPart while inGame is false means that a game runs without the user.
        ASSERT_TRUE(harness.runUntil(
            [&] { return !table()->inGame && !table()->takingPart.empty() && table()->gameState == state; }, kGame))
            << what;
        dropAndRestore(cut, what);
        EXPECT_FALSE(table()->inGame) << what;
        EXPECT_TRUE(visible("client_tip")) << what << ": the waiting hint";
        // The table's phase may be the arranging of the others; nothing of it is his own.
        EXPECT_FALSE(visible("pinPai_bg")) << what << ": no arrangement of his own";
        EXPECT_FALSE(pressable("hasNiu_btn")) << what;
        EXPECT_FALSE(multiplesShow()) << what;
        EXPECT_TRUE(visible("player0")) << what;
        // Lets this game finish before the next pass. Otherwise the next wait could be met by the
        // same state of the same game.
        ASSERT_TRUE(harness.runUntil([&] { return table()->takingPart.empty() || room()->settling(); }, 30)) << what;
        ASSERT_TRUE(harness.runUntil([&] { return !room()->settling(); }, 10)) << what;
      }
    }
    if (!crazy()) ASSERT_TRUE(harness.server()->wallet().withdraw(uid, gold));
  }

  /// A lost game whose new money falls below the table minimum: the crazy room opens the charge offer right after
  /// the reset, the NiuNiu room does nothing.
  void aLostGameChecksTheMoney(bool checks) {
    // Starts between games, so that the seats and money in play come only from the two messages
    // below.
    ASSERT_TRUE(harness.runUntil([&] { return !table()->inGame && !room()->settling(); }, kGame));
    RQ_ZJHModel* m = model();
    m->brokePayStat = 0;
    // A marker: any other value later shows that the money check has run and written its own.
    m->purchaseState = 9;
    const int own = table()->ownSeat;
    roomSeat_ = own;
    // Puts the user alone into a game with 5000, so that the settlement has a player to settle.
    deliver(R"({"cmd":4009,"basemoney":10,"seatinfos":[{"flag":1,"seatid":)" + std::to_string(own) +
            R"(,"money":5000}]})");
    ASSERT_TRUE(table()->inGame);
    // The user loses 4999 of his 5000 and keeps 1, which is below the table's minimum. In this
    // message iswin is 1 for the loser and 0 for the winner.
    deliver(R"({"cmd":4040,"playercounts":[{"seatid":)" + std::to_string(own) +
            R"(,"uid":$uid,"iswin":1,"winmoney":-4999,"money":1},{"seatid":)" + seatText(1) +
            R"(,"uid":4321,"iswin":0,"winmoney":4999,"money":9999}]})");
    // The reset comes 5 s after the settlement. Stopping at 4.6 s shows that the money is already
    // written but unchecked, and one more second, to 5.6 s, passes the reset.
    player.run(4.6);
    EXPECT_EQ(table()->seat(own)->money, 1);
    EXPECT_EQ(m->purchaseState, 9) << "nothing before the reset";
    player.run(1);
    if (checks) {
      EXPECT_NE(m->purchaseState, 9) << "the money check after the reset";
    } else {
      EXPECT_EQ(m->purchaseState, 9);
    }
  }

  /// What a table information adds to the received-message log while the debug-pay switch is on.
  std::string logOfATableInformation() {
    // Drops the calls recorded so far, so that what is collected below comes from this one
    // message.
    harness.java().clear();
    RQ_ChannelManager::getInstance()->payDebug = true;
    deliver(R"({"cmd":4006,"state":0,"players":[{"seatid":0,"uid":$uid,"money":5000,"action":0}]})");
    // Switched off again straight away: the manager is a singleton, and the switch would otherwise
    // keep logging in whatever runs next.
    RQ_ChannelManager::getInstance()->payDebug = false;
    std::string log;
    for (const engine::JavaCall& call : harness.java().callsOf("saveFileToLog")) {
      // Other logs go through the same Java method, so a call counts only if its first argument
      // names the received-message log. The content may arrive as bytes or as text, and either is
      // appended.
      if (call.args.size() < 2) continue;
      if (auto* name = std::get_if<std::string>(&call.args[0]); !name || *name != RQ_NiuNiuRoomScene::kReceivedLog) {
        continue;
      }
      if (auto* bytes = std::get_if<engine::JavaBytes>(&call.args[1])) log.append(bytes->begin(), bytes->end());
      if (auto* text = std::get_if<std::string>(&call.args[1])) log += *text;
    }
    return log;
  }

  // The seat from which seatText counts. It is not kept up to date by itself; a helper sets it
  // from the table's own seat before it builds a message.
  int roomSeat_ = 0;
};

class CrazyNiuNiuRoom : public NiuNiuRoom {
 protected:
  // The base constructor has already stored the NiuNiu values, so they are overwritten here,
  // before the fixture opens the table.
  CrazyNiuNiuRoom() {
    roomType_ = RoomType::CrazyNiuNiu;
    venue_ = 18;
  }
};

TEST_F(CrazyNiuNiuRoom, WhatTheLoaderDecodesAheadIsWhatTheRoomTakes) {
  firstPicturesWereAllTaken(RQ_NiuNiuRoomScene::firstPictures());
}

TEST_F(NiuNiuRoom, GamesWithBotsEndPaidOutToTheCoin) {
  player.rounds(3);
  EXPECT_EQ(model()->money, serverGold());
  // The seat holds its own figure beside the model's, so both are compared with the server.
  EXPECT_EQ(table()->seat(table()->ownSeat)->money, serverGold());
}

TEST_F(CrazyNiuNiuRoom, GamesWithBotsEndPaidOutToTheCoin) {
  player.rounds(3);
  EXPECT_EQ(model()->money, serverGold());
}

TEST_F(NiuNiuRoom, ThePlayerGrabsBetsLiftsHisBullAndClaimsIt) {
  // Game after game until his hand holds a bull of three cards beside three that make none.
  bool lifted = false;
  // The cards decide whether a game offers the wrong claim, so up to twelve are played and the
  // loop stops after the first that did.
  for (int game = 0; game < 12 && !lifted; ++game) {
    ASSERT_TRUE(until([&] { return pressable("qiang_btn2"); }));
    // The same five buttons serve the grab and the bet. For the grab the second stands for a
    // multiple of 1, hence the label; for the bet it stands for betPowers[1].
    press("qiang_btn2");
    ASSERT_TRUE(until([&] { return table()->grabDone; }, 5));
    EXPECT_EQ(text("qiangzhu_tip1"), "抢X1");
    EXPECT_FALSE(pressable("qiang_btn2")) << "the grab buttons go once the grab is taken";

    // Unless he became the banker, he bets the second multiple.
    ASSERT_TRUE(until([&] { return table()->gameState == 2; }, 20));
    const bool banker = table()->isMyPlayer(table()->dealseatid);
    ASSERT_EQ(pressable("qiang_btn2"), !banker) << "the bet buttons show unless he is the banker";
    if (!banker) {
      const int multiple = table()->betPowers[1];
      press("qiang_btn2");
      ASSERT_TRUE(until([&] { return table()->betDone; }, 5));
      EXPECT_EQ(text("qiangzhu_tip1"), std::to_string(multiple) + "倍");
    }

    // The hint lifts the best bull and the calculator adds it up.
    ASSERT_TRUE(until([&] { return arranging(); }, 20));
    // The cards take touches before the hint has finished lifting them, so the time is run before
    // their position is read.
    player.run(1.1);
    const std::vector<int> hand = table()->hand(0);
    // Must stop the test on failure, since the code below indexes five cards.
    ASSERT_EQ(hand.size(), 5u);
    const auto best = niuniu::bestTriple(hand);
    // False for each card when there is no triple, so for a hand without a bull the loop below
    // expects all five cards to be down.
    const auto in = [](const std::optional<niuniu::Triple>& triple, int i) {
      return triple && std::find(triple->begin(), triple->end(), i) != triple->end();
    };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(room()->cards()->lifted(i), in(best, i)) << "card " << i;
    const auto sumOf = [&](const niuniu::Triple& triple) {
      int total = 0;
      for (int i : triple) total += niuniu::pointsOf(hand[i]);
      return total;
    };
    if (best) EXPECT_EQ(text("total"), std::to_string(sumOf(*best)));

    // Three cards that make no bull, lifted by hand.
    std::optional<niuniu::Triple> wrong;
    // Takes the first three cards, in index order, whose points do not add up to a multiple of
    // ten. With points 10, 10, 10, 4 and 6 the first try gives 30 and is passed over; the second
    // gives 24, so the triple is 0, 1, 3.
    for (int i = 0; i < 5 && !wrong; ++i) {
      for (int j = i + 1; j < 5 && !wrong; ++j) {
        for (int k = j + 1; k < 5 && !wrong; ++k) {
          if (sumOf({i, j, k}) % 10 != 0) wrong = niuniu::Triple{i, j, k};
        }
      }
    }
    const bool bull = table()->ownCardType != niuniu::kNoBull;
    // The refusal needs a hand that has a bull, contains a wrong three and still has to be
    // arranged. Other hands skip this part and leave the loop running for another game.
    if (bull && wrong && !niuniu::needsNoArrangement(hand)) {
      // Lowered first: a fourth card does not go up.
      const auto lift = [&](const std::optional<niuniu::Triple>& triple) {
        // The first pass taps the raised cards that do not belong, the second the lowered ones
        // that do. Going from 0, 1, 2 to 0, 1, 3 taps card 2 and then card 3, and leaves the
        // others alone.
        for (const bool up : {false, true}) {
          for (int i = 0; i < 5; ++i) {
            if (room()->cards()->lifted(i) != up && in(triple, i) == up) press("card0_" + std::to_string(i));
          }
        }
      };
      lift(wrong);
      for (int k = 0; k < 3; ++k) {
        // The calculator's fields are numbered from 1 and follow the order of the cards in the
        // hand, which is also the order of the triple.
        EXPECT_EQ(text("num" + std::to_string(k + 1)), std::to_string(niuniu::pointsOf(hand[(*wrong)[k]])));
      }
      EXPECT_EQ(text("total"), std::to_string(sumOf(*wrong)));
      press("hasNiu_btn");
      player.run(0.3);
      EXPECT_TRUE(shows("请选择正确的牛"));
      EXPECT_EQ(table()->gameState, 3);
      lift(best);
      EXPECT_EQ(text("total"), std::to_string(sumOf(*best)));
      lifted = true;
      player.run(2);  // one toast at a time
    }

    // The wrong claim only tells him so; the right one ends his arrangement.
    press(bull ? "noNiu_btn" : "hasNiu_btn");
    player.run(0.3);
    EXPECT_TRUE(shows(bull ? "手中的牌是有牛的哦" : "当前牌型没牛哦"));
    EXPECT_EQ(table()->gameState, 3);
    press(bull ? "hasNiu_btn" : "noNiu_btn");
    ASSERT_TRUE(until([&] { return table()->gameState == 6; }, 5));
    EXPECT_TRUE(visible("card0_fill"));
    EXPECT_FALSE(pressable("hasNiu_btn"));
    EXPECT_TRUE(pressable("chat1")) << "the quick faces come back";
    ASSERT_TRUE(untilSettled());
    EXPECT_EQ(model()->money, serverGold());
  }
  EXPECT_TRUE(lifted) << "no hand with a bull and a wrong three in twelve games";
}

TEST_F(NiuNiuRoom, ThePlayerWhoGrabsTheMostBecomesTheBankerAndBetsNothing) {
  bool banker = false;
  // The highest grab does not win the bank each time, so up to eight games are tried. A lost one
  // is played to its settlement before the next grab.
  for (int game = 0; game < 8 && !banker; ++game) {
    ASSERT_TRUE(until([&] { return pressable("qiang_btn5"); }));
    press("qiang_btn5");
    // Either state will do, because the user may already be waiting for the others' bets when the
    // condition is polled.
    ASSERT_TRUE(until([&] { return table()->gameState == 2 || table()->gameState == 5; }, 20));
    banker = table()->isMyPlayer(table()->dealseatid);
    if (!banker) ASSERT_TRUE(untilSettled());
  }
  ASSERT_TRUE(banker) << "the highest grab won the bank in none of eight games";
  // Over a second, so that the countdown has ticked at least once and the hint has been written
  // with its number.
  player.run(1.1);
  EXPECT_EQ(text("state_tip"), "等待玩家选择下分倍数：" + std::to_string(table()->countdown));
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(pressable("qiang_btn" + std::to_string(i))) << "the banker bets nothing";
  ASSERT_TRUE(until([&] { return arranging(); }, 20));
  ASSERT_TRUE(untilSettled());
  EXPECT_EQ(model()->money, serverGold());
}

TEST_F(NiuNiuRoom, AJoinerOfARunningGameWatchesWithTheWaitingHint) {
  const int own = table()->ownSeat;
  // The next seat round the table sits at position 1. That is why its cards are named card1_ and
  // its label, numbered from 1, is qiangzhu_tip2.
  const int other = (own + 1) % 5;
  JPacket info;
  Json::Value& m = info.tojson();
  m["cmd"] = 4006;
  m["state"] = 0;
  m["baseMoney"] = 100;
  m["min_money"] = 1000;
  m["shownum"] = 4;
  Json::Value me(Json::objectValue);
  me["seatid"] = own;
  me["uid"] = model()->uid;
  me["money"] = Json::Int64(model()->money);
  // No phase and no betting of his own make the user a watcher, while the other seat's action of 2
  // puts the table in the bet phase.
  me["action"] = 0;
  Json::Value bot(Json::objectValue);
  bot["seatid"] = other;
  bot["uid"] = 1234;
  bot["name"] = "旁人";
  bot["money"] = 5000;
  bot["action"] = 2;
  bot["betting"] = 1;
  bot["qiangzhuang"] = 2;
  bot["playerpower"] = -1;
  // Four cards, matching the shownum of 4. Their values are sent, yet the test expects them face
  // down.
  for (int card : {1, 2, 3, 4}) bot["face"].append(card);
  m["players"].append(me);
  m["players"].append(bot);
  room()->handler_cmd(info);
  EXPECT_TRUE(visible("client_tip"));
  EXPECT_FALSE(table()->inGame);
  EXPECT_EQ(table()->gameState, 2);
  EXPECT_EQ(table()->countdown, 10);
  EXPECT_TRUE(visible("card1_0")) << "the players' cards show face down";
  EXPECT_EQ(text("qiangzhu_tip2"), "抢X2");
  EXPECT_FALSE(visible("card0_0"));
}

TEST_F(NiuNiuRoom, ATableOfPlayersWithValuesOfTheWrongTypeIsTaken) {
  // A uid, action or betting that was text, or beyond 32 bits, ended the process while the table was logged.
  const std::string other = std::to_string((table()->ownSeat + 1) % 5);
  // Each field has the wrong kind of value: text, a number far beyond an int, an object, and cards
  // that are text or a list. Surviving the message with the room intact is the whole check.
  deliver(R"({"cmd":4006,"state":0,"players":[{"seatid":)" + other +
          R"(,"uid":"x","action":1e300,"betting":{},"face":["a",[]]}]})");
  EXPECT_TRUE(room());
}

TEST_F(NiuNiuRoom, ACardTypeBeyondTheKnownOnesOpensWithoutAVoice) {
  // The voice's number overflowed for the least int (a fault that UBSan reports).
  const std::string other = std::to_string((table()->ownSeat + 1) % 5);
  deliver(R"({"cmd":4039,"playerinfos":[{"seatid":)" + other + R"(,"cardtype":-2147483648,"face":[1,2,3,4,5]}]})");
  player.run(2);
  EXPECT_TRUE(room());
}

TEST_F(NiuNiuRoom, APhraseAndAFaceFromTheChatShowOverTheOwnSeat) {
  press("chat_btn");
  player.run(0.3);
  tapText("亮出底牌吓死你");
  // The phrase is waited for rather than expected at once, since the bubble does not show in the
  // same moment as the tap.
  ASSERT_TRUE(harness.runUntil([&] { return tipNode(20000) != nullptr; }, 3)) << "the bubble over the own seat";
  EXPECT_EQ(table()->chatRecords.front(), "【" + table()->seat(table()->ownSeat)->name + "】：亮出底牌吓死你");
  player.run(0.5);
  press("chat_btn");
  player.run(0.3);
  tapText("表情");
  player.run(0.2);
  press("face3");
  ASSERT_TRUE(harness.runUntil([&] { return tipNode(1200) != nullptr; }, 3)) << "the face on the own seat";
  // The record tab shows the line, the oldest on top.
  player.run(0.5);
  press("chat_btn");
  player.run(0.3);
  tapText("聊天记录");
  player.run(0.2);
  EXPECT_TRUE(shows("【" + table()->seat(table()->ownSeat)->name + "】：亮出底牌吓死你"));
}

TEST_F(NiuNiuRoom, ThePhraseListIsBuiltOncePerPanel) {
  press("chat_btn");
  player.run(0.3);
  rooms::ChatPanel* panel = nullptr;
  for (engine::Node* child : room()->getChildren()) {
    if (auto* open = dynamic_cast<rooms::ChatPanel*>(child)) panel = open;
  }
  ASSERT_NE(panel, nullptr);
  auto* list = dynamic_cast<engine::ListView*>(widget("listview"));
  ASSERT_NE(list, nullptr);
  // Chosen explicitly, so the list is filled whichever tab the panel opened with.
  panel->changeTab(rooms::ChatPanel::kPhrases);
  const std::vector<engine::Widget*> phrases = list->getItems();
  ASSERT_FALSE(phrases.empty());
  // The new name marks this row. Rows built again would carry their usual names, so finding the
  // mark later proves that the old row was kept.
  phrases.front()->setName("seen before");
  panel->changeTab(rooms::ChatPanel::kFaces);
  panel->changeTab(rooms::ChatPanel::kPhrases);
  // An unchanged count rules out that the phrases were appended a second time behind the first
  // ones.
  EXPECT_EQ(list->getItems().size(), phrases.size());
  ASSERT_NE(list->getItem(0), nullptr);
  EXPECT_EQ(list->getItem(0)->getName(), "seen before") << "the same rows, not a new list";
}

TEST_F(NiuNiuRoom, TheMenuLeavesOnlyOutsideAGameAndLocksTheSwitchInOne) {
  ASSERT_TRUE(until([&] { return table()->inGame && table()->gameState == 1; }));
  press("back_btn");
  player.run(0.5);
  EXPECT_FALSE(pressable(menuButton("menu_switch"))) << "no table switch while taking part";
  press(menuButton("menu_back"));
  player.run(0.5);
  EXPECT_EQ(alertText(), "您正在游戏中，牌局结束才可以返回大厅~");
  EXPECT_NE(room(), nullptr);
  answerAlert("close");
  ASSERT_TRUE(untilSettled());
  // The menu goes by inGame, so the second attempt to leave waits until that is cleared and not
  // only until the settlement is over.
  ASSERT_TRUE(until([&] { return !table()->inGame; }, 10));
  press("back_btn");
  player.run(0.5);
  press(menuButton("menu_back"));
  ASSERT_TRUE(harness.runUntil([&] { return room() == nullptr; }, 5));
  EXPECT_TRUE(model()->leavingRoom);
}

TEST_F(NiuNiuRoom, ATapOnACardLiftsItAndAFourthCardStaysDown) {
  ASSERT_TRUE(until([&] { return arranging(); }));
  // Taps wait for the best-card hint.
  player.run(1.1);
  // Lowers whatever the hint lifted, so that the four taps below start from no card up: the first
  // three rise and the fourth is refused with the toast.
  for (int i = 0; i < 5; ++i) {
    if (room()->cards()->lifted(i)) press("card0_" + std::to_string(i));
  }
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(room()->cards()->lifted(i)) << "card " << i << " is lowered by a tap";
  for (int i = 0; i < 4; ++i) press("card0_" + std::to_string(i));
  EXPECT_TRUE(room()->cards()->lifted(2));
  EXPECT_FALSE(room()->cards()->lifted(3));
  EXPECT_TRUE(shows("没办法在选择更多牌了哦~"));
  EXPECT_EQ(table()->getSelectedCardCount(), 3);
}

TEST_F(NiuNiuRoom, ThePlayerWhoDoesNothingBetsTheFirstMultipleAndIsStillPaid) {
  ASSERT_TRUE(until([&] { return table()->inGame && table()->gameState == 2; }));
  ASSERT_TRUE(harness.runUntil([&] { return table()->gameState == 6 || table()->gameState == 3; }, 30));
  // The banker places no bet, so only a bettor has a multiple to compare. The practice server has
  // chosen the first one on his behalf.
  if (!table()->isMyPlayer(table()->dealseatid)) EXPECT_EQ(room()->ownBetMultiple(), table()->betPowers.front());
  ASSERT_TRUE(harness.runUntil([&] { return room()->settling(); }, 40));
  ASSERT_TRUE(harness.runUntil([&] { return !room()->settling(); }, 10));
  EXPECT_EQ(model()->money, serverGold());
}

TEST_F(CrazyNiuNiuRoom, HasBullWantsThreeCardsLifted) {
  ASSERT_TRUE(until([&] { return table()->gameState == 3 && pressable("hasNiu_btn"); }));
  for (int i = 0; i < 5; ++i) {
    if (room()->cards()->lifted(i)) press("card0_" + std::to_string(i));
  }
  // One card up is fewer than the three a claim needs, so the room itself answers and the
  // arranging goes on.
  press("card0_0");
  press("hasNiu_btn");
  player.run(0.3);
  EXPECT_TRUE(shows("请选择组成十或十的倍数的牌"));
  EXPECT_EQ(table()->gameState, 3);
}

TEST_F(NiuNiuRoom, ACutConnectionOrTheBackgroundRestoresTheTableInEveryState) { restoresInEveryState(); }

TEST_F(CrazyNiuNiuRoom, ACutConnectionOrTheBackgroundRestoresTheTableInEveryState) { restoresInEveryState(); }

TEST_F(NiuNiuRoom, AWatcherBackFromACutOrTheBackgroundStillWatches) { watcherStillWatches(); }

TEST_F(CrazyNiuNiuRoom, AWatcherBackFromACutOrTheBackgroundStillWatches) { watcherStillWatches(); }

TEST_F(NiuNiuRoom, ATableInformationStopsTheLastGamesRouletteAndSettlement) {
  ASSERT_TRUE(until([&] { return table()->inGame && table()->gameState == 1; }));
  startRoulette();
  // Leaves about 0.9 s of the roulette's 1.4 s. The wait of 1.5 s after the restore therefore
  // covers the moment at which it would have ended.
  player.run(0.5);
  const std::string own = std::to_string(table()->ownSeat);
  const std::string restore = R"({"cmd":4006,"state":1,"min_money":100,"players":[{"seatid":)" + own +
                              R"(,"uid":$uid,"money":5000,"action":1,"betting":1,"qiangzhuang":-1,"face":[1,2,3,4]}]})";
  deliver(restore);
  EXPECT_EQ(table()->gameState, 1);
  // Here the wait has to time out: success would mean that the stopped roulette still moved the
  // table into the bet phase.
  ASSERT_FALSE(harness.runUntil([&] { return rouletteEnded() || table()->gameState == 2; }, 1.5))
      << "the roulette of before the restore ran on";

  deliver(R"({"cmd":4040,"playercounts":[{"seatid":)" + own + R"(,"uid":$uid,"iswin":1,"winmoney":-5,"money":4995}]})");
  ASSERT_TRUE(room()->settling());
  // Sent while the settlement is running. It puts the user back into the game, so inGame turning
  // false afterwards could only come from the old reset.
  deliver(restore);
  EXPECT_FALSE(room()->settling());
  // Its reset would have come 5 s after it.
  ASSERT_FALSE(harness.runUntil([&] { return !table()->inGame; }, 5.5)) << "the settlement's reset ran on";
}

TEST_F(NiuNiuRoom, AMoveToAnotherTableMidRouletteLeavesTheNewTableAlone) {
  ASSERT_TRUE(until([&] { return table()->inGame && table()->gameState == 1; }));
  // Taken before the move and read after it, to watch the same table data across the change of
  // table.
  RQ_NiuNiuDataManager* data = table();
  startRoulette();
  // Stops 0.3 s before the roulette's end. The move then arrives with that end still pending, and
  // the 2 s watched below run well past it.
  player.run(1.1);
  // A grant asked for at the old table is not paid to it.
  model()->setRoomCallback(room(), &RQ_NiuNiuRoomScene::send_request_update_player_money);
  // Names the user's own seat, which makes it his own move to another table and not the departure
  // of someone else.
  deliver(R"({"cmd":4004,"type":2,"seatid":)" + std::to_string(data->ownSeat) + "}");
  EXPECT_FALSE(model()->roomCallback);
  EXPECT_FALSE(harness.runUntil([&] { return data->countdown >= 30 || data->gameState == 2; }, 2))
      << "the old table's roulette ended on the new one";
  EXPECT_NE(room(), nullptr);
}

TEST_F(NiuNiuRoom, TheTableInformationLogsItsProgressWithTheReceivedMessages) {
  const std::string log = logOfATableInformation();
  // The spaces round the colon show that the message is logged as written out again from the
  // parsed JSON, since the delivered text has none.
  EXPECT_NE(log.find("\"cmd\" : 4006"), std::string::npos) << log;
  EXPECT_NE(log.find("table info: seat 0"), std::string::npos) << log;
}

TEST_F(CrazyNiuNiuRoom, TheTableInformationLogsOnlyTheMessage) {
  const std::string log = logOfATableInformation();
  EXPECT_NE(log.find("\"cmd\" : 4006"), std::string::npos) << log;
  EXPECT_EQ(log.find("table info:"), std::string::npos) << log;
}

TEST_F(NiuNiuRoom, ALostGameLeavesTheMoneyCheckToTheNextReady) { aLostGameChecksTheMoney(false); }

TEST_F(CrazyNiuNiuRoom, ALostGameWithTooLittleMoneyLeftOpensTheChargeOffer) { aLostGameChecksTheMoney(true); }

TEST_F(CrazyNiuNiuRoom, GettingReadyWantsTheVenuesMinimum) {
  // Not the fixture's until(), which would press the button itself.
  ASSERT_TRUE(harness.runUntil([&] { return pressable("ready_btn"); }, kGame));
  RQ_ZJHModel* m = model();
  const int64_t money = m->money;
  const int64_t minimum = m->venues.at(venue_)->minMoney;
  ASSERT_GT(minimum, 0);
  // Only the client's figure is lowered, one below the minimum. The server still holds enough, so
  // the button staying up shows that the room refused by itself.
  m->money = minimum - 1;
  m->purchaseState = 9;
  press("ready_btn");
  player.run(1);
  EXPECT_TRUE(pressable("ready_btn")) << "no 4041: the server never saw him ready";
  EXPECT_EQ(m->purchaseState, 9) << "the money check found the table's minimum met";
  // With the money put back the same button works, which shows that the refusal came from the
  // amount alone.
  m->money = money;
  press("ready_btn");
  ASSERT_TRUE(harness.runUntil([&] { return !pressable("ready_btn"); }, 3));
}

TEST_F(CrazyNiuNiuRoom, TheServersReadyAskShowsTheButtonAndTheCountdownMessagesDoNothing) {
  ASSERT_TRUE(harness.runUntil([&] { return !table()->inGame && !room()->settling(); }, kGame));
  deliver(R"({"cmd":4015,"seatid":0,"startcd":9})");
  EXPECT_TRUE(pressable("ready_btn"));
  EXPECT_EQ(table()->gameState, 7);
  EXPECT_EQ(table()->countdown, 9);
  // No time is run between these messages, so the 9 cannot have ticked down. A countdown message
  // that took effect would show as 5.
  deliver(R"({"cmd":4062,"cd":5})");
  EXPECT_EQ(table()->countdown, 9);
  deliver(R"({"cmd":4063})");
  EXPECT_EQ(table()->gameState, 7);
}

TEST_F(NiuNiuRoom, ACutWhileTheHandsOpenBringsThemBackOpened) {
  // A filled openingOrder together with state 0 marks the moment in which the hands are being
  // opened, before the settlement.
  ASSERT_TRUE(until([&] { return table()->inGame && !table()->openingOrder.empty() && table()->gameState == 0; }));
  player.cut();
  player.run(2);
  ASSERT_NE(room(), nullptr);
  EXPECT_TRUE(visible("card0_0"));
  EXPECT_EQ(table()->hand(0).size(), 5u) << "the own hand comes back whole";
  ASSERT_TRUE(untilSettled());
  EXPECT_EQ(model()->money, serverGold());
}

TEST_F(NiuNiuRoom, SwitchingTablesSitsThePlayerAtAnother) {
  ASSERT_TRUE(harness.runUntil([&] { return game().tableOf(model()->uid) != nullptr; }, 5));
  // Kept only to be compared with the later table and never dereferenced, so it does not matter if
  // the server drops that table.
  const practice::niuniu::Table* before = game().tableOf(model()->uid);
  ASSERT_TRUE(until([&] { return !table()->inGame && !room()->settling(); }));
  press("back_btn");
  player.run(0.5);
  ASSERT_TRUE(pressable(menuButton("menu_switch")));
  press(menuButton("menu_switch"));
  ASSERT_TRUE(harness.runUntil([&] { return game().tableOf(model()->uid) != before; }, 5));
  // The pointer also differs while he sits at no table, so the new one gets time to seat him
  // before his place is looked for.
  player.run(1.5);
  ASSERT_NE(room(), nullptr);
  EXPECT_TRUE(visible("player0"));
}

TEST_F(NiuNiuRoom, AnOfferClosedAfterTheRoomWasLeftReachesNoRoom) {
  ASSERT_TRUE(until([&] { return !table()->inGame && !room()->settling(); }));
  // Bound to the room while it exists and called after it has gone. The callback has to notice
  // that by itself and leave the two values set below as they are.
  const engine::Callback<void(int)> offerClosed(room(), &RQ_NiuNiuRoomScene::chargeCallBack);
  model()->purchaseState = 5;
  model()->brokeInRoom = 0;
  // 26 is the code that the room menu's back button reports, so this leaves the room without
  // opening the menu.
  room()->actionCallback(26);
  ASSERT_TRUE(harness.runUntil([&] { return room() == nullptr; }, 5));
  offerClosed(0);
  EXPECT_EQ(model()->purchaseState, 5);
  EXPECT_EQ(model()->brokeInRoom, 0);
}

// Messages that the server should never send are read with care.
TEST_F(NiuNiuRoom, ABankerWhomTheCandidatesDoNotNameIsShownAtOnce) {
  ASSERT_TRUE(until([&] { return table()->inGame && table()->gameState == 1; }));
  JPacket bet;
  bet.tojson() = Json::Value(Json::objectValue);
  bet.tojson()["cmd"] = 4032;
  bet.tojson()["dealseatid"] = (table()->ownSeat + 1) % 5;
  bet.tojson()["betcd"] = 6;
  // The banker is one seat after the user, the candidates two and three seats after. With the user
  // at 0 that is 1 against 2 and 3, so a roulette could not stop on him.
  for (int seat : {(table()->ownSeat + 2) % 5, (table()->ownSeat + 3) % 5}) bet.tojson()["qiangzhuang"].append(seat);
  room()->handler_cmd(bet);
  EXPECT_EQ(table()->gameState, 2) << "no roulette: the bet phase is on";
  EXPECT_EQ(table()->countdown, 6);
}

TEST_F(NiuNiuRoom, MessagesNamingASeatOutsideTheTableChangeNothing) {
  const int seat = table()->ownSeat;
  const int state = table()->gameState;
  const bool grabbed = table()->grabDone;
  // One packet carries the fields of the different messages, with each seat number outside 0 to 4.
  // The uid is the user's own, so a handler that went by the uid alone would still act on it.
  for (int cmd : {4001, 4004, 4031, 4035, 4042, 4044, 4071, 4017, 4021}) {
    JPacket packet;
    packet.tojson()["cmd"] = cmd;
    packet.tojson()["seatid"] = 7;
    packet.tojson()["sendseatid"] = -1;
    packet.tojson()["reciveseatid"] = 9;
    packet.tojson()["uid"] = model()->uid;
    packet.tojson()["power"] = 3;
    packet.tojson()["type"] = 1;
    room()->handler_cmd(packet);
  }
  EXPECT_EQ(table()->ownSeat, seat);
  EXPECT_EQ(table()->gameState, state);
  EXPECT_EQ(table()->grabDone, grabbed);
  EXPECT_NE(room(), nullptr);
  EXPECT_FALSE(model()->leavingRoom);

  // A banker, a bettor, a talker, a hand or a settled seat outside the table.
  const int banker = table()->dealseatid;
  const int bet = room()->ownBetMultiple();
  const std::vector<int> powers = table()->betPowers;
  const int64_t winnings = table()->lastWinnings;
  const std::size_t lines = table()->chatRecords.size();
  for (const char* message : {
           R"({"cmd":4032,"dealseatid":7,"betcd":30,"betpowers":[{"betpower":9,"state":0}],"qiangzhuang":[1,2]})",
           R"({"cmd":4016,"seatid":7,"chatid":1,"text":"x"})",
           R"({"cmd":4039,"playerinfos":[{"seatid":7,"cardtype":3,"face":[1,2,3,4,5]}]})",
           R"({"cmd":4009,"basemoney":5,"seatinfos":[{"flag":1,"seatid":-1,"money":1}]})",
           R"({"cmd":4040,"playercounts":[{"seatid":7,"uid":$uid,"iswin":0,"winmoney":999,"money":1}]})",
       }) {
    deliver(message);
  }
  EXPECT_EQ(table()->dealseatid, banker);
  EXPECT_EQ(room()->ownBetMultiple(), bet);
  EXPECT_EQ(table()->betPowers, powers);
  // 30 is the countdown in the refused bet message, so finding it here would mean that part of the
  // message was applied before its banker was checked.
  EXPECT_NE(table()->countdown, 30);
  EXPECT_EQ(table()->chatRecords.size(), lines);
  // Both lists are filled by a game. The test runs no time after the user sits down, so only a
  // message from the group above could have filled them.
  EXPECT_TRUE(table()->openingOrder.empty());
  EXPECT_TRUE(table()->takingPart.empty());
  EXPECT_EQ(table()->lastWinnings, winnings);
}

TEST_F(NiuNiuRoom, TheHelpDialogGoesByItsOwnStopAndTheCardTypesByTheirUnboundHandler) {
  engine::Scene* scene = player.scene();
  ASSERT_NE(RQ_NiuNiuHelp::startHelpInfo(0), nullptr);
  player.run(0.3);
  // Takes the help dialog off the scene, as the lookup by its tag shows after a few frames.
  RQ_NiuNiuHelp::stopRQ_FastBuy();
  player.run(0.1);
  EXPECT_EQ(scene->getChildByTag(RQ_NiuNiuHelp::kTag), nullptr);

  RQ_NiuNiuCardType* types = RQ_NiuNiuCardType::start();
  ASSERT_NE(types, nullptr);
  int reported = -1;
  types->setResultCallback({room(), [&reported](RQ_NiuNiuRoomScene*, int tag) { reported = tag; }});
  engine::Widget* sender = types->root();
  // The handler reports the tag of whatever was touched, so a number of the test's own choosing
  // shows that it was passed through. It is called directly because no widget of the dialog is
  // bound to it.
  sender->setTag(61);
  types->touchEvent(sender, engine::Widget::TouchEventType::Ended);
  // Covers the slide out, at whose end the dialog leaves the scene; the pointer to it is not used
  // after this.
  player.run(0.5);
  EXPECT_EQ(reported, 61);
  EXPECT_EQ(scene->getChildByTag(RQ_NiuNiuCardType::kTag), nullptr) << "it slid out and went";
}

TEST_F(NiuNiuRoom, TheMenusNamedHandlersReportTheirCodesAndTheSecondSelectorHearsItGo) {
  const struct {
    void (rooms::RoomMenu::*handler)(engine::Widget*, engine::Widget::TouchEventType);
    int code;
  } rows[] = {{&rooms::RoomMenu::touchMenuBackEvent, 26},
              {&rooms::RoomMenu::touchMenuSetBtnEvent, 50},
              {&rooms::RoomMenu::touchMenuCardTypeEvent, 2}};
  // A menu goes away once a touch has ended on it, so each handler gets a new one, and the last
  // check makes sure that none is left for the next row.
  for (const auto& row : rows) {
    rooms::RoomMenu* menu = RQ_NiuNiuBack::startNiuNiuBack(50, 1);
    ASSERT_NE(menu, nullptr);
    int reported = -1;
    bool gone = false;
    // The two overloads differ by their signature: the one taking an int receives the button's
    // code, the one without arguments hears that the menu has gone.
    menu->setSelector(engine::Callback<void(int)>(room(), [&](RQ_NiuNiuRoomScene*, int code) { reported = code; }));
    menu->setSelector(engine::Callback<void()>(room(), [&](RQ_NiuNiuRoomScene*) { gone = true; }));
    (menu->*row.handler)(nullptr, engine::Widget::TouchEventType::Began);
    EXPECT_EQ(reported, -1) << "only a touch that ends counts";
    (menu->*row.handler)(nullptr, engine::Widget::TouchEventType::Ended);
    EXPECT_EQ(reported, row.code);
    EXPECT_TRUE(gone);
    EXPECT_EQ(rooms::RoomMenu::find(), nullptr);
  }
}

TEST_F(NiuNiuRoom, EveryCoinInTheAirIsDrawnAtOnce) {
  ASSERT_TRUE(harness.runUntil([&] { return !table()->inGame && !room()->settling(); }, kGame));
  // Counted between games, when the table is quiet, so that the later difference comes from the
  // coins.
  const std::size_t before = player.stats().drawCalls;
  // Four flights at once, as a settlement with four losers sends them.
  for (int from = 1; from < 5; ++from) room()->tips()->sendGoldToTargetSeatId(from, 0);
  player.run(0.45);
  // Makes sure that many coins are in the air at the time of the count; with few or none the limit
  // on draw calls would prove nothing.
  ASSERT_GT(room()->tips()->coinsFlying(), 20u);
  EXPECT_LE(player.stats().drawCalls, before + 1) << "the coins cost one draw together";
}

TEST_F(NiuNiuRoom, AFloatingWinOfMoreThan32BitsShowsWhole) {
  // Neither amount fits an int. Cut to 32 bits they would read as 705032704 and 1294967296, the
  // second even with its sign lost.
  room()->tips()->showFloatNumTipView(5'000'000'000LL, 1);
  room()->tips()->showFloatNumTipView(-3'000'000'000LL, 2);
  player.run(0.3);
  EXPECT_TRUE(shows("+5000000000"));
  EXPECT_TRUE(shows("-3000000000"));
}

}  // namespace
}  // namespace test
