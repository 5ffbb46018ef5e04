/*
 * Checks the Java bridge without a JVM: the signatures derived from C++ types, the fake that
 * records calls and plays back scripted results, and the neutral answers of the default bridge.
 * Results are scripted per class and method, and a call with no fitting script yields zero or an
 * empty string. The last test swaps the process-wide bridge and has to put the old one back.
 */
#include <gtest/gtest.h>

#include "engine/jni/FakeJavaBridge.h"

namespace engine {
namespace {

constexpr const char* misc = "cn/pelunar/jni/MiscHelper";

TEST(JavaBridgeTest, TypedCallsStateTheirSignature) {
  // The first template argument is the result, which a JNI signature puts last; the others are the
  // parameters in parentheses. So void, std::string, int becomes (Ljava/lang/String;I)V.
  EXPECT_EQ((JavaBridge::signature<std::string>()), "()Ljava/lang/String;");
  EXPECT_EQ((JavaBridge::signature<void, std::string, int>()), "(Ljava/lang/String;I)V");
  EXPECT_EQ((JavaBridge::signature<int, JavaBytes>()), "([B)I");
  EXPECT_EQ((JavaBridge::signature<void, const char*, float, float, float, float>()), "(Ljava/lang/String;FFFF)V");
  EXPECT_EQ((JavaBridge::signature<bool, std::int64_t, bool, double>()), "(JZD)Z");
}

TEST(JavaBridgeTest, FakeRecordsCallsAndGivesScriptedOrNeutralResults) {
  FakeJavaBridge fake;
  fake.script(misc, "getChannelId", std::string("1001"));
  fake.script(misc, "getBatteryTemp", 36);

  EXPECT_EQ(fake.call<std::string>(misc, "getChannelId"), "1001");
  EXPECT_EQ(fake.call<int>(misc, "getBatteryTemp"), 36);
  EXPECT_EQ(fake.call<std::string>(misc, "getUUID"), "");
  EXPECT_EQ(fake.call<int>(misc, "getChannelId"), 0) << "a result of the wrong kind is neutral";
  fake.call(misc, "alertDialog", "是否退出游戏？", 200);

  auto calls = fake.callsOf("alertDialog");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].classPath, misc);
  EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;I)V");
  EXPECT_EQ(calls[0].args, (std::vector<JavaValue>{std::string("是否退出游戏？"), 200}));
  // Four calls with results and one dialog: calls that got a neutral answer are recorded as well.
  EXPECT_EQ(fake.calls().size(), 5u);
}

TEST(JavaBridgeTest, FakeKeepsOnlyTheLatestCalls) {
  FakeJavaBridge fake;
  constexpr int kOver = 10;
  const int made = static_cast<int>(FakeJavaBridge::kKeptCalls) + kOver;
  // Each call carries its own number, so the arguments show which ones were kept. With 10 calls
  // too many, 0 to 9 are dropped and the first one left carries 10.
  for (int call = 0; call < made; ++call) fake.call(misc, "setBatteryTemp", call);

  auto calls = fake.calls();
  ASSERT_EQ(calls.size(), FakeJavaBridge::kKeptCalls);
  EXPECT_EQ(calls.front().args, (std::vector<JavaValue>{kOver})) << "the oldest go first";
  EXPECT_EQ(calls.back().args, (std::vector<JavaValue>{made - 1}));
  EXPECT_EQ(fake.callsOf("setBatteryTemp").size(), FakeJavaBridge::kKeptCalls);
}

TEST(JavaBridgeTest, WithoutAJvmEveryCallIsNeutral) {
  EXPECT_EQ(JavaBridge::current().call<std::string>(misc, "getChannelId"), "");
  EXPECT_EQ(JavaBridge::current().call<int>(misc, "isWiFiActive"), 0);

  auto fake = std::make_unique<FakeJavaBridge>();
  // Taken before the move below, which leaves the unique_ptr empty; it is valid only while the
  // fake is installed.
  FakeJavaBridge* installed = fake.get();
  auto previous = JavaBridge::install(std::move(fake));
  installed->script(misc, "isWiFiActive", 1);
  EXPECT_EQ(JavaBridge::current().call<int>(misc, "isWiFiActive"), 1);
  JavaBridge::install(std::move(previous));
}

}  // namespace
}  // namespace engine
