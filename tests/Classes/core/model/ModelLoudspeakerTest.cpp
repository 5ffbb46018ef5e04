/*
 * Puts link events and messages into the recording transport and checks what the model makes of
 * them: login, reconnects, player data, purchases, chat lines, invitations and the forced end of
 * the game. receive() and event() queue one event and run a single frame of 0.25 s for the model
 * to take it, while handler_cmd and updateUserMsg are called directly where the queue does not
 * matter. That frame counts towards the time of a test, which matters wherever a delay is checked.
 */
#include "ModelFixture.h"
#include "core/util/Utils.h"

namespace {

using test::Listener;

class Loudspeaker : public test::ModelFixture {
 protected:
  Loudspeaker() {
    model->uid = 42;
    model->name = "小明";
    model->skey = "k-42";
    model->startHeartBeat();
  }

  void receive(const char* json) {
    core::LinkEvent event;
    event.type = core::LinkEvent::Message;
    event.message = *engine::parseJson(json);
    link->loudspeakerEvents.push_back(event);
    run(0.25);
  }
  void event(int type) {
    link->loudspeakerEvents.push_back({type, std::nullopt, {}});
    run(0.25);
  }
  int connects() const { return link->count("connectLoudspeaker"); }
};

TEST_F(Loudspeaker, LogsInWhenConnectedAndRetriesTwiceAfterAFailure) {
  event(core::LinkEvent::Connected);
  ASSERT_EQ(link->loudspeakerSent.size(), 1u);
  const Json::Value& login = link->loudspeakerSent[0];
  EXPECT_EQ(login["cmd"].asInt(), 1001);
  EXPECT_EQ(login["uid"].asInt(), 42);
  EXPECT_EQ(login["vid"].asInt(), 101);
  EXPECT_EQ(login["gtype"].asInt(), 4);
  EXPECT_EQ(login["skey"].asString(), "k-42");
  EXPECT_EQ(login["ver"].asString(), "2.5.0");

  event(core::LinkEvent::Disconnected);
  // With the event's own frame this makes at most 1.75 s, short of the 2 s delay, and the next 0.5
  // s pass it. The 5 s after that bring a second try and no third.
  run(1.5);
  EXPECT_EQ(connects(), 0);
  run(0.5);
  EXPECT_EQ(connects(), 1);
  run(5);
  EXPECT_EQ(connects(), 2);
  // A reconnect goes back to the place already set, without asking the host list.
  EXPECT_EQ(link->count("chooseBestTcpIpConn"), 0);
}

TEST_F(Loudspeaker, SilenceReconnectsAtEachThresholdThenWaitsForTheNextMessage) {
  // A notice with empty text adds no chat line but still counts as a message, so the silence is
  // measured from here.
  receive(R"({"cmd": 4006, "str": ""})");
  struct Checkpoint {
    double at;  // seconds since the message
    int connects;
  };
  // Each stage reconnects 2 s after it, and once more 1 s later.
  const Checkpoint checkpoints[] = {{9.5, 0}, {10.5, 1}, {11.5, 2}, {17.5, 4}, {23.5, 6}, {31.5, 8}, {90, 8}};
  // The 8 s threshold leads to tries near 10 s and 11 s, 14 s to 16 and 17, 20 s to 22 and 23, and
  // 28 s to 30 and 31. The row at 90 s shows that nothing follows the last pair.
  double now = 0;
  for (const Checkpoint& checkpoint : checkpoints) {
    // The checkpoints count from the message while run() takes a duration, hence the difference.
    run(checkpoint.at - now);
    now = checkpoint.at;
    EXPECT_EQ(connects(), checkpoint.connects) << "at " << checkpoint.at << " s";
  }
  // 0 stands for no message yet, so the watch rests until the next message sets a time again.
  EXPECT_EQ(model->labaHeartTime, 0);
}

TEST_F(Loudspeaker, AHeartbeatsGoldReplacesOursAndOnlyPresentMembersChange) {
  model->money = 500;  // what a room last showed
  model->rmb = 7;
  model->totalWin = 3;
  // m replaces the 500 and is not added to it, and 12 billion needs 64 bits. With d absent, rmb
  // keeps its 7.
  receive(R"({"cmd": -1, "m": 12000000000, "v_l": 5, "w_n": 9})");
  EXPECT_EQ(model->money, 12'000'000'000);
  EXPECT_EQ(model->vlevel, 5);
  EXPECT_EQ(model->totalWin, 9);
  EXPECT_EQ(model->rmb, 7);

  receive(R"({"cmd": -1, "d": 20})");
  EXPECT_EQ(model->money, 12'000'000'000);
  EXPECT_EQ(model->rmb, 20);
  EXPECT_EQ(screens->count("showToast"), 0);
}

TEST_F(Loudspeaker, APurchaseIsCreditedOnceByTheOnePushThatSaysSo) {
  struct Case {
    int group;
    int finishedEvent;
  };
  for (Case c : {Case{1, 1}, Case{2, 17}, Case{3, 18}, Case{4, 18}}) {
    screens->calls.clear();
    Json::Value push(Json::objectValue);
    push["cmd"] = -1;
    push["p_g"] = c.group;
    push["p_s"] = 1;
    model->updateUserMsg(push);
    // From here the push names the group without p_s, and must repeat neither the toast nor the
    // charge event.
    push.removeMember("p_s");
    model->updateUserMsg(push);  // the heartbeats after it
    model->updateUserMsg(push);
    EXPECT_EQ(screens->count("finishChargeEvent"), 1) << "group " << c.group;
    ASSERT_EQ(screens->count("showToast"), 1);
    EXPECT_EQ(screens->calls.back().text, "恭喜您，充值已成功！");
    EXPECT_EQ(model->lastChargeId, c.group);
  }
  EXPECT_EQ(model->firstChargeDone, 1);
  EXPECT_EQ(model->noviceGiftBag, 1);
  EXPECT_EQ(model->cardPacksBought, (std::array<int, 2>{1, 1}));
}

TEST_F(Loudspeaker, ACardWhoseGoldWasTakenTodayStaysTaken) {
  // A purchase marks a card's entry with 1. The 2 that already stands here must not fall back to
  // that, or the gold could be offered again on the same day.
  model->cardPacksBought = {0, 2};
  receive(R"({"cmd": -1, "p_g": 3, "p_s": 1, "p_t": "月卡到账"})");
  EXPECT_EQ(model->cardPacksBought[1], 2);
  // The text in p_t takes the place of the standard success toast.
  EXPECT_EQ(screens->calls.back().text, "月卡到账");
}

TEST_F(Loudspeaker, LinesFillTheRingAndTheHistoryUnlessEmpty) {
  model->labaOpen = 0;
  receive(R"({"cmd": 4003, "name": "阿强", "sex": 1, "vlevel": 3, "str": ""})");
  receive(R"({"cmd": 4006, "str": "维护通知"})");
  EXPECT_EQ(model->labaCount, 0);
  EXPECT_EQ(model->messageHistory.size(), 1u);  // the welcome line alone

  for (int i = 0; i < 101; ++i) model->handler_cmd(*engine::parseJson(R"({"cmd": 4003, "name": "阿强", "str": "x"})"));
  model->handler_cmd(*engine::parseJson(R"({"cmd": 4003, "name": "阿强", "sex": 1, "vlevel": 3, "str": "last"})"));
  // The slot is (labaCount - 1) % kRingSlots, so the newest line replaces an older one once the
  // ring is full.
  EXPECT_EQ(model->labaCount, 102);
  EXPECT_EQ(model->labaRing[1].message, "last");  // line 102 went round to slot 1
  EXPECT_EQ(model->labaRing[1].name, "阿强: ");
  EXPECT_EQ(model->labaRing[1].vlevel, 3);
  EXPECT_EQ(model->messageHistory.back()->text, "last");
}

TEST_F(Loudspeaker, ALineOrANameOfPagesIsKeptToItsFirstKilobyteAtACharacter) {
  // Lines of 60 KB once had the world talk lay out pages of text for every line that came.
  std::string pages;
  while (pages.size() < 60'000) pages += "牌";
  Json::Value line = *engine::parseJson(R"({"cmd": 4003, "sex": 1, "vlevel": 3})");
  line["name"] = pages;
  line["str"] = pages;
  model->handler_cmd(line);
  const std::string& kept = model->messageHistory.back()->text;
  // The limit is 1024 bytes and the character takes 3, so 341 of them make 1023 and one more would
  // need 1026. A cut at exactly 1024 would leave a broken character at the end.
  EXPECT_EQ(kept.size(), 1023u) << "341 whole characters of three bytes";
  EXPECT_EQ(pages.compare(0, kept.size(), kept), 0);
  EXPECT_LE(model->messageHistory.back()->name.size(), 1024u);
  EXPECT_EQ(model->labaRing[(model->labaCount - 1) % RQ_ZJHModel::kRingSlots].message, kept);
}

TEST_F(Loudspeaker, AnInvitationWaitsForAFreePlayer) {
  struct Case {
    const char* why;
    bool dialogOpen, activityOpen, leaving, friendRound;
    bool shown;
  };
  const Case cases[] = {
      {"free", false, false, false, false, true},
      {"another invitation is open", true, false, false, false, false},
      {"an activity is open", false, true, false, false, false},
      {"a room is being left", false, false, true, false, false},
      {"a friend-room hand is on", false, false, false, true, false},
  };
  for (const Case& c : cases) {
    screens->calls.clear();
    // A shown invitation leaves 777 here, so the id is reset for the next case; the flags below
    // are likewise all set anew so that no blocker carries over.
    model->inviteRoomId = 0;
    model->inviteDialogOpen = c.dialogOpen;
    model->activityPageOpen = c.activityOpen;
    model->leavingRoom = c.leaving;
    model->zjhRoundActive = c.friendRound;
    model->venueId = 10;
    model->handler_cmd(*engine::parseJson(R"({"cmd": 8803, "roomid": 777, "invitename": "老王"})"));
    EXPECT_EQ(screens->count("showFriendInvitation"), c.shown ? 1 : 0) << c.why;
    EXPECT_EQ(model->inviteRoomId, c.shown ? 777 : 0) << c.why;
  }
  EXPECT_EQ(model->inviterName, "老王");
}

TEST_F(Loudspeaker, ALineSentIsFilteredAndCountedWhereItWasSent) {
  model->payPoint = 5;
  // An empty text is dropped before anything is sent or counted, so payPoint keeps its 5.
  model->sendLaba("");
  EXPECT_TRUE(link->loudspeakerSent.empty());
  EXPECT_EQ(model->payPoint, 5);

  model->inRoom = true;
  model->sendLaba("来约炮吗");
  ASSERT_EQ(link->loudspeakerSent.size(), 1u);
  EXPECT_EQ(link->loudspeakerSent[0]["cmd"].asInt(), 1002);
  // The filtered word of two characters becomes a single star, not one star for each character.
  EXPECT_EQ(link->loudspeakerSent[0]["str"].asString(), "来*吗");
  EXPECT_EQ(model->payPoint, 602);
}

TEST_F(Loudspeaker, TheSendersScreenHearsOfItsLineWhileItLives) {
  Listener* chat = Listener::make();
  model->setSelector(chat, &Listener::heard);
  receive(R"({"cmd": 4004, "money": 3})");
  // The screen is told -1, not the money value of the message.
  EXPECT_EQ(chat->values, (std::vector<int>{-1}));
  // The model must not keep the screen alive. After this release the next 4004 finds the listener
  // gone and drops the selector instead of calling it.
  chat->release();  // the world chat closed
  receive(R"({"cmd": 4004, "money": 2})");
  EXPECT_FALSE(model->labaSelector);
}

TEST_F(Loudspeaker, ALoginElsewhereEndsTheGameTwoSecondsAfterItsToast) {
  // Error 504 passes without a toast; 505 is the one that ends the game, and its empty alertStr
  // brings up the built-in text.
  receive(R"({"cmd": 4002, "err": 504, "alertStr": "x"})");
  EXPECT_EQ(screens->count("showToast"), 0);
  receive(R"({"cmd": 4002, "err": 505, "alertStr": ""})");
  EXPECT_EQ(screens->calls.back().text, "您的账号已在别处登陆，请重新登陆");
  // The receiving frame and these 1.5 s stay under the 2 s delay, and the 0.75 s below pass it.
  run(1.5);
  EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
  run(0.75);
  EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
}

}  // namespace
