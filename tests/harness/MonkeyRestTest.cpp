#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "hall/lobby/HallBase.h"
#include "rooms/hundred/HundredRoom.h"
#include "services/ranks/RQ_WeekRank.h"
#include "tests/support/Failure.h"
#include "tests/support/Harness.h"
#include "tests/support/Nodes.h"
#include "tests/support/Player.h"
#include "tests/support/Registry.h"

namespace harness {
namespace {

const ScreenEntry& row(const char* name) {
  const ScreenEntry* entry = findScreen(name);
  if (!entry) throw Failure(std::string("no row ") + name);
  return *entry;
}

class MonkeyRest : public testing::Test {
 protected:
  Harness harness;
  Player player{harness};
};

// Neither is opened by any screen of the library, and neither has a way out: the table takes them away.
TEST_F(MonkeyRest, LeavesTheRowsWithNoWayOutOfTheirOwnForTheHall) {
  for (const char* name : {"week-rank", "rank-hall"}) {
    player.open(name);
    ASSERT_TRUE(row(name).showing(player.scene())) << name;
    player.rest(row(name));
    EXPECT_NE(lobby::HallBase::running(), nullptr) << name;
  }
}

TEST_F(MonkeyRest, TakesNoRowAwayWhileAnotherThatCannotBeLeftShowsOverIt) {
  player.open("rank-hall");
  // The week rank, which has no way out either, as if a tap on the rank hall had opened it.
  player.scene()->addChild(RQ_WeekRank::create(), 1);
  EXPECT_THROW(player.rest(row("rank-hall")), Failure);
  EXPECT_TRUE(row("rank-hall").showing(player.scene()));
}

// In the hall the back key asks whether to quit; the next visit's taps must reach the hall, not that question.
TEST_F(MonkeyRest, ClosesWhatTheLastBackKeyOpenedOverTheHall) {
  player.open("hall");
  player.back().run(1);
  ASSERT_NE(findVisible(player.scene(), "close"), nullptr) << "the quit question";
  player.rest(row("hall"));
  EXPECT_EQ(findVisible(player.scene(), "close"), nullptr);
  EXPECT_NE(lobby::HallBase::running(), nullptr);
}

// The world talk opened while the room's menu is up lies under the menu and takes its touches: the talk's own
// button closes it first.
TEST_F(MonkeyRest, ClosesTheWorldTalkOverARoomBeforeLeavingIt) {
  player.open("dragon-tiger");
  hundred::HundredRoom* room = nullptr;
  for (engine::Node* child : player.scene()->getChildren()) {
    if (!room) room = dynamic_cast<hundred::HundredRoom*>(child);
  }
  ASSERT_NE(room, nullptr);
  player.back().run(1);
  room->talkCallBack(0);
  player.run(1);
  player.rest(row("dragon-tiger"));
  EXPECT_NE(lobby::HallBase::running(), nullptr);
}

// The day's prize is paid once: a second spin is refused, and the wheel's alert says the login failed. Its close ends
// the application, which leaves the alert to the wheel's next look at the claim; its confirm logs in anew.
TEST_F(MonkeyRest, LeavesTheRefusedWheelClaimByItsConfirm) {
  for (int spin = 0; spin < 2; ++spin) player.open("login-wheel").tap("gobtn").run(7);
  ASSERT_TRUE(shows(player.scene(), "登录鉴权失败"));
  player.rest(row("login-wheel"));
  EXPECT_NE(lobby::HallBase::running(), nullptr);
}

}  // namespace
}  // namespace harness
