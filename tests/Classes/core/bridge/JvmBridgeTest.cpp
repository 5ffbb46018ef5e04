// The bridge against the real host classes in a real JVM (with -Xcheck:jni): every Java method that the library
// calls resolves, every native method reports from a Java thread, and the desktop host does what the game relies on.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <span>
#include <thread>

#include "core/bridge/AppInfo.h"
#include "core/bridge/DeviceInfo.h"
#include "core/bridge/MiscValue.h"
#include "engine/base/Clock.h"
#include "engine/base/MainQueue.h"
#include "engine/director/Director.h"
#include "net/http/CCHttpAgent.h"
#include "practice/server/Server.h"
#include "tests/Classes/core/TempFolder.h"
#include "tests/Classes/core/bridge/JavaMethods.h"
#include "tests/Classes/core/bridge/RecordingHooks.h"
#include "tests/Classes/core/bridge/TextField.h"
#include "tests/Classes/net/LoopbackServer.h"
#include "tests/Classes/net/http/PracticeView.h"
#include "tests/engine/jni/Jvm.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempFolder.h"

namespace bridge::testing {
namespace {

using Calls = std::vector<std::string>;
using engine::JavaBridge;

// Each row is a method name and its JNI signature: "()V" takes nothing and returns nothing, "()Z"
// returns a boolean. RegisterNatives matches both against the Java declaration, so a change on
// either side has to be made on the other as well.
constexpr engine::testing::NativeMethod kGameWindowNatives[] = {{"close", "()V"}, {"hasTextFocus", "()Z"}};

// Binds a host class's native methods to the functions of this program that carry their JNI names, as the JVM
// binds them in libcardhall.so: a name that is not exported fails here.
void bindNatives(JNIEnv* env, const char* classPath, std::span<const engine::testing::NativeMethod> natives) {
  // FindClass wants slashes, not dots. The assertions here are fatal ones, which is why the helper
  // returns void: gtest allows them only in such functions.
  jclass type = env->FindClass(classPath);
  ASSERT_NE(type, nullptr) << classPath;
  std::string prefix = "Java_" + std::string(classPath);
  // Symbol names have underscores where the class path has slashes: cardhall/host/GameWindow and
  // close give Java_cardhall_host_GameWindow_close. JNI escapes an underscore inside a name as _1,
  // which this replacement does not do, so it suits names without one.
  std::replace(prefix.begin(), prefix.end(), '/', '_');
  for (const auto& native : natives) {
    // RTLD_DEFAULT searches the symbols visible to the whole process, so the test program must
    // export its JNI functions dynamically.
    void* function = ::dlsym(RTLD_DEFAULT, (prefix + "_" + native.name).c_str());
    ASSERT_NE(function, nullptr) << native.name << " is not exported";
    JNINativeMethod method{const_cast<char*>(native.name), const_cast<char*>(native.signature), function};
    ASSERT_EQ(env->RegisterNatives(type, &method, 1), JNI_OK) << native.name;
  }
  env->DeleteLocalRef(type);
}

// Gives each test its own home folder and recorder around the JVM. The recorder is a member, so it
// is installed before SetUp runs and removed only after TearDown.
class JvmBridge : public engine::testing::JvmTest {
 protected:
  void SetUp() override {
    JvmTest::SetUp();
    // A fatal failure here leaves SetUp before env is used.
    ASSERT_NE(jvm, nullptr);
    bindNatives(env, "cn/pelunar/jni/MiscHelper", engine::testing::kMiscHelperNatives);
    bindNatives(env, "cardhall/host/GameWindow", kGameWindowNatives);
    useHome(home.path());
    // The queue is shared by the whole process. Emptying it here keeps tasks left over from
    // earlier work from adding calls in the middle of a test.
    engine::MainQueue::drain();
  }

  void TearDown() override {
    // Tasks still queued run now, while the recorder and the home folder exist.
    engine::MainQueue::drain();
    JvmTest::TearDown();
  }

  static void useHome(const std::string& path) { JavaBridge::current().call("cardhall/host/Home", "use", path); }

