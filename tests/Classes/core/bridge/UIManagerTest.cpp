/*
 * Checks that the UI manager passes each operation on to the installed hooks or screens, and that
 * it copes when no hooks are installed. Recorders take the place of both, and the tests compare
 * what arrived and in which order. The manager, hooks, screens and director are shared by the
 * process, so each test undoes what it installs.
 */
#include <gtest/gtest.h>

#include "core/RecordingScreens.h"
#include "core/bridge/UIManager.h"
#include "engine/director/Director.h"
#include "tests/Classes/core/bridge/RecordingHooks.h"
#include "tests/Classes/core/bridge/TextField.h"
#include "tests/engine/platform/LogCapture.h"

namespace bridge::testing {
namespace {

using Calls = std::vector<std::string>;

TEST(UIManagerTest, IsOneInstanceThatLogsItsSetUpOnce) {
  engine::testing::LogCapture log;
  UIManager* first = UIManager::getInstance();
  EXPECT_EQ(UIManager::getInstance(), first);
  // Exactly one line, so the instance must not have been made earlier in the process.
  EXPECT_EQ(log.lines(), Calls{"UIManager::init"});
  EXPECT_TRUE(first->init());
}

TEST(UIManagerTest, ForwardsEachOperationToTheModelOrTheScreens) {
  RecordingHooks model;
  auto made = std::make_unique<core::RecordingScreens>();
  // setScreens takes over the object, so a plain pointer is kept for reading the calls. It must
  // not be used after the screens are replaced at the end.
  auto* screens = made.get();
  core::setScreens(std::move(made));
  for (int i = 1; i <= 6; ++i) model.tips[i] = "提示" + std::to_string(i);
  UIManager* ui = UIManager::getInstance();
  EXPECT_EQ(ui->getWebSdkTip1(), "提示1");
  EXPECT_EQ(ui->getWebSdkTip6(), "提示6");
  ui->openOtherPage("shop");
  ui->fastPlay();
  ui->showShop();
  ui->close();
  ui->showLoading();
  ui->closeLoading();
  ui->reportChatMsg("你好 😀");
  // A null text reaches the model as an empty one.
  ui->reportChatMsg(nullptr);
  ui->reportNumInputCode(500);
  ui->reportPayResultIndex(4);
  // openOtherPage leaves no entry, and reportPayResultIndex leaves two: the mode first, then the
  // callback. closeLoading goes to the screens, not to the hook of the same name.
  EXPECT_EQ(model.calls, (Calls{"fastPlay", "showExpBag", "closeActivityPage", "noticeChatHasChange(你好 😀)",
                                "noticeChatHasChange()", "noticeNumChanged(500)", "setPayMode(4)", "payModeCallback"}));
  ASSERT_EQ(screens->calls.size(), 2u);
  EXPECT_EQ(screens->calls[0].what, "showBusy");
  EXPECT_EQ(screens->calls[0].text, "努力加载中~");
  EXPECT_EQ(screens->calls[1].what, "closeBusy");
  core::setScreens(nullptr);
}

// Relies on no hooks being installed, which the recorder's destructor sees to.
TEST(UIManagerTest, WithoutTheModelGivesEmptyTipsAndDoesNothing) {
  UIManager* ui = UIManager::getInstance();
  EXPECT_EQ(ui->getWebSdkTip3(), "");
  ui->fastPlay();
  ui->reportPayResultIndex(2);
}

TEST(UIManagerTest, ClosingTheKeyboardTakesTheFocusFromTheField) {
  auto& keys = engine::Director::getInstance()->getKeyDispatcher();
  auto* field = new TextField();
  keys.setTextFocus(field);
  ASSERT_EQ(keys.getTextFocus(), field);
  // Closing must both clear the dispatcher's focus and tell the field, whose onFocusLost sets the
  // flag.
  UIManager::getInstance()->closeKeyBoard();
  EXPECT_EQ(keys.getTextFocus(), nullptr);
  EXPECT_TRUE(field->lost);
  field->release();
}

}  // namespace
}  // namespace bridge::testing
