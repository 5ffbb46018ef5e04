/*
 * Runs the real JNI bridge against a live JVM and a Java probe class, checking text, numbers,
 * bytes, failures and threads. The base fixture starts one JVM for the process and installs a new
 * bridge for each test. After each test it fails on a pending Java exception or a WARNING in the
 * JVM's output, so a test that provokes either must clear it itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "engine/jni/JniBridge.h"
#include "tests/engine/jni/Jvm.h"
#include "tests/engine/platform/LogCapture.h"

namespace engine {
namespace {

constexpr const char* probe = "cardhall/check/Probe";

class JniBridgeTest : public testing::JvmTest {
 protected:
  JavaBridge& bridge() { return JavaBridge::current(); }
};

TEST_F(JniBridgeTest, TextCrossesBothWaysUnchanged) {
  // The last two are the hard cases: JNI's modified UTF-8 encodes characters beyond the basic
  // plane and the zero character differently from standard UTF-8. The explicit length 3 keeps the
  // text from ending at its zero.
  for (const std::string& text : {std::string(), std::string("plain"), std::string("是否退出游戏？"),
                                  std::string("🃏😀 混合 mixed"), std::string("a\0b", 3)}) {
    EXPECT_EQ(bridge().call<std::string>(probe, "echo", text), text);
  }
  EXPECT_EQ(bridge().call<int>(probe, "units", "😀"), 2) << "one character beyond the basic plane is two units";
  EXPECT_EQ(bridge().call<int>(probe, "units", "游戏"), 2);
  EXPECT_EQ(bridge().call<std::string>(probe, "madeInJava"), "牌局 🃏");
  EXPECT_EQ(bridge().call<std::string>(probe, "none"), "");
}

TEST_F(JniBridgeTest, NumbersFlagsAndBytesCross) {
  std::int64_t big = std::int64_t(1) << 40;
  // Each argument adds its own share to the expected sum, with true as 1000, 2.5 as 25 and 0.5 as
  // 50, so a lost or swapped argument shows. The 1 << 40 does not fit in 32 bits.
  EXPECT_EQ(bridge().call<std::int64_t>(probe, "mix", 1, big, true, 2.5, 0.5f), 1 + big + 1000 + 25 + 50);
  EXPECT_FALSE(bridge().call<bool>(probe, "flip", true));
  EXPECT_DOUBLE_EQ(bridge().call<double>(probe, "half", 3.0), 1.5);
  // Java bytes are signed, so 255 arrives as -1; 258 comes out only if the bits are kept and read
  // as unsigned.
  EXPECT_EQ(bridge().call<int>(probe, "sum", JavaBytes{1, 2, 255}), 258);
  // The JVM is shared by the tests, so the count is compared with its earlier value and not with
  // zero.
  int before = bridge().call<int>(probe, "touches");
  bridge().call(probe, "touch");
  EXPECT_EQ(bridge().call<int>(probe, "touches"), before + 1);
}

TEST_F(JniBridgeTest, MissingOrFailingMethodIsNeutralAndLoggedOnce) {
  testing::LogCapture log;
  // Five different failures in two rounds must leave five log lines, not ten. The echo method
  // exists, but not with an int result, so its lookup by signature fails too.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(bridge().call<int>(probe, "noSuchMethod"), 0);
    EXPECT_EQ(bridge().call<std::string>("no/such/Utility", "getUUID"), "");
    EXPECT_EQ(bridge().call<int>(probe, "echo", "wrong result type"), 0);
    EXPECT_EQ(bridge().call<int>(probe, "fail"), 0);
    bridge().call("cn/pelunar/jni/ViewPage", "noSuchPage");  // a void method that is missing
    EXPECT_FALSE(env->ExceptionCheck());
  }
  EXPECT_EQ(log.lines().size(), 5u);
  // Still usable afterwards.
  EXPECT_EQ(bridge().call<std::string>(probe, "echo", "ok"), "ok");
}

TEST_F(JniBridgeTest, OtherThreadsAreAttachedAsDaemons) {
  std::vector<std::thread> threads;
  // Each thread writes only its own element, so no lock is needed.
  std::vector<int> wrong(4, 0);
  // One byte per thread: the threads write their answers at once, which the bits of a vector<bool> cannot take.
  std::array<bool, 4> daemon{};
  for (int t = 0; t < 4; ++t) {
    // t is copied because the loop goes on changing it while the thread runs.
    threads.emplace_back([&, t] {
      daemon[t] = bridge().call<bool>(probe, "onDaemonThread");
      for (int i = 0; i < 50; ++i) {
        std::string text = "线程 " + std::to_string(t) + " 🃏 " + std::to_string(i);
        if (bridge().call<std::string>(probe, "echo", text) != text) ++wrong[t];
      }
    });
  }
  // The threads use the local arrays by reference, so they are joined before the results are read.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
  EXPECT_EQ(daemon, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_FALSE(bridge().call<bool>(probe, "onDaemonThread")) << "the JVM's own main thread is not ours to attach";
}

TEST_F(JniBridgeTest, HostClassesDeclareTheNativeMethods) {
  jclass misc = env->FindClass("cn/pelunar/jni/MiscHelper");
  ASSERT_NE(misc, nullptr);
  for (const auto& native : testing::kMiscHelperNatives) {
    EXPECT_NE(env->GetStaticMethodID(misc, native.name, native.signature), nullptr) << native.name;
    // A failed lookup leaves a Java exception pending, with which most JNI calls are not allowed;
    // clearing it lets the loop go on to the next method.
    env->ExceptionClear();
  }
  env->DeleteLocalRef(misc);
  for (const char* name : {"cn/pelunar/jni/ViewPage", "com/vandu/romix/PlPay", "cardhall/host/Main"}) {
    jclass type = env->FindClass(name);
    EXPECT_NE(type, nullptr) << name;
    env->ExceptionClear();
    if (type) env->DeleteLocalRef(type);
  }
}

TEST_F(JniBridgeTest, HarnessCatchesJniWarnings) {
  jclass none = env->FindClass("no/such/Class");
  EXPECT_EQ(none, nullptr);
  env->GetVersion();  // with the exception still pending: -Xcheck:jni warns
  env->ExceptionClear();
  EXPECT_NE(jvm->output().find("WARNING"), std::string::npos);
  // The warning was wanted here; left in the output, it would fail the test in TearDown.
  jvm->clearOutput();
}

}  // namespace
}  // namespace engine
