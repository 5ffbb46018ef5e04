#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "tests/support/Failure.h"
#include "tests/support/Harness.h"
#include "tests/support/Player.h"
#include "tests/support/Registry.h"

namespace harness {
namespace {

std::vector<std::string> screenNames() {
  std::vector<std::string> names;
  for (const auto& entry : screenTable()) names.push_back(entry.name);
  return names;
}

/// Each screen and dialog of the table, opened in a library of its own.
class EveryScreen : public testing::TestWithParam<std::string> {};

TEST_P(EveryScreen, OpensByNameAndFindsEverythingItAsksFor) {
  Harness harness;
  Player player(harness);
  player.open(GetParam());
  EXPECT_TRUE(findScreen(GetParam())->showing(player.scene()));
  EXPECT_EQ(player.stats().missing, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Table, EveryScreen, testing::ValuesIn(screenNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// While two hands are compared a seat opens no card; the rows that open one tap again until it shows.
class ZjhCardRow : public testing::TestWithParam<std::string> {};

TEST_P(ZjhCardRow, OpensOnceAComparisonHasEnded) {
  Harness harness;
  Player player(harness);
  player.open("zjh");
  RQ_ZjhRoomDataManager::getInstance()->compareUnderWay = true;
  player.scene()->runAction(engine::Sequence::create(engine::DelayTime::create(3), engine::CallFunc::create([] {
                                                       RQ_ZjhRoomDataManager::getInstance()->compareUnderWay = false;
                                                     })));
  player.open(GetParam());
  EXPECT_TRUE(findScreen(GetParam())->showing(player.scene()));
}

INSTANTIATE_TEST_SUITE_P(Rows, ZjhCardRow, testing::Values("zjh-card", "zjh-report"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param == "zjh-card" ? std::string("Card") : std::string("Report");
                         });

// A reply may take the hall away in the second that it stands before a game page is chosen: the row then fails to
// open, as it says, and does not press the page's button on a hall that is gone.
TEST(GamePageRow, FailsWhenTheHallGoesBeforeThePageIsChosen) {
  Harness harness;
  Player player(harness);
  player.open("hall");
  player.scene()->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.5F),
      engine::CallFunc::create([] { engine::Director::getInstance()->replaceScene(engine::Scene::create()); })));
  EXPECT_THROW(findScreen("niuniu-page")->open(player), Failure);
}

}  // namespace
}  // namespace harness
