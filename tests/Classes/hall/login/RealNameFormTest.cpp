#include <gtest/gtest.h>

#include "hall/login/RQ_WifiKeyLoad.h"
#include "hall/login/real_certif.h"
#include "tests/Classes/hall/login/LoginFixture.h"
#include "tests/support/Nodes.h"

namespace test {
namespace {

constexpr const char* kGoodCard = "110101199003074578";
constexpr const char* kGoodPhone = "13812345678";

/// A login whose reply asks for the form in the given mode, from the scripted API.
class RealNameForm : public LoginFixture {
 protected:
  explicit RealNameForm(harness::Options options = {}) : LoginFixture(std::move(options)) {}
  void logInAsking(int mode) {
    cacheHosts({scriptedHost()});
    script("LoginProxy", loginReply(R"("real_certif_var": )" + std::to_string(mode)));
    launch();
  }
  real_certif* form() const {
    return player.scene() ? player.scene()->getChildByTag<real_certif>(real_certif::kTag) : nullptr;
  }
  bool visible(std::string_view path) const { return harness::findVisible(player.scene(), path) != nullptr; }
};

TEST_F(RealNameForm, ThatMustBePassedLeadsToTheHallOnlyOnceBothNumbersPass) {
  logInAsking(2);
  player.until("assure_btn");
  EXPECT_FALSE(reachesHall(2)) << "the login ended under the form and waits for it";
  EXPECT_FALSE(visible("bg/close"));
  player.type("card_text", kGoodCard).tap("assure_btn");
  player.until(real_certif::kFailed);
  EXPECT_TRUE(form()) << "without a phone number it stays";
  player.type("phone_text", kGoodPhone).tap("assure_btn");
  EXPECT_TRUE(reachesHall(1));
  EXPECT_FALSE(form());
}

TEST_F(RealNameForm, ThatMayBeClosedAndIsClosedDuringTheLoginLetsTheLoginFinishFirst) {
  // The rank list keeps coming back unreadable, so the login is still on its way when the form closes.
  script("RankList", "not a reply");
  logInAsking(1);
  player.until("assure_btn").tap("bg/close");
  EXPECT_FALSE(form());
  EXPECT_FALSE(reachesHall(1)) << "the hall would come without the data the login still fetches";
  script("RankList", R"({"ret": 0, "desc": "", "data": {}})");
  EXPECT_TRUE(reachesHall(1));
  player.run(1);
  EXPECT_EQ(screens->halls.size(), 1u);
}

TEST_F(RealNameForm, ThatMayBeClosedGoesToTheHallWhenClosedAfterTheLogin) {
  logInAsking(1);
  player.until("assure_btn");
  ASSERT_FALSE(reachesHall(1));
  player.tap("bg/close");
  EXPECT_TRUE(reachesHall(1));
}

class WifiKeyChoice : public RealNameForm, public testing::WithParamInterface<int> {
 protected:
  WifiKeyChoice() : RealNameForm({.config = {{"channel", "WIFIKEY_CHANNEL_ANDROID"}}}) {}
};

// On that channel the choice comes up at the end of the login, beside any form of the login reply.
TEST_P(WifiKeyChoice, GoingOnAsAGuestNeverPassesAFormThatMustBePassed) {
  const int mode = GetParam();
  logInAsking(mode);
  player.until("guest_login");
  EXPECT_TRUE(screens->halls.empty());
  player.tap("guest_login");
  EXPECT_FALSE(visible("guest_login"));
  EXPECT_EQ(reachesHall(1), mode != 2);
  if (mode == 2) {
    ASSERT_TRUE(form());
    player.type("card_text", kGoodCard).type("phone_text", kGoodPhone).tap("assure_btn");
    EXPECT_TRUE(reachesHall(1));
  }
  EXPECT_EQ(screens->halls.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Modes, WifiKeyChoice, testing::Values(0, 1, 2));

}  // namespace
}  // namespace test
