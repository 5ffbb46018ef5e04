#include <gtest/gtest.h>

#include "engine/jni/FakeJavaBridge.h"

namespace engine {
namespace {

constexpr const char* helper = "cn/pelunar/jni/MiscHelper";

TEST(JavaBridgeTest, TypedCallsStateTheirSignature) {
  EXPECT_EQ((JavaBridge::signature<std::string>()), "()Ljava/lang/String;");
  EXPECT_EQ((JavaBridge::signature<void, std::string, int>()), "(Ljava/lang/String;I)V");
  EXPECT_EQ((JavaBridge::signature<int, JavaBytes>()), "([B)I");
  EXPECT_EQ((JavaBridge::signature<void, const char*, float, float, float, float>()), "(Ljava/lang/String;FFFF)V");
  EXPECT_EQ((JavaBridge::signature<bool, std::int64_t, bool, double>()), "(JZD)Z");
}

TEST(JavaBridgeTest, FakeRecordsCallsAndGivesScriptedOrNeutralResults) {
  FakeJavaBridge fake;
  fake.script(helper, "getChannelId", std::string("1001"));
  fake.script(helper, "getBatteryTemp", 36);

  EXPECT_EQ(fake.call<std::string>(helper, "getChannelId"), "1001");
  EXPECT_EQ(fake.call<int>(helper, "getBatteryTemp"), 36);
  EXPECT_EQ(fake.call<std::string>(helper, "getUUID"), "");
  EXPECT_EQ(fake.call<int>(helper, "getChannelId"), 0) << "a result of the wrong kind is neutral";
  fake.call(helper, "alertDialog", "是否退出游戏？", 200);

  auto calls = fake.callsOf("alertDialog");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].classPath, helper);
  EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;I)V");
  EXPECT_EQ(calls[0].args, (std::vector<JavaValue>{std::string("是否退出游戏？"), 200}));
  EXPECT_EQ(fake.calls().size(), 5u);
}

TEST(JavaBridgeTest, WithoutAJvmEveryCallIsNeutral) {
  EXPECT_EQ(JavaBridge::current().call<std::string>(helper, "getChannelId"), "");
  EXPECT_EQ(JavaBridge::current().call<int>(helper, "isWiFiActive"), 0);

  auto fake = std::make_unique<FakeJavaBridge>();
  FakeJavaBridge* installed = fake.get();
  auto previous = JavaBridge::install(std::move(fake));
  installed->script(helper, "isWiFiActive", 1);
  EXPECT_EQ(JavaBridge::current().call<int>(helper, "isWiFiActive"), 1);
  JavaBridge::install(std::move(previous));
}

}  // namespace
}  // namespace engine
