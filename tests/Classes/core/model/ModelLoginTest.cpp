/*
 * Feeds login replies to initLoginPackets and checks the player data taken from them, the account
 * that is saved and the screens that open. A reply that carries a password, as after a guest
 * registration, saves the account; one without it saves nothing. After each test TearDown searches
 * the files of the temporary folder for the password, so a change that writes it in the clear
 * fails here.
 */
#include <gtest/gtest.h>

#include "../TempFolder.h"
#include "core/RecordingScreens.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/SavedAccount.h"
#include "engine/base/Json.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// Must stay equal to the password in kRegistration. The searches for clear text look for its ASCII
// part, and the Chinese characters make saving and loading carry bytes outside ASCII.
constexpr const char* kPassword = "s3cret-密码";

Json::Value parse(const std::string& text) { return engine::parseJson(text).value_or(Json::Value()); }

// A guest registration: the server made the account and sends its password once.
const char* kRegistration = R"({"ret":0,"gain_host_time":45,"data":{"uid":1001,"user":"guest1001",
  "password":"s3cret-密码","name":"小明","sex":1,"money":12345678901,"skey":"abc","auto_register":1,
  "mcard":{"2":30},"isFiveCharge":1,
  "open":{"acAutoList":[5,7],"acAutoOpList":[0,3],"pay_model":1,"real_certif_var":0}}})";

class ModelLogin : public ::testing::Test {
 protected:
  void SetUp() override {
    auto screens = std::make_unique<core::RecordingScreens>();
    // The ownership moves to setScreens on the next line, so the pointer is taken first. It can be
    // used until TearDown sets the screens to null.
    recorded = screens.get();
    core::setScreens(std::move(screens));
  }
  void TearDown() override {
    // Whatever the login did, the password stands in the clear in no file.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
      if (entry.is_regular_file()) {
        EXPECT_EQ(folder.read(entry.path().lexically_relative(folder.path()).string()).find("s3cret"),
                  std::string::npos)
            << entry.path();
      }
    }
    core::setScreens(nullptr);
  }

  test::TempFolder folder;
  core::RecordingScreens* recorded = nullptr;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
};

TEST_F(ModelLogin, ARegistrationFillsThePlayerAndSavesTheAccount) {
  Json::Value reply = parse(kRegistration);
  model->initLoginPackets(reply);

  EXPECT_EQ(model->uid, 1001);
  EXPECT_EQ(model->money, 12'345'678'901);
  EXPECT_EQ(model->skey, "abc");
  // The reply's auto_register of 1 ends up in registerFlag, while autoRegister itself is 0 after
  // the login.
  EXPECT_EQ(model->autoRegister, 0);
  EXPECT_EQ(model->registerFlag, 1);
  // The keys of mcard count from 1, so the 30 under "2" lands at index 1.
  EXPECT_EQ(model->monthCards, (std::array<int, 5>{0, 30, 0, 0, 0}));
  EXPECT_EQ(model->autoActivityQueue, (std::deque<int>{5, 7}));
  // The two lists are paired by position: activity 5 gets action 0 and activity 7 gets action 3.
  EXPECT_EQ(model->autoActivityActions, (std::map<int, int>{{5, 0}, {7, 3}}));
  EXPECT_EQ(model->gainHostTime, 45);
  EXPECT_EQ(engine::KeyValueStore::shared().getInt("gameMode"), 1);
  EXPECT_EQ(recorded->count("finishChargeEvent"), 1);
  EXPECT_EQ(recorded->count("showRealNameForm"), 0);
  EXPECT_EQ(model->shopOpen, 1);  // optional and absent

  auto saved = core::loadSavedAccount();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->account, "guest1001");
  EXPECT_EQ(saved->password, kPassword);
  std::string copy = core::savedAccountCopy();
  // A zero byte would cut the copy short wherever it is handled as a C string.
  EXPECT_EQ(copy.find('\0'), std::string::npos);
  EXPECT_EQ(copy.find("s3cret"), std::string::npos);
}

TEST_F(ModelLogin, APasswordLoginSavesNothing) {
  // acAutoList comes without acAutoOpList here, so activity 5 has no partner and the action map
  // stays empty.
  Json::Value reply = parse(R"({"ret":0,"data":{"uid":7,"user":"old","open":{"acAutoList":[5]}}})");
  model->initLoginPackets(reply);
  EXPECT_FALSE(core::loadSavedAccount());
  EXPECT_TRUE(model->autoActivityActions.empty());
  EXPECT_EQ(model->httpTimeout, 30);
  EXPECT_FALSE(folder.read(".fknncfg.db").empty());  // the time-out file is written in any case
}

TEST_F(ModelLogin, TheReplysRealNameSwitchOverridesTheChannels) {
  // The channel asks for the form. The first reply's 0 overrules it, and the second reply, with no
  // switch of its own, falls back to the channel's 1, so the first must not have changed the
  // channel's value.
  RQ_ChannelManager::getInstance()->realCertifVar = 1;
  Json::Value reply = parse(R"({"ret":0,"data":{"open":{"real_certif_var":0}}})");
  model->initLoginPackets(reply);
  EXPECT_EQ(recorded->count("showRealNameForm"), 0);
  reply = parse(R"({"ret":0,"data":{"open":{}}})");
  model->initLoginPackets(reply);
  EXPECT_EQ(recorded->count("showRealNameForm"), 1);
}

TEST_F(ModelLogin, DebugPayKeepsTheAccountUnderItsOwnNames) {
  // The same registration now goes to the keys ending in Debug, so a debug login leaves the
  // account of a normal one alone.
  RQ_ChannelManager::getInstance()->payDebug = true;
  Json::Value reply = parse(kRegistration);
  model->initLoginPackets(reply);
  auto& store = engine::KeyValueStore::shared();
  EXPECT_EQ(store.getText("plUserDebug"), "guest1001");
  EXPECT_FALSE(store.contains("plUser"));
  EXPECT_FALSE(store.contains("plPassword"));
  EXPECT_TRUE(store.contains("plPasswordDebug"));
}

}  // namespace
