#include <gtest/gtest.h>

#include <memory>

#include "core/bridge/AppInfo.h"
#include "core/bridge/DeviceInfo.h"
#include "engine/jni/FakeJavaBridge.h"
#include "tests/Classes/core/bridge/JavaMethods.h"

namespace bridge::testing {
namespace {

constexpr const char* misc = "cn/pelunar/jni/MiscHelper";

class AppInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto made = std::make_unique<engine::FakeJavaBridge>();
    fake = made.get();
    previous_ = engine::JavaBridge::install(std::move(made));
  }
  void TearDown() override { engine::JavaBridge::install(std::move(previous_)); }

  engine::FakeJavaBridge* fake = nullptr;

 private:
  std::unique_ptr<engine::JavaBridge> previous_;
};

TEST_F(AppInfoTest, EachFunctionMakesOneCallWithItsClassNameAndSignature) {
  for (const auto& method : javaMethods()) {
    fake->clear();
    method.call();
    auto calls = fake->calls();
    ASSERT_EQ(calls.size(), 1u) << method.name;
    EXPECT_EQ(calls[0].classPath, method.classPath) << method.name;
    EXPECT_EQ(calls[0].method, method.name);
    EXPECT_EQ(calls[0].signature, method.signature) << method.name;
  }
}

TEST_F(AppInfoTest, ResultsAndArgumentsCrossUnchanged) {
  fake->script(misc, "getChannelId", std::string("渠道 1001"));
  fake->script(misc, "getBatteryTemp", 36);
  fake->script(misc, "getPhoneIMSI", std::string("46000"));
  EXPECT_EQ(AppInfo::getChannelId(), "渠道 1001");
  EXPECT_EQ(AppInfo::getBatteryTemp(), 36);
  EXPECT_EQ(DeviceInfo::getPhoneOSVersion(), "46000") << "the version asks for the IMSI, as servers expect";

  AppInfo::showNewToast("网络连接失败，请重试！", 3, 2);
  AppInfo::showWebViewDetails("http://h/help", 189, 103, 900, 463);
  AppInfo::requestSfAndWfPay(3, "buyer", "trade", 6.5f, "rate", "name", "id", "notify", "ext");
  auto toast = fake->callsOf("showToast");
  ASSERT_EQ(toast.size(), 1u);
  EXPECT_EQ(toast[0].args, (std::vector<engine::JavaValue>{std::string("网络连接失败，请重试！"), 2}));
  auto page = fake->callsOf("showWebUrlBySize");
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0].args,
            (std::vector<engine::JavaValue>{std::string("http://h/help"), 189.0f, 103.0f, 900.0f, 463.0f}));
  auto pay = fake->callsOf("requestSfAndWfPay");
  ASSERT_EQ(pay.size(), 1u);
  EXPECT_EQ(pay[0].args[0], engine::JavaValue(3));
  EXPECT_EQ(pay[0].args[3], engine::JavaValue(6.5f));
  EXPECT_EQ(pay[0].args[8], engine::JavaValue(std::string("ext")));
}

TEST_F(AppInfoTest, LengthIsAskedForTheBytesUpToTheFirstNul) {
  AppInfo::getStringValueLength("");
  AppInfo::getStringValueLength(std::string("牌\0hidden", 10));
  auto calls = fake->callsOf("getStringValueLength");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].args, (std::vector<engine::JavaValue>{engine::JavaBytes{}}));
  EXPECT_EQ(calls[1].args, (std::vector<engine::JavaValue>{engine::JavaBytes{0xE7, 0x89, 0x8C}}));
}

TEST_F(AppInfoTest, CallsWithoutAJavaSideOnThisPlatformCallNothing) {
  AppInfo::showSystemAlertViewByInfo("标题", "正文", "确定", 1);
  AppInfo::openPayModelView();
  AppInfo::showNumInputView();
  AppInfo::showTextFieldAndCnt(1, 40, "提示", "文字");
  AppInfo::openAppStorePage("http://h/");
  EXPECT_TRUE(fake->calls().empty());
}

TEST(AppInfoWithoutJava, EveryResultIsNeutral) {
  auto previous = engine::JavaBridge::install(nullptr);  // the bridge that stands in when no JVM hosts the library
  EXPECT_EQ(AppInfo::getChannelId(), "");
  EXPECT_EQ(AppInfo::getBatteryTemp(), 0);
  EXPECT_EQ(AppInfo::getStringValueLength("牌局"), 0);
  EXPECT_EQ(DeviceInfo::getPhoneIMEI(), "");
  AppInfo::alertDialog("是否退出游戏？", 200);
  AppInfo::removeWebViewPage();
  engine::JavaBridge::install(std::move(previous));
}

}  // namespace
}  // namespace bridge::testing
