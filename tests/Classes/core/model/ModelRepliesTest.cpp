// The rules that every HTTP API reply passes through on its way to its slot.

#include "ModelFixture.h"
#include "engine/network/HttpClient.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/http/CCHttpAgent.h"

namespace {

// Request codes, which slot() turns into an index by taking off 1000: kVenues fills packets[24]
// and kPayOrder packets[58].
constexpr int kVenues = 1024;
constexpr int kRanks = 1020;
constexpr int kMoneyTree = 1085;
constexpr int kLogin = 1010;
constexpr int kHostList = 1109;
constexpr int kReward = 1044;
constexpr int kPayOrder = 1058;

class Replies : public test::ModelFixture {
 protected:
  Replies() {
    // The network layer's own slots and host list, as the API client hands its replies over.
    core::setTransport(nullptr);
    link = nullptr;
    model->reloginAlertUp = false;
    model->inRoom = false;
    // The agent is a singleton and outlives a test, so the slots go back to new packets here.
    // Otherwise the status checks below could read what an earlier test left.
    for (CCHttpPacket& slot : CCHttpAgent::getInstance()->packets) slot = CCHttpPacket();
    hosts->idle = false;  // no host-list request leaves the test
    hosts->currentHosts = {"10.0.0.1:80", "10.0.0.2:80"};
    hosts->failedHosts.clear();
    hosts->pendingHosts.clear();
    screens->calls.clear();  // what the model's first set-up said
  }
  // The host manager is shared too, so the flag lowered in the constructor is raised again for
  // whatever runs next.
  ~Replies() override { hosts->idle = true; }

  // Builds a finished response by hand and gives it straight to the model, so no request is sent.
  // The tag names the request: it is the code in decimal unless the caller passes another, and an
  // empty tag counts as none passed.
  static void answer(int code, const std::string& body, bool succeeded = true, const std::string& tag = "") {
    engine::HttpResponse response;
    response.request.tag = tag.empty() ? std::to_string(code) : tag;
    response.succeeded = succeeded;
    response.status = succeeded ? 200 : 0;
    response.error = succeeded ? "" : "Couldn't connect to server";
    response.body.assign(body.begin(), body.end());
    RQ_ZJHModel::getInstance()->dealTotalHttpResponseData(response);
  }
  static void fail(int code) { answer(code, "", false); }
  // There is no range check: the code must be at least 1000 and lie within packets.
  static CCHttpPacket& slot(int code) { return CCHttpAgent::getInstance()->packets[code - 1000]; }

