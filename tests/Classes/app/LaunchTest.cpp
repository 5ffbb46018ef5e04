#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "core/config/ConfigFiles.h"
#include "core/config/Deployment.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/config/string_res.h"
#include "core/model/CacheEnvelope.h"
#include "core/model/DebugNames.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "tests/Classes/app/AppFixture.h"

// The host's native method, as the JVM calls it; it reads neither of its first two arguments.
extern "C" void Java_cn_pelunar_jni_MiscHelper_nativeCheckWxApp(void* env, void* javaClass);

namespace {

/// What stood ready when the first scene was asked for.
struct Ready {
  bool asked = false;
  engine::Size design;
  double interval = 0;
  std::vector<std::string> searchPaths;
  std::string unitWord, versionName, channelId, subChannelId, channelName, managerChannel;
  std::array<uint32_t, 4> textureKey{};
  int modelSetUps = 0;
};

class FirstSceneWatch : public core::RecordingScreens {
 public:
  explicit FirstSceneWatch(Ready& ready) : ready_(ready) {}
  void openFirstScene() override {
    RecordingScreens::openFirstScene();
    RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
    engine::Director* director = engine::Director::getInstance();
    ready_ = {true,
              director->getWinSize(),
              director->getAnimationInterval(),
              engine::FileUtils::shared().searchPaths(),
              model->texts["wan"].asString(),
              model->versionName,
              model->channelId,
              model->subChannelId,
              model->channelName,
              RQ_ChannelManager::getInstance()->channel,
              engine::TextureCache::getInstance()->compressedTextureKey(),
              count("setLotteryAvatar")};
  }

 private:
  Ready& ready_;
};

class Launch : public test::AppFixture {};

TEST_F(Launch, BuildsTheRuntimeInOrderAndThenRunsTheFirstScene) {
  writeConfig("FILE_CHANNEL", "9", "file");
  folder.write("Common/chinese.json", R"({"wan": "万", "yi": "亿"})");
  java->script("cn/pelunar/jni/MiscHelper", "getChannelId", std::string("JAVA_CHANNEL"));
  java->script("cn/pelunar/jni/MiscHelper", "getSubChannelId", std::string("3"));
  Ready ready;
  auto watch = std::make_unique<FirstSceneWatch>(ready);
  FirstSceneWatch* calls = watch.get();
  core::setScreens(std::move(watch));

  delegate.applicationWillLaunch();
  EXPECT_FALSE(ready.asked) << "the first scene waits for the window";
  EXPECT_EQ(calls->count("setLotteryAvatar"), 2) << "the runtime does not";
  EXPECT_TRUE(delegate.applicationDidFinishLaunching());

  ASSERT_TRUE(ready.asked);
  EXPECT_EQ(calls->calls.back().what, "openFirstScene") << "the first scene comes last";
  EXPECT_EQ(ready.modelSetUps, 2) << "the model is set up twice before it, and only in the first step";
  EXPECT_EQ(ready.versionName, "2.5.0") << "the string files are read before the model";
  EXPECT_EQ(ready.managerChannel, "FILE_CHANNEL");
  EXPECT_EQ(ready.channelId, "JAVA_CHANNEL") << "the second set-up puts the Java side's ids back";
  EXPECT_EQ(ready.subChannelId, "3");
  EXPECT_EQ(ready.channelName, "file") << "and keeps the file's channel name";
  EXPECT_EQ(ready.unitWord, "万");
  EXPECT_EQ(ready.design.width, 1280);
  EXPECT_EQ(ready.design.height, 720);
  EXPECT_DOUBLE_EQ(ready.interval, 1.0 / 60);
  EXPECT_NE(std::find(ready.searchPaths.begin(), ready.searchPaths.end(), "V2"), ready.searchPaths.end());
  EXPECT_EQ(ready.textureKey, app::keyWords(core::deployment::text("texture_key")));
}

TEST_F(Launch, MissingFilesStillLaunch) {
  EXPECT_TRUE(launch());
  EXPECT_EQ(screens->count("openFirstScene"), 1);
  EXPECT_TRUE(model()->texts.empty());
}

TEST_F(Launch, AReportFromAJavaThreadReachesTheModelThroughTheMainQueue) {
  ASSERT_TRUE(launch());
  model()->chatAppInstalled = 0;
  std::thread([] { Java_cn_pelunar_jni_MiscHelper_nativeCheckWxApp(nullptr, nullptr); }).join();
  EXPECT_EQ(model()->chatAppInstalled, 0) << "not on the Java side's thread";
  run(1.0 / 60);
  EXPECT_EQ(model()->chatAppInstalled, 1);
}

class LaunchOnChannel : public Launch {
 protected:
  /// Launches on `channel` over a sound host cache; whether the cached hosts are in use afterwards.
  bool cachedHostsInUse(const std::string& channel) {
    writeConfig(channel, "9", "file");
    folder.write(core::get_zjh_host_file(), core::sealCache(R"({"host_ip":{"hosts":["cached:1"]}})"));
    EXPECT_TRUE(launch());
    return RQ_NetWorkDataManager::getInstance()->hasCanUseHttpHostQueue();
  }
};

TEST_F(LaunchOnChannel, ReadsTheCachedHosts) {
  EXPECT_TRUE(cachedHostsInUse("FILE_CHANNEL"));
  EXPECT_EQ(RQ_NetWorkDataManager::getInstance()->currentHosts, std::deque<std::string>{"cached:1"});
}

TEST_F(LaunchOnChannel, LeavesTheCacheAloneOnTheChannelWhoseFirstSceneAlwaysAsksAfresh) {
  EXPECT_FALSE(cachedHostsInUse("QQ_DANJI_CHANNEL"));
}

TEST(KeyWords, ThirtyTwoHexDigitsAreFourWordsFirstWordFirst) {
  EXPECT_EQ(app::keyWords("9054d9c93a08480d5c1e2f7a66b3D018"),
            (std::array<uint32_t, 4>{0x9054d9c9, 0x3a08480d, 0x5c1e2f7a, 0x66b3d018}));
  for (const char* bad : {"", "9054d9c93a08480d5c1e2f7a66b3d01", "9054d9c93a08480d5c1e2f7a66b3d018ff",
                          "9054d9c93a08480d5c1e2f7a66b3d01g"}) {
    EXPECT_EQ(app::keyWords(bad), (std::array<uint32_t, 4>{})) << bad;
  }
}

}  // namespace
