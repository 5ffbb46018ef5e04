#include <gtest/gtest.h>

#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/scene/Label.h"
#include "net/http/CCHttpAgent.h"
#include "rooms/common/RQ_ChatRecord.h"
#include "rooms/common/RQ_RoomJuBaoLayer.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"
#include "tests/support/Nodes.h"

namespace {

using ReportAndRecord = test::KitFixture;

void press(engine::Node* within, const char* name) {
  const engine::Rect box = harness::worldBox(engine::seekWidgetByName(within, name));
  test::KitFixture::tap(box.midX(), box.midY());
  test::KitFixture::frames(1);
}

TEST_F(ReportAndRecord, AReportKeepsItsFirstPlayerAndOneForNobodyOnlyCloses) {
  RQ_RoomJuBaoLayer* open = RQ_RoomJuBaoLayer::startRoomJuBaoLayer(0);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(RQ_RoomJuBaoLayer::startRoomJuBaoLayer(1234), open);
  EXPECT_EQ(open->userId(), 0) << "a second card finds the open dialog";
  seconds(0.3f);
  press(open, "feifa_label");
  EXPECT_EQ(open->reason(), 3) << "a reason's words select it like its box";
  press(open, "assure");
  seconds(0.3f);
  EXPECT_EQ(RQ_RoomJuBaoLayer::find(), nullptr);
  EXPECT_TRUE(CCHttpAgent::getInstance()->packetOf(1059)->paramText.empty()) << "nothing was sent";
}

TEST_F(ReportAndRecord, TheChatRecordListsTheLinesOldestOnTop) {
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  m->chatRecord = {"【甲】：早", "【乙】：晚上好"};
  RQ_ChatRecord* record = RQ_ChatRecord::startRoomChat(0, 0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(RQ_ChatRecord::startRoomChat(0, 0), record);
  ASSERT_EQ(record->getChildrenCount(), 2u);
  auto* first = dynamic_cast<engine::Label*>(record->getChildren()[0]);
  auto* second = dynamic_cast<engine::Label*>(record->getChildren()[1]);
  EXPECT_EQ(first->getString(), "【甲】：早");
  EXPECT_FLOAT_EQ(first->getPositionY() - second->getPositionY(), 40);
  RQ_ChatRecord::stopRoomChat();
  frames(1);
  EXPECT_EQ(kit::findOnScene<RQ_ChatRecord>(RQ_ChatRecord::kTag), nullptr);
  m->chatRecord.clear();
}

}  // namespace
