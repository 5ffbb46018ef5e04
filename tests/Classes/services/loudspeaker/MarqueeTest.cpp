#include <gtest/gtest.h>

#include "core/model/RQ_ZJHModel.h"
#include "services/loudspeaker/RQ_Marquee.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace test {
namespace {

struct Marquee : KitFixture {
  Marquee() {
    RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
    model->labaCount = model->labaBarRead = model->labaBarTicks = 0;
    model->marqueeMode = 3;
    model->userCentreOpen = model->worldChatOpen = false;
  }
  static void hear(const std::string& name, const std::string& text) {
    Json::Value line(Json::objectValue);
    line["cmd"] = 4003;
    line["name"] = name;
    line["sex"] = 1;
    line["vlevel"] = 2;
    line["str"] = text;
    RQ_ZJHModel::getInstance()->handler_cmd(line);
  }
  RQ_Marquee* bar() {
    RQ_Marquee* made = RQ_Marquee::create();
    scene().addChild(made);
    return made;
  }
};

TEST_F(Marquee, ALineRisesInRestsThenScrollsOutAtSeventyFivePointsASecond) {
  RQ_Marquee* shown = bar();
  hear("清风", "今晚龙虎斗");
  seconds(3.05f);  // three ticks of the clock
  ASSERT_EQ(RQ_ZJHModel::getInstance()->labaBarRead, 1);
  engine::Node* line = shown->currentLine();
  ASSERT_TRUE(line);
  const float start = line->getPositionX();
  seconds(1.4f);
  EXPECT_EQ(line->getPositionX(), start);
  seconds(1.1f);
  EXPECT_NEAR(start - line->getPositionX(), 75, 6);
}

}  // namespace
}  // namespace test