  // The host answers on its own threads: runs the main thread's queue until the condition holds, for at most 20 s.
  static bool until(const std::function<bool()>& done) {
    // The steady clock does not jump when the system time is set, so the limit of 20 s holds.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
      // Draining comes before the check because the host's reports reach the recorder only through
      // queued tasks; without it the condition could stay false until the time runs out.
      engine::MainQueue::drain();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // Matches the whole recorded text, arguments included, and is content with a call made before
  // the wait began. A test that waits for the same call twice must clear model.calls in between.
  bool modelHeard(const std::string& call) {
    return until([&] { return std::find(model.calls.begin(), model.calls.end(), call) != model.calls.end(); });
  }

  RecordingHooks model;
  engine::testing::TempFolder home;
};

TEST_F(JvmBridge, EveryJavaMethodResolvesWithItsSignature) {
  for (const auto& method : javaMethods()) {
    jclass type = env->FindClass(method.classPath);
    ASSERT_NE(type, nullptr) << method.classPath;
    // Not fatal, so one run names every method that fails to resolve; a missing class ends the
    // test, since there is nothing to look methods up in.
    EXPECT_NE(env->GetStaticMethodID(type, method.name, method.signature), nullptr)
        << method.classPath << "." << method.name << method.signature;
    // A failed lookup leaves a NoSuchMethodError pending, and most JNI functions must not be
    // called until it is cleared.
    env->ExceptionClear();
    env->DeleteLocalRef(type);
  }
}

TEST_F(JvmBridge, EveryNativeMethodReportsFromAJavaThread) {
  engine::testing::LogCapture log;
  // The checks below do not wait, so the Java side has to finish its reports before this call
  // returns.
  JavaBridge::current().call("cardhall/check/Reports", "everyOneFromAnotherThread");

  // These values are in place before the queue is drained: such reports are written straight to
  // MiscValue, whereas calls to the model wait for the main thread.
  EXPECT_EQ(MiscValue::wifi, 1);
  EXPECT_EQ(MiscValue::mobile, 3);
  EXPECT_EQ(MiscValue::battery, 87);
  EXPECT_EQ(MiscValue::hour, 21);
  EXPECT_EQ(MiscValue::min, 5);
  EXPECT_EQ(MiscValue::avatar, 2);
  EXPECT_EQ(MiscValue::exitGame, 1);
  EXPECT_EQ(MiscValue::czIndex, -1);
  EXPECT_TRUE(log.mentions("wifi[1]mobile[3]battery[87]time[21:5]"));

  EXPECT_TRUE(model.calls.empty()) << "the model is reached on the main thread only";
  EXPECT_FALSE(engine::MainQueue::empty());
  engine::MainQueue::drain();
  // The order counts as well as the content. The playing card lies outside the 16-bit range, so it
  // also shows that such characters arrive as ordinary UTF-8 and not as two encoded surrogates.
  EXPECT_EQ(model.calls, (Calls{"setOutsideLogin(0,)", "restartGame", "setOutsideLogin(1,令牌 🃏)", "setLoginType(2)",
                                "setOutsideAccessToken()", "closeLoading", "checkPayResult(0)", "checkWxInstalled",
                                R"(initDeepLinkData({"zjhc":"😀"}))"}));
  for (auto thread : model.threads) EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(JvmBridge, HostEndsTheGameOnTheMainThreadAndSeesTheTextFocus) {
  auto* director = engine::Director::getInstance();
  EXPECT_EQ(DeviceInfo::isIMEOpen(), 0);
  auto* field = new TextField();
  director->getKeyDispatcher().setTextFocus(field);
  EXPECT_EQ(DeviceInfo::isIMEOpen(), 1);
  // The dispatcher lets go of the field before the test gives up its own reference, so it is not
  // left pointing at a released node.
  director->getKeyDispatcher().setTextFocus(nullptr);
  field->release();

  JavaBridge::current().call("cardhall/check/Reports", "closeFromAnotherThread");
  // The request from the other thread has only been queued; the director ends when the main thread
  // drains it.
  EXPECT_FALSE(director->hasEnded());
  engine::MainQueue::drain();
  EXPECT_TRUE(director->hasEnded());
}

TEST_F(JvmBridge, TextCrossesAsUtf8AndCountsByCharacter) {
  struct Row {
    std::string text, encoded;
  };
  // The rows follow the form encoding of Java's URLEncoder: a space becomes +, the characters . -
  // _ * stay, and ~ is escaped as %7E. The playing card becomes its four UTF-8 bytes, F0 9F 83 8F.
  const Row rows[] = {
      {R"({"nick":"牌🃏 a"})", "%7B%22nick%22%3A%22%E7%89%8C%F0%9F%83%8F+a%22%7D"},
      {"a-b_c.d*e~&=+/", "a-b_c.d*e%7E%26%3D%2B%2F"},
      {"", ""},
  };
  for (const auto& row : rows) EXPECT_EQ(AppInfo::urlEncode(row.text), row.encoded) << row.text;

  // Five characters: the card counts once, although it takes two units in a Java string, whose
  // length would be 6.
  EXPECT_EQ(AppInfo::getStringValueLength("牌局🃏ab"), 5);
  EXPECT_EQ(AppInfo::getStringValueLength(""), 0);
  // The arguments are a start and a count: from index 1, two characters, and the card is not cut
  // in half.
  EXPECT_EQ(AppInfo::subStringValue("牌局🃏ab", 1, 2), "局🃏");
  // A start past the end gives an empty text, and a negative one counts as 0: from -3, two
  // characters are the first two.
  EXPECT_EQ(AppInfo::subStringValue("牌局🃏ab", 10, 2), "");
  EXPECT_EQ(AppInfo::subStringValue("牌局🃏ab", -3, 2), "牌局");
}

TEST_F(JvmBridge, DeviceIdIsStableAndKeptInTheHomeFolder) {
  std::string id = AppInfo::getUUID();
  // The text form of a UUID has 32 hexadecimal digits and 4 hyphens.
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(AppInfo::getUUID(), id);
  // The file holds the id alone, without a line break.
  EXPECT_EQ(home.read(".device-id"), id);

  engine::testing::TempFolder other;
  // Changing the home in the same process must change the id, so an id remembered without regard
  // to its folder would fail here. Going back must find the first one again.
  useHome(other.path());
  EXPECT_NE(AppInfo::getUUID(), id) << "another home, another player's machine";
  useHome(home.path());
  EXPECT_EQ(AppInfo::getUUID(), id);

  EXPECT_FALSE(AppInfo::getChannelId().empty());
  EXPECT_EQ(AppInfo::getBatteryTemp(), -1) << "no battery: no value";
  EXPECT_EQ(DeviceInfo::getPhoneIMEI(), "") << "Java's null";
  EXPECT_EQ(DeviceInfo::getPhoneOSVersion(), DeviceInfo::getPhoneIMSI());
  auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                 .count();
  // The time arrives as text in milliseconds. The tolerance of 60,000 is one minute, enough for a
  // slow run while still catching a wrong unit.
  EXPECT_NEAR(std::stod(AppInfo::getCurrentMillionTime()), static_cast<double>(now), 60'000);
}

TEST_F(JvmBridge, FilesLiveInTheHomeFolderUnderPlainNamesOnly) {
  // A line break and a control byte show that the content goes through unchanged. The escape \x01
  // ends at the ~, which is no hexadecimal digit.
  std::string copy = "guest01\nQmFzZTY0\x01~";
  AppInfo::saveFileToSDCard(".fknnsave", copy);
  EXPECT_EQ(home.read(".fknnsave"), copy);
  EXPECT_EQ(AppInfo::getContentFromSDCard(".fknnsave"), copy);
  // A file not yet saved reads as empty text, not as an error.
  EXPECT_EQ(AppInfo::getNewSdFileContent(".fknncount.db"), "");
  AppInfo::saveFileContent(".fknncount.db", "1");
  EXPECT_EQ(AppInfo::getNewSdFileContent(".fknncount.db"), "1");

  // With 0 as the last argument the text is appended; with 1 it replaces the content, so an empty
  // text with 1 empties the log.
  AppInfo::saveFileToLog("nnlog.txt", "一\n", 0);
  AppInfo::saveFileToLog("nnlog.txt", "二\n", 0);
  EXPECT_EQ(home.read("nnlog.txt"), "一\n二\n");
  AppInfo::saveFileToLog("nnlog.txt", "", 1);
  EXPECT_EQ(home.read("nnlog.txt"), "");

  engine::testing::TempFolder outside;
  // Each name would leave the home folder, enter a folder below it or name no file: a parent path,
  // an absolute path, a subfolder, the parent itself and nothing.
  for (const std::string& name :
       {std::string("../escape"), outside / "planted", std::string("sub/file"), std::string(".."), std::string()}) {
    AppInfo::saveFileContent(name, "x");
    EXPECT_EQ(AppInfo::getNewSdFileContent(name), "") << name;
  }
  // An empty read alone would also come from refusing only the read, so the disk is checked for
  // files that the save might have made.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(home.path()).parent_path() / "escape"));
  EXPECT_FALSE(std::filesystem::exists(outside / "planted"));
}

TEST_F(JvmBridge, PicturesHaveAPlaceAndAreFoundOnceThere) {
  EXPECT_EQ(AppInfo::getAvatarFile(7), "noFile");
  // The path is given before the picture exists; getAvatarFile answers "noFile" until it does.
  std::string avatar = AppInfo::getAvatarPath(7);
  EXPECT_EQ(avatar, home / "avatar/7.png");
  EXPECT_EQ(AppInfo::getAvatarShortPath(7), "7.png");
  EXPECT_EQ(AppInfo::getFilePath("7.png"), "noFile");
  home.write("avatar/7.png", "picture");
  // The same question now gets the path, so the earlier "noFile" must not have been remembered.
  EXPECT_EQ(AppInfo::getAvatarFile(7), avatar);
  EXPECT_EQ(AppInfo::getAvatarFileByName("7.png"), avatar);
  EXPECT_EQ(AppInfo::getFilePath("../7.png"), "noFile");

  EXPECT_EQ(AppInfo::getWebImgFile(12), "noFile");
  EXPECT_EQ(AppInfo::getWebImgPath(12), home / "webImg/12.png");
  EXPECT_EQ(AppInfo::getWebImgShortPath(12), "12.png");
  home.write("webImg/12.png", "picture");
  EXPECT_EQ(AppInfo::getWebImgFile(12), home / "webImg/12.png");
}

TEST_F(JvmBridge, AvatarChooserStoresASmallPictureAndReportsCancelAsNonZero) {
  // MiscValue outlives each test, and the wait below looks for a value other than 0, so an old
  // result has to be cleared first.
  MiscValue::avatar = 0;
  AppInfo::showAvatarDialog(7);  // no display to choose on: as if the player cancelled
  EXPECT_TRUE(until([] { return MiscValue::avatar != 0; }));
  EXPECT_EQ(MiscValue::avatar, 1);

  auto& bridge = JavaBridge::current();
  // The result codes differ: 1 above for a cancel, 2 for a stored picture, and 3 below for content
  // that is not a picture, which leaves no file.
  EXPECT_EQ(bridge.call<int>("cardhall/host/HostProbe", "storeAvatar", 1000, 500, 7), 2);
  std::string png = home.read("avatar/7.png");
  // A PNG starts with 8 signature bytes, then 8 for the length and type of the first chunk, then
  // width and height of 4 bytes each: 24 in all.
  ASSERT_GE(png.size(), 24u);
  // The letters follow a first byte that is not text.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // Reads a big-endian 32-bit number. The casts to uint8_t keep a byte of 128 or more from being
  // extended as a negative char.
  auto big = [&](std::size_t at) {
    return (std::uint8_t(png[at]) << 24) | (std::uint8_t(png[at + 1]) << 16) | (std::uint8_t(png[at + 2]) << 8) |
           std::uint8_t(png[at + 3]);
  };
  // The longer side shrinks to 256 and the shape stays: 1000 by 500 becomes 256 by 500 * 256 /
  // 1000 = 128.
  EXPECT_EQ(big(16), 256u);
  EXPECT_EQ(big(20), 128u);
  EXPECT_EQ(bridge.call<int>("cardhall/host/HostProbe", "storeAvatarFromText", 8), 3);
  EXPECT_EQ(AppInfo::getAvatarFile(8), "noFile");
}

TEST_F(JvmBridge, PaymentIsRefusedAndReportedAsFailed) {
  const std::function<void()> purchases[] = {
      [] { AppInfo::requestPay("buyer", "trade", 6.0f, "rate", "金币", "g1", "http://n/", "ext"); },
      [] { AppInfo::requestSfAndWfPay(2, "buyer", "trade", 6.0f, "rate", "金币", "g1", "http://n/", "ext"); },
      [] { AppInfo::requestPay("trade", 6.0f); },
      [] { AppInfo::requestPay("a", 6.0f, "b", "c", 1, "d", "e", 2, 3, 4); },
      [] { AppInfo::requestWxPay("a", "b", "c", "d", "e", "f", "g"); },
      [] { AppInfo::requestZFBPay("order"); },
      [] { AppInfo::showPayWebView("http://pay/"); },
  };
  for (const auto& purchase : purchases) {
    // Both traces of the previous purchase are cleared, or its report would satisfy the waits for
    // this one.
    model.calls.clear();
    MiscValue::czIndex = 0;
    purchase();
    ASSERT_TRUE(modelHeard("checkPayResult(0)"));
    // The charge result comes just after the pay result, from the same host thread.
    EXPECT_TRUE(until([] { return MiscValue::czIndex == 2; }));
    EXPECT_EQ(model.calls, Calls{"checkPayResult(0)"});
  }
}

TEST_F(JvmBridge, OutsideLoginEndsAtOnce) {
  AppInfo::requestThirdLogin(1);
  // restartGame is the last of the two reports, so once it is heard the list can be compared
  // whole.
  ASSERT_TRUE(modelHeard("restartGame"));
  EXPECT_EQ(model.calls, (Calls{"setOutsideLogin(0,)", "restartGame"}));

  model.calls.clear();
  AppInfo::requestThirdLogin(-1);  // after a switch inside the game: nothing outside to switch
  AppInfo::requestThirdLogin(105);
  ASSERT_TRUE(modelHeard("closeWifiDialog"));
  // The two requests together bring a single report.
  EXPECT_EQ(model.calls, Calls{"closeWifiDialog"});
}

TEST_F(JvmBridge, WebPagesLoadOverTheGameAndSayWhenTheyHave) {
  auto& bridge = JavaBridge::current();
  int port = bridge.call<int>("cardhall/check/PageServer", "serve", "<html><body><p>牌型帮助 help</p></body></html>");
  ASSERT_GT(port, 0);
  AppInfo::showWebViewDetails("http://127.0.0.1:" + std::to_string(port) + "/help", 436, 117, 651, 455);
  // This report marks the end of loading, so the page's text is read only after it.
  ASSERT_TRUE(modelHeard("closeLoading"));
  EXPECT_NE(bridge.call<std::string>("cardhall/host/HostProbe", "shownPageText").find("牌型帮助 help"),
            std::string::npos);
  AppInfo::removeWebViewPage();
  EXPECT_EQ(bridge.call<std::string>("cardhall/host/HostProbe", "shownPageText"), "");

  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "jar:http://h/x!/y", "http:///"}) {
    // Without this, the closeLoading of the page before would end the wait at once.
    model.calls.clear();
    AppInfo::showWebViewPage(refused);
    ASSERT_TRUE(modelHeard("closeLoading")) << refused << ": the busy indicator must not wait for ever";
  }
  // Still the one request for the help page: the refused addresses fetched nothing from this
  // server.
  EXPECT_EQ(bridge.call<int>("cardhall/check/PageServer", "requests"), 1);

  model.calls.clear();
  // Nothing normally listens on port 1, so the connection fails quickly. The busy indicator must
  // still close, and the shown text says that the page failed to load.
  AppInfo::showWebViewPage("http://127.0.0.1:1/");
  ASSERT_TRUE(modelHeard("closeLoading"));
  EXPECT_NE(bridge.call<std::string>("cardhall/host/HostProbe", "shownPageText").find("页面加载失败"),
            std::string::npos);
}

TEST_F(JvmBridge, PagesCannotMakeObjects) {
  auto& bridge = JavaBridge::current();
  const char* page =
      "<html><body><object classid=\"javax.swing.JLabel\"></object>"
      "<applet code=\"javax.swing.JLabel\"></applet></body></html>";
  // The first call shows that this page does give such views, so the 0 from the second is a result
  // of the flag and not of a page without effect.
  ASSERT_GT(bridge.call<int>("cardhall/host/HostProbe", "reachingViews", page, true), 0);
  EXPECT_EQ(bridge.call<int>("cardhall/host/HostProbe", "reachingViews", page, false), 0);
}

TEST_F(JvmBridge, DesignRectanglesMapOntoTheGameWindow) {
  auto& bridge = JavaBridge::current();
  // 1920 / 1280 gives the scale of 1.5. Then x is 100 + 436 * 1.5 = 754 and y is 50 + 148 * 1.5 =
  // 272; the width 976.5 and height 682.5 round up to 977 and 683.
  bridge.call("cardhall/host/GameWindow", "place", 100, 50, 1920, 1080);
  // Origin at the lower left, as in the scenes: 720 - 117 - 455 = 148 points from the top, times 1.5.
  EXPECT_EQ(bridge.call<std::string>("cardhall/host/HostProbe", "onScreen", 436.0f, 117.0f, 651.0f, 455.0f),
            "754,272,977,683");
  EXPECT_EQ(bridge.call<std::string>("cardhall/host/HostProbe", "onScreen", 0.0f, 0.0f, 1280.0f, 720.0f),
            "100,50,1920,1080");
}

TEST_F(JvmBridge, AUrlWhoseParametersTheHostEncodedIsAcceptedByThePracticeServer) {
  test::TempFolder data;
  // The clock starts at the present time, and the same clock is used to open the session below.
  practice::SteppedClock clock{practice::Time(engine::Clock::epochMillis())};
  practice::Server server{{0, data.path(), 7, test::deployment(), [](const std::string&) {}}, clock};
  const int uid = server.accounts().create(practice::Account{}, "secret1").uid;
  // The agent sends to this loopback server, which just gives the test the request it received;
  // the practice server's dispatcher is then asked directly.
  test::LoopbackServer api;
  CCHttpAgent* agent = CCHttpAgent::getInstance();
  agent->setUrl(api.url("/api.php?"));
  // The session is opened for the account just created, so that the request carries a uid and key
  // the practice server knows.
  agent->setUidAndSkey(uid, server.sessions().open(uid, clock.now()));

  // Unencoded, the & and = would split the query, and the + and % would be read as something else.
  const std::string name = "张三 😀&=+%";
  agent->doModifyInfo(name, 1, "签名 🎲");
  ASSERT_TRUE(until([&] { return !api.requests().empty(); }));
  practice::ApiRequest request = test::parsed(api.url(api.requests().front().target));
  EXPECT_TRUE(request.paramIsValid);
  EXPECT_EQ(request.param["name"].asString(), name);
  EXPECT_EQ(request.param["ps"].asString(), "签名 🎲");
  Json::Value reply = server.dispatcher().reply(request);
  EXPECT_EQ(reply["ret"].asInt(), 0) << reply.toStyledString();
  // The agent is shared by the process, so the test's session is taken out of it again.
  agent->setUidAndSkey(0, "0");
}

}  // namespace
}  // namespace bridge::testing
