/*
 * Drives the model's scene changes, deep links, activity pictures and web pages, and checks which
 * screen or link calls come out. A test sets fields on the model, the channel manager or the
 * settings store, calls one model method, then reads the calls recorded in screens and link. Those
 * lists keep growing, so the table tests clear them before each row. Delayed work moves on when
 * run() is called, and a dialog's answer is given by calling its callback by hand.
 */
#include "ModelFixture.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_RoomModel.h"
#include "engine/storage/KeyValueStore.h"

namespace {

class Scenes : public test::ModelFixture {
 protected:
  // Whole seconds, the unit in which backgroundTime is compared.
  int nowSeconds() const { return static_cast<int>(engine::Clock::epochMillis() / 1000); }
};

TEST_F(Scenes, OnlyALongAbsenceSendsThePlayerBackToTheFirstScene) {
  struct Case {
    int awaySeconds;  // 0: never went to the background
    bool backToLogin;
  };
  // The limit is exclusive: 600 seconds away still resumes in place, 601 resets the room and goes
  // to the first scene. Zero has to be treated apart, since read as a time it would be an absence
  // of decades.
  for (Case c : {Case{0, false}, Case{600, false}, Case{601, true}}) {
    screens->calls.clear();
    link->calls.clear();
    model->inRoom = true;
    model->backgroundTime = c.awaySeconds ? nowSeconds() - c.awaySeconds : 0;
    model->GameResum();
    EXPECT_EQ(screens->count("startPauseTimer"), 1);
    EXPECT_EQ(screens->count("openFirstScene"), c.backToLogin ? 1 : 0) << c.awaySeconds;
    EXPECT_EQ(link->count("resetRoom"), c.backToLogin ? 1 : 0);
    EXPECT_EQ(model->inRoom, !c.backToLogin);
  }
}

TEST_F(Scenes, TheHallFollowsTheReviewSwitchAndTheStoredChoice) {
  struct Case {
    int hallKind, review, storedUiCheck;
    const char* opened;  // null: nothing
    int kind;
  };
  // A hallKind of 1 opens nothing. Otherwise the stored ui_check picks the kind, but just while
  // the review switch is on: the last row stores 1 and still opens kind 0.
  const Case cases[] = {
      {1, 0, 1, nullptr, 0}, {0, 1, 1, "openHall", 1}, {0, 1, 0, "openHall", 0}, {0, 0, 1, "openHall", 0}};
  for (const Case& c : cases) {
    screens->calls.clear();
    RQ_ChannelManager::getInstance()->hallKind = c.hallKind;
    RQ_ChannelManager::getInstance()->reviewSwitch = c.review;
    engine::KeyValueStore::shared().setInt("ui_check", c.storedUiCheck);
    RQ_ZJHModel::replaceSceneToHall();
    // An assertion that stops the test, because calls[0] below must exist.
    ASSERT_EQ(screens->calls.size(), c.opened ? 1u : 0u);
    if (c.opened) EXPECT_EQ(screens->calls[0].number, c.kind);
  }
}

TEST_F(Scenes, ADeepLinkIsAnObjectOrNoLink) {
  // The first three are valid JSON but no objects, so being readable is not enough to become a
  // deep link.
  for (const char* text : {"[1, 2]", "\"brc\"", "12", "not json", ""}) {
    model->initDeepLinkData(text);
    EXPECT_TRUE(model->deepLink.isNull()) << text;
  }
  model->initDeepLinkData(R"({"data": {"brc": 1}})");
  EXPECT_EQ(model->deepLink["data"]["brc"].asInt(), 1);
}

TEST_F(Scenes, ADeepLinkInsideARoomIsDroppedWithAToastHalfASecondLater) {
  model->inRoom = true;
  model->initDeepLinkData(R"({"data": {"zjhc": 1}, "from": "share"})");
  // The data goes at once; the toast alone is delayed. The runs below add up to 0.25, 0.75 and
  // 2.75 seconds, which places the toast between the first two and shows that it does not repeat.
  EXPECT_FALSE(model->deepLink.isMember("data"));
  run(0.25);
  EXPECT_EQ(screens->count("showToast"), 0);
  run(0.5);
  EXPECT_EQ(screens->count("showToast"), 1);
  EXPECT_EQ(screens->calls.back().text, "您还在游戏中，请退出房间后再试！");
  run(2);
  EXPECT_EQ(screens->count("showToast"), 1);
}

TEST_F(Scenes, TheActivityQueueOpensTheFirstCachedPictureAndFetchesTheOthers) {
  model->autoActivityQueue = {3, 8, 9};
  link->cachedPictures = {8};
  model->showActivityInHtml(true);
  // A single fetch has gone out by the time 8 opens, although two of the three pictures are not
  // cached.
  EXPECT_EQ(link->count("doGetWebImageByUrl"), 1);
  ASSERT_EQ(screens->count("showActivityPicture"), 1);
  EXPECT_EQ(screens->calls.back().number, 8);
  EXPECT_EQ(model->currentActivityId, 8);

  // Closed: the queue goes on, and at its end the first-charge offer comes once.
  model->firstChargeOfferPending = true;
  model->safeTipSwitch = 1;
  // Answering 0 closes the picture. The callback is set by showActivityPicture, which is why the
  // count above is asserted first.
  screens->lastResultCallback(0);
  EXPECT_EQ(screens->count("offerCharge"), 1);
  EXPECT_EQ(screens->lastAlert.frame, 1);
  EXPECT_FALSE(model->firstChargeOfferPending);
  EXPECT_TRUE(model->autoActivityQueue.empty());
}

TEST_F(Scenes, AConfirmedActivityDoesWhatItsActionSays) {
  // Actions 1 and 2 take their venue ids from this reply, hence the 31 and 32 expected from
  // openTableLoader below.
  reply(1024, 3, R"({"ret": 0, "data": {"venue_brnn": {"id": 31}, "venue_lhd": {"id": 32}}})");
  auto venue = [&](int id, int status) {
    model->venues[id] = std::make_shared<RQ_RoomModel>();
    model->venues[id]->status = status;
  };
  struct Case {
    int action, allkillOpen, venueStatus;
    const char* call;  // null: nothing
    int64_t number;
  };
  // Action 1 needs both allkillOpen and a venue of status 1: without the first nothing happens,
  // and with status 2 a toast replaces the table. An action with nothing to do, such as 9, stays
  // silent.
  const Case cases[] = {
      {1, 1, 1, "openTableLoader", 31}, {1, 0, 1, nullptr, 0},         {1, 1, 2, "showToast", 2000},
      {2, 1, 1, "openTableLoader", 32}, {3, 1, 1, "openQuickBuy", 50}, {4, 1, 1, "quickStartInHall", 4},
      {5, 1, 1, "quickStartInHall", 1}, {9, 1, 1, nullptr, 0},  // the activity list has not come
  };
  for (const Case& c : cases) {
    screens->calls.clear();
    venue(31, c.venueStatus);
    venue(32, c.venueStatus);
    model->allkillOpen = c.allkillOpen;
    model->currentActivityId = 5;
    // The actions are keyed by activity id, so the key must equal currentActivityId for the row's
    // action to be found.
    model->autoActivityActions = {{5, c.action}};
    model->showActivityCallback(1);
    const std::vector<core::ScreenCall>& calls = screens->calls;
    ASSERT_EQ(calls.size(), c.call ? 1u : 0u) << "action " << c.action;
    if (c.call) {
      EXPECT_EQ(calls[0].what, c.call);
      EXPECT_EQ(calls[0].number, c.number);
    }
  }
  link->calls.clear();
  // Action 0 is the one that goes out through the link, so the link's calls are counted here
  // instead of the screens'.
  model->autoActivityActions = {{5, 0}};
  model->showActivityCallback(1);
  EXPECT_EQ(link->count("doShowOutActivity"), 1);
}

TEST_F(Scenes, WebPagesGoToTheApiHostWithVersionAndChannel) {
  model->webHost = "127.0.0.1:8080";
  model->versionName = "2.6.0";
  model->showAllRoomHelpInHtmlByType(7);
  EXPECT_TRUE(model->webPageOpen);
  // The host and version are the two fields set above; the channel id is not set by this test. The
  // type 7 does not show in the address, which has no path and style=0, while the about page has
  // its own path and style=1.
  EXPECT_EQ(link->calls.back().text, "http://127.0.0.1:8080/?ver=2.6.0&channelId=practice&style=0 @189,103,900,463");
  model->showAboutInHtml();
  EXPECT_EQ(link->calls.back().text,
            "http://127.0.0.1:8080/help/about_page.php?ver=2.6.0&channelId=practice&style=1 @436,117,651,455");
  model->showPrivateInHtml();
  EXPECT_EQ(link->calls.back().what, "showWebViewPage");
  model->removeWebPage();
  EXPECT_FALSE(model->webPageOpen);
}

}  // namespace
