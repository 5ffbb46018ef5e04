/*
 * Checks how a poller watches the agent's slot for one request code, frame by frame, and hands the
 * reply to a screen once the status is no longer waiting. The tests write the reply straight into
 * the slot, so no request is sent, and then run frames to let the poller see it. The poller is a
 * child of the screen and ends with its one callback or with the screen. The Busy argument decides
 * which loading indicator, if any, goes down with the reply.
 */
#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/base/SlotPoller.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

constexpr int kCode = 1023;

/// A screen waiting for a reply.
struct Screen : engine::Layer {
  std::vector<CCHttpPacket> replies;
  // The reply is copied before the slot is set to waiting, so the recorded status is the final one
  // even if the argument refers to the slot itself.
  void onReply(const CCHttpPacket& reply) {
    replies.push_back(reply);
    // Sending the same request again from the callback: the slot waits anew.
    CCHttpAgent::getInstance()->packetOf(kCode)->status = CCHttpPacket::kWaiting;
  }
};

struct SlotPollerTest : test::KitFixture {
  Screen* screen = engine::createWith<Screen>();
  CCHttpPacket& slot = *CCHttpAgent::getInstance()->packetOf(kCode);
  SlotPollerTest() { scene().addChild(screen); }
  void reply(int status, int ret) {
    slot.status = status;
    slot.respValue["ret"] = ret;
  }
};

TEST_F(SlotPollerTest, CallsBackOnceWithTheFinalSlotAndTakesTheIndicatorDown) {
  Loading::startLoading1("");
  kit::SlotPoller::start(screen, kCode, &Screen::onReply);
  frames(30);
  EXPECT_TRUE(screen->replies.empty());
  reply(CCHttpPacket::kParsed, 7);
  frames(1);
  ASSERT_EQ(screen->replies.size(), 1u);
  EXPECT_EQ(screen->replies[0].respValue["ret"].asInt(), 7);
  EXPECT_EQ(Loading::find(nullptr), nullptr);
  EXPECT_EQ(kit::SlotPoller::find(screen, kCode), nullptr);
  // The slot is final again, but the poller went with its first callback, so nobody hears this.
  reply(CCHttpPacket::kParsed, 8);
  frames(5);
  EXPECT_EQ(screen->replies.size(), 1u);
}

TEST_F(SlotPollerTest, EveryStatusButWaitingIsFinal) {
  for (int status : {CCHttpPacket::kTransportFailed, CCHttpPacket::kNotJson, CCHttpPacket::kFromCache}) {
    slot.status = CCHttpPacket::kWaiting;
    kit::SlotPoller::start(screen, kCode, &Screen::onReply, kit::Busy::Keep);
    slot.status = status;
    frames(1);
    ASSERT_FALSE(screen->replies.empty()) << status;
    EXPECT_EQ(screen->replies.back().status, status);
  }
  EXPECT_EQ(screen->replies.size(), 3u);
}

TEST_F(SlotPollerTest, OnePollPerCodeAndAClosedScreenHearsNothing) {
  Loading::startLoading1("");
  kit::SlotPoller::start(screen, kCode, &Screen::onReply, kit::Busy::Keep);
  kit::SlotPoller::start(screen, kCode, &Screen::onReply, kit::Busy::Keep);
  // The second start added no second child, so one reply leads to one callback.
  EXPECT_EQ(screen->getChildrenCount(), 1u);
  reply(CCHttpPacket::kParsed, 0);
  frames(1);
  EXPECT_EQ(screen->replies.size(), 1u);
  EXPECT_NE(Loading::find(nullptr), nullptr);

  // The earlier poller has ended, so this starts a new one, which is still waiting when the screen
  // leaves the scene.
  kit::SlotPoller::start(screen, kCode, &Screen::onReply);
  // Held here, so that what it heard can still be read once the scene has let it go.
  engine::RefPtr<Screen> closed(screen);
  screen->removeFromParent();
  reply(CCHttpPacket::kParsed, 0);
  frames(3);
  EXPECT_EQ(screen->replies.size(), 1u);
}

TEST_F(SlotPollerTest, TheIndicatorOfTheOwnerIsItsOwn) {
  Loading::startLoading1("");
  Loading::startLoading(screen, true);
  kit::SlotPoller::start(screen, kCode, &Screen::onReply, kit::Busy::OnOwner);
  reply(CCHttpPacket::kParsed, 0);
  frames(1);
  // Only the indicator on the screen goes down; the one started without an owner stays.
  EXPECT_EQ(Loading::find(screen), nullptr);
  EXPECT_NE(Loading::find(nullptr), nullptr);
}

TEST_F(SlotPollerTest, ACodeWithoutASlotPollsNothing) {
  EXPECT_EQ(kit::SlotPoller::start(screen, 999, &Screen::onReply), nullptr);
  EXPECT_EQ(kit::SlotPoller::start(screen, 1200, &Screen::onReply), nullptr);
}

}  // namespace
