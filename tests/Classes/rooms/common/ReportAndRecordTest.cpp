/*
 * Tests the dialog for reporting a player and the list of past chat lines, both of which exist at
 * most once on the scene: starting one again returns the one already open. The report tests press
 * real widgets, then write the outcome into the request's slot and let time run until the dialog's
 * poll reads it. The times matter, because the poll, the toast and the closing follow each other.
 */
#include <gtest/gtest.h>

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/scene/Label.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/CCHttpPacket.h"
#include "rooms/common/RQ_ChatRecord.h"
#include "rooms/common/RQ_RoomJuBaoLayer.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"
#include "tests/support/Nodes.h"

namespace {

using ReportAndRecord = test::KitFixture;

// Taps the middle of the named widget inside the given node, then runs one frame so that the press
// takes effect before the caller checks.
void press(engine::Node* within, const char* name) {
  const engine::Rect box = harness::worldBox(engine::seekWidgetByName(within, name));
  test::KitFixture::tap(box.midX(), box.midY());
  test::KitFixture::frames(1);
}

/// The toast on the scene says `text` (a long one is shown over several lines).
bool toasted(const std::string& text) {
  // Both conditions are needed: the title alone does not show that a toast is on the scene. The
  // title is compared because the displayed text may be split into several labels.
  return kit::findOnScene<MyToast>(MyToast::kTag) != nullptr && toastTitle == text;
}

TEST_F(ReportAndRecord, AReportKeepsItsFirstPlayerAndOneForNobodyOnlyCloses) {
  RQ_RoomJuBaoLayer* open = RQ_RoomJuBaoLayer::startRoomJuBaoLayer(0);
  ASSERT_NE(open, nullptr);
  // The second call names player 1234, yet the open dialog is returned and keeps its first id of
  // 0.
  EXPECT_EQ(RQ_RoomJuBaoLayer::startRoomJuBaoLayer(1234), open);
  EXPECT_EQ(open->userId(), 0) << "a second card finds the open dialog";
  seconds(0.3f);
  press(open, "feifa_label");
  EXPECT_EQ(open->reason(), 3) << "a reason's words select it like its box";
  // With the id 0 there is nobody to report, so confirming closes the dialog and leaves the
  // request slot empty.
  press(open, "assure");
  seconds(0.3f);
  EXPECT_EQ(RQ_RoomJuBaoLayer::find(), nullptr);
  EXPECT_TRUE(CCHttpAgent::getInstance()->packetOf(1059)->paramText.empty()) << "nothing was sent";
}

TEST_F(ReportAndRecord, AFailedReportCanBeSentAgainAndOnlyAnAcceptedOneThanksAndCloses) {
  constexpr const char* kThanks = "感谢您的正义举动，您的举报我们将尽快核实～";
  constexpr const char* kRetry = "举报失败，请重新尝试~";
  // Each row gives the state of the slot, the server's result code and the toast expected. A
  // refusal brings neither of the two texts, but it still leaves the dialog open.
  const struct {
    const char* what;
    int status;
    int ret;
    bool thanked;
    bool retry;
  } cases[] = {
      {"a transport failure", CCHttpPacket::kTransportFailed, 0, false, true},
      {"a reply that is no JSON", CCHttpPacket::kNotJson, 0, false, true},
      {"a refusal", CCHttpPacket::kParsed, 1, false, false},
      {"an accepted report", CCHttpPacket::kParsed, 0, true, false},
  };
  for (const auto& c : cases) {
    // A new scene for each case keeps the dialog and the toast of the case before from being found
    // again.
    freshScene();
    RQ_RoomJuBaoLayer* open = RQ_RoomJuBaoLayer::startRoomJuBaoLayer(1234);
    ASSERT_NE(open, nullptr);
    seconds(0.3f);
    press(open, "assure");
    // What this offline request really gives has come by now; the poll looks at 1 s.
    seconds(0.5f);
    CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(1059);
    // Written about half a second after the press, this replaces the real outcome before the
    // dialog reads it.
    slot->status = c.status;
    slot->respValue = Json::Value(Json::objectValue);
    slot->respValue["ret"] = c.ret;
    // Half a second and this 0.6 make 1.1 seconds, just past the poll, so the toast is checked
    // soon after it appears.
    seconds(0.6f);
    EXPECT_EQ(toasted(kThanks), c.thanked) << c.what;
    EXPECT_EQ(toasted(kRetry), c.retry) << c.what;
    // The dialog closes some time after the thanks, so the wait goes on before its absence is
    // checked; in the other cases it must still be there.
    seconds(1.3f);
    EXPECT_EQ(RQ_RoomJuBaoLayer::find() == nullptr, c.thanked) << c.what << ": only thanks close the dialog";
  }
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
  // Heights grow upwards, so the older line stands 40 units above the newer one.
  EXPECT_FLOAT_EQ(first->getPositionY() - second->getPositionY(), 40);
  RQ_ChatRecord::stopRoomChat();
  // The record is looked for only after another frame has run, once its removal has been carried
  // out.
  frames(1);
  EXPECT_EQ(kit::findOnScene<RQ_ChatRecord>(RQ_ChatRecord::kTag), nullptr);
  // The chat lines live in the shared model and would otherwise show up in later tests.
  m->chatRecord.clear();
}

}  // namespace