  RQ_NetWorkDataManager* hosts = RQ_NetWorkDataManager::getInstance();
};

TEST_F(Replies, EachReturnCodeReachesThePlayerAsItShould) {
  struct Case {
    int ret;
    const char* shown;  // "alert", "toast" or "" for nothing
    bool backToLogin;   // the alert's answer opens the first scene rather than ending the application
  };
  // ret 0 and 1 pass silently, 900 is a toast, the rest are alerts, and 906 alone leads back to
  // login. All seven bodies are readable, so the slot ends at status 3 whatever ret says.
  const Case cases[] = {{906, "alert", true},  {901, "alert", false}, {902, "alert", false}, {903, "alert", false},
                        {900, "toast", false}, {1, "", false},        {0, "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ret);
    screens->calls.clear();
    // An alert that is still up holds back the next one, as OneFatalAlertAtATime shows, so each
    // row starts with the flag down.
    model->reloginAlertUp = false;
    answer(kVenues, R"({"ret": )" + std::to_string(c.ret) + R"(, "desc": "说明"})");
    EXPECT_EQ(slot(kVenues).status, 3);
    EXPECT_EQ(screens->count("showAlert"), std::string(c.shown) == "alert" ? 1 : 0);
    EXPECT_EQ(screens->count("showToast"), std::string(c.shown) == "toast" ? 1 : 0);
    EXPECT_EQ(screens->count("closeBusy"), std::string(c.shown).empty() ? 0 : 1);
    if (std::string(c.shown) == "toast") EXPECT_EQ(screens->calls.back().number, 1000);
    if (std::string(c.shown) != "alert") continue;
    EXPECT_EQ(screens->lastAlert.text, "说明");
    EXPECT_EQ(screens->lastAlert.fontSize, 28);
    // lastAlert is kept apart from calls, so its callback survives this and the count of
    // openFirstScene starts from zero.
    screens->calls.clear();
    if (c.backToLogin) {  // ending the application cannot be tried here
      screens->lastAlert.onResult(0);
      EXPECT_EQ(screens->count("openFirstScene"), 1);
      EXPECT_FALSE(model->reloginAlertUp);
    }
  }
}

TEST_F(Replies, OneFatalAlertAtATime) {
  answer(kVenues, R"({"ret": 906, "desc": "a"})");
  // The second reply is still parsed into its slot; the alert already up holds back just the new
  // alert and the slot's httpCode.
  answer(kRanks, R"({"ret": 901, "desc": "b"})");
  EXPECT_EQ(screens->count("showAlert"), 1);
  EXPECT_EQ(slot(kRanks).status, 3);
  EXPECT_EQ(slot(kRanks).httpCode, 0);  // left as it was
}

TEST_F(Replies, ACachedReplyStaysUntilAFreshOneSaysYes) {
  const std::string cached = R"({"ret": 0, "data": {"from": "disk"}})";
  // Status 4 marks a slot filled from the cache. The status is set after parse(), so that it is
  // the value the replies find.
  auto cache = [&] {
    slot(kRanks).respText = cached;
    slot(kRanks).parse();
    slot(kRanks).status = 4;
  };
  cache();
  fail(kRanks);
  answer(kRanks, "not json");
  // In a room even a 906 stays silent, so after a failed transport, an unreadable body and this
  // refusal no screen call has been made.
  model->inRoom = true;
  answer(kRanks, R"({"ret": 906, "desc": "x"})");
  EXPECT_EQ(slot(kRanks).status, 4);
  EXPECT_EQ(slot(kRanks).respText, cached);
  EXPECT_EQ(screens->calls.size(), 0u);

  model->inRoom = false;
  answer(kRanks, R"({"ret": 906, "desc": "x"})");
  EXPECT_EQ(slot(kRanks).status, 4);
  ASSERT_EQ(screens->count("showAlert"), 1);
  // With a cached reply in the slot the alert has this built-in text instead of the reply's desc
  // "x"; in the venues test above, desc itself is shown.
  EXPECT_EQ(screens->lastAlert.text, "登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～");

  // Lowered first, so that a true value below can come from the fresh reply alone.
  model->rankListReady = false;
  answer(kRanks, R"({"ret": 0, "data": {"from": "server"}})");
  EXPECT_EQ(slot(kRanks).status, 3);
  EXPECT_TRUE(model->rankListReady);
}

TEST_F(Replies, AWaitingMoneyTreeEndsOnARefusal) {
  // For this request a readable ret 5 ends at status 2 with no text kept, whereas the venues
  // request reaches status 3 even with ret 901.
  answer(kMoneyTree, R"({"ret": 5, "desc": "no"})");
  EXPECT_EQ(slot(kMoneyTree).status, 2);
  EXPECT_TRUE(slot(kMoneyTree).respText.empty());
}

TEST_F(Replies, ATransportFailureMovesToTheNextHostExceptForLoginAndTheHostList) {
  fail(kLogin);
  fail(kHostList);
  EXPECT_EQ(slot(kLogin).status, 1);
  EXPECT_EQ(slot(kLogin).errorText, "Couldn't connect to server");
  EXPECT_EQ(hosts->currentHosts.size(), 2u);

  // The failed host is dropped from the front: of .1 and .2, .2 is left. Unlike the reward request
  // below, this one moves on without a toast.
  fail(kVenues);
  EXPECT_EQ(hosts->currentHosts.front(), "10.0.0.2:80");
  EXPECT_EQ(screens->count("showToast"), 0);

  // The last host gone: the reward request says so, and the newest host list takes over.
  hosts->pendingHosts = {"10.0.0.9:80"};
  fail(kReward);
  ASSERT_EQ(screens->count("showToast"), 1);
  EXPECT_EQ(screens->calls.back().text, "网络状况不好哦，请重新尝试~");
  EXPECT_EQ(hosts->currentHosts, std::deque<std::string>{"10.0.0.9:80"});
}

TEST_F(Replies, ThePayOrderAlwaysEndsInThePayCheck) {
  fail(kPayOrder);
  EXPECT_EQ(slot(kPayOrder).status, 1);
  ASSERT_EQ(screens->count("showToast"), 1);
  // Read from the front of the calls, so the toast has to come before the pay check closes the
  // wait.
  EXPECT_EQ(screens->calls.front().text, "网络连接失败，请重新下单哦~");
  EXPECT_EQ(screens->count("closeBusy"), 1);  // the pay check ended the wait
}

TEST_F(Replies, ATagThatIsNoRequestCodeFillsNothing) {
  // One tag is no number, two are below 1000 and 1200 is too high. The body's 906 would raise an
  // alert if a tag were accepted, so an empty call list proves the reply was dropped.
  for (const char* tag : {"abc", "0", "999", "1200"}) {
    answer(kVenues, R"({"ret": 906})", true, tag);
    EXPECT_EQ(screens->calls.size(), 0u) << tag;
  }
  EXPECT_EQ(slot(kVenues).status, 0);
}

TEST_F(Replies, TheBodyIsKeptByteForByteWhatFollowsTheObjectIsIgnoredAndAnUnreadableOneIsStatusTwo) {
  // The length is given because a plain C string would end at the NUL: 30 bytes of object, the NUL
  // and the 4 bytes of "tail" make 35.
  const std::string body("{\"ret\": 0, \"desc\": \"a\\u0000b\"}\0tail", 35);
  answer(kVenues, body);
  EXPECT_EQ(slot(kVenues).respText.size(), body.size());
  EXPECT_EQ(slot(kVenues).status, 3);
  EXPECT_EQ(slot(kVenues).respValue["desc"].asString(), std::string("a\0b", 3));
  answer(kVenues, "{\"ret\": 0, \"desc\": \"ok\"}\n<b>Warning</b>: Undefined index in api.php on line 3\n");
  EXPECT_EQ(slot(kVenues).status, 3);
  EXPECT_EQ(slot(kVenues).respValue["desc"].asString(), "ok");
  // Unreadable, but it came from the host: the host stays in use.
  for (const char* unreadable : {"[1, 2]", "<html>502</html>"}) {
    // "[1, 2]" is valid JSON but no object, so it ends at status 2 just as the HTML page does.
    answer(kVenues, unreadable);
    EXPECT_EQ(slot(kVenues).status, 2) << unreadable;
  }
  EXPECT_EQ(hosts->currentHosts.front(), "10.0.0.1:80");
}

}  // namespace
