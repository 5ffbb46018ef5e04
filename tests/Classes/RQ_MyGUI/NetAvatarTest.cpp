#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/jni/FakeJavaBridge.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "net/http/CCHttpAgent.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"
#include "tests/Classes/core/TempFolder.h"
#include "tests/Classes/net/LoopbackServer.h"

namespace {

constexpr const char* kMisc = "cn/pelunar/jni/MiscHelper";
constexpr int kUid = 4242;

/// Avatars over the built skin, with a scripted Java side and a loopback server for the pictures.
struct NetAvatarTest : test::KitFixture {
  test::TempFolder folder;
  test::LoopbackServer server;
  engine::FakeJavaBridge* java = nullptr;
  std::unique_ptr<engine::JavaBridge> previous;

  NetAvatarTest() {
    engine::FileUtils::shared().setResourceRoot(test::builtSkin());
    auto fake = std::make_unique<engine::FakeJavaBridge>();
    java = fake.get();
    previous = engine::JavaBridge::install(std::move(fake));
    CCHttpAgent::getInstance()->setImageUrl(server.url("/avatar/"));
    CCHttpAgent::getInstance()->imagePacketOf(kUid) = CCHttpImagePacket();
  }
  ~NetAvatarTest() override { engine::JavaBridge::install(std::move(previous)); }

  static std::string picture(const char* path) {
    std::ifstream in(test::builtSkin() + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  /// A woman's avatar: her default picture is "mm_1.png".
  RQ_NetAvatar* show(const std::string& name, float size = 80) {
    RQ_NetAvatar* avatar = RQ_NetAvatar::create();
    avatar->setAvatarByName(kUid, name, 0, size);
    scene().addChild(avatar);
    return avatar;
  }
  /// Frames pass until a download that was sent has ended, its picture is decoded and the avatar has seen it.
  void settle(bool sent) {
    const auto busy = [] {
      return CCHttpAgent::getInstance()->imagePacketOf(kUid).status == CCHttpImagePacket::kWaiting ||
             engine::TextureCache::getInstance()->prefetching() > 0;
    };
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (sent && busy() && std::chrono::steady_clock::now() < deadline) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    frames(2);
  }
};

TEST_F(NetAvatarTest, ThePictureIsFetchedWhenTheDeviceMayLackItAndSwappedInOnlyWhenItCanBeShown) {
  struct Row {
    const char* what;
    const char* name;
    bool wifi;
    bool onDevice;     // the Java side names a file for the picture
    int answer;        // the server's status, with a body for 200
    const char* body;  // the picture sent, or none for a body that is no picture
    int slot;          // the picture slot's status at the end: waiting while nothing was asked
    bool fetched;
    bool swapped;
  };
  using Slot = CCHttpImagePacket;
  constexpr const char* kOld = "zjh_comm/gg_3.png";
  constexpr const char* kNew = "zjh_comm/mm_2.png";
  const Row rows[] = {
      {"a built-in picture", "gg_1.png", true, true, 200, kNew, Slot::kWaiting, false, false},
      {"a built-in default", "mm_1.png", false, false, 200, kNew, Slot::kWaiting, false, false},
      {"on the device, on mobile data", "p.png", false, true, 200, kNew, Slot::kWaiting, false, false},
      {"on the device, on Wi-Fi", "p.png", true, true, 200, kNew, Slot::kOnDisk, true, true},
      {"on the device, on Wi-Fi, the same picture again", "p.png", true, true, 200, kOld, Slot::kOnDisk, true, false},
      {"not on the device, nowhere to write it", "p.png", false, false, 200, kNew, Slot::kNotWritable, false, false},
      {"a failed download", "p.png", true, true, 404, kNew, Slot::kFailed, true, false},
      {"a download that is no picture", "p.png", true, true, 200, nullptr, Slot::kOnDisk, true, false},
  };
  const std::string before = picture(kOld);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    freshScene();
    CCHttpAgent::getInstance()->imagePacketOf(kUid) = CCHttpImagePacket();
    folder.write("p.png", before);
    java->script(kMisc, "isWiFiActive", row.wifi ? 1 : 0);
    java->script(kMisc, "getFilePath", std::string(row.onDevice ? folder.pathOf("p.png") : "noFile"));
    server.answer("/avatar/p.png", row.answer, row.body ? picture(row.body) : "not a picture");
    std::size_t asked = server.requests().size();

    RQ_NetAvatar* avatar = show(row.name);
    engine::Node* shown = avatar->picture();
    ASSERT_NE(shown, nullptr);
    settle(row.fetched);
    EXPECT_EQ(CCHttpAgent::getInstance()->imagePacketOf(kUid).status, row.slot);
    EXPECT_EQ(server.requests().size() - asked, row.fetched ? 1u : 0u);
    ASSERT_NE(avatar->picture(), nullptr);
    EXPECT_EQ(avatar->picture() != shown, row.swapped);
  }
}

// Another screen took the file's picture into the texture cache before a download that no avatar saw wrote it again;
// the avatar's own download then brings the same bytes as the file holds.
TEST_F(NetAvatarTest, APictureCachedBeforeItsFileWasWrittenAgainIsNotCut) {
  const std::string file = folder.pathOf("p.png");
  java->script(kMisc, "getFilePath", file);
  folder.write("p.png", picture("zjh_comm/gg_3.png"));
  engine::RefPtr<engine::Sprite> elsewhere(engine::Sprite::create(file));
  ASSERT_TRUE(elsewhere);
  const std::string after = picture("zjh_comm/mm_2.png");
  folder.write("p.png", after);
  java->script(kMisc, "isWiFiActive", 1);
  server.answer("/avatar/p.png", 200, after);

  show("p.png");
  settle(true);
  engine::Texture* source = engine::TextureCache::getInstance()->getTextureForKey(file);
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->pixels() == engine::decodeImage(after, "p.png", engine::Alpha::Premultiplied)->rgba)
      << "the cut is made of the file as it is";
}

TEST_F(NetAvatarTest, ADownloadedPictureThatCannotBeDecodedLeavesTheDefaultAndIsLoggedOnce) {
  // A player whose picture the device has not yet: the Java side names its file once it is there.
  const std::string file = folder.pathOf("p.png");
  java->answer(kMisc, "getFilePath", [file](const engine::JavaCall&) -> engine::JavaValue {
    return std::filesystem::exists(file) ? file : std::string("noFile");
  });
  java->script(kMisc, "getAvatarFile", std::string("noFile"));
  java->script(kMisc, "geAvatarPath", file);
  java->script(kMisc, "geAvatarShortPath", std::string("p.png"));
  std::vector<std::string> log;
  engine::setLogSink([&log](std::string_view line) { log.emplace_back(line); });
  const auto linesNaming = [&log](const std::string& name) {
    return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.find(name) == 0; });
  };
  std::string damaged = picture("zjh_comm/mm_2.png");
  damaged[damaged.find("IDAT") + 40] ^= 0x55;  // its chunk's sum no longer holds
  const std::string real = picture("zjh_comm/mm_2.png");
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"no picture", "<html>not found</html>"},
      {"a PNG cut short", real.substr(0, real.size() / 2)},
      {"a PNG damaged in its pixels", damaged},
      {"a PNG's signature alone", real.substr(0, 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    freshScene();
    std::filesystem::remove(file);
    CCHttpAgent::getInstance()->imagePacketOf(kUid) = CCHttpImagePacket();
    java->script(kMisc, "isWiFiActive", 1);
    server.answer("/avatar/p.png", 200, c.body);
    log.clear();
    engine::Texture* fallback = engine::Sprite::create("zjh_comm/mm_1.png")->getTexture();

    RQ_NetAvatar* avatar = RQ_NetAvatar::create();
    avatar->setAvatar(kUid, "p.png", 0, 80);
    scene().addChild(avatar);
    auto* shown = dynamic_cast<engine::Sprite*>(avatar->picture());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getTexture(), fallback);
    settle(true);
    ASSERT_EQ(CCHttpAgent::getInstance()->imagePacketOf(kUid).status, CCHttpImagePacket::kOnDisk);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(avatar->picture(), shown);
    EXPECT_EQ(shown->getTexture(), fallback);
    EXPECT_EQ(avatar->picture()->getBoundingBox().size, (engine::Size{80, 80}));
    EXPECT_EQ(linesNaming(file), 1);

    // The same player on another screen, off Wi-Fi: the file is there but cannot be shown, nor is it said again.
    java->script(kMisc, "isWiFiActive", 0);
    RQ_NetAvatar* again = RQ_NetAvatar::create();
    again->setAvatar(kUid, "p.png", 0, 80);
    scene().addChild(again);
    frames(2);
    auto* shownAgain = dynamic_cast<engine::Sprite*>(again->picture());
    ASSERT_NE(shownAgain, nullptr);
    EXPECT_EQ(shownAgain->getTexture(), fallback);
    EXPECT_EQ(linesNaming(file), 1);
  }
  engine::setLogSink({});
}

TEST_F(NetAvatarTest, AvatarsOfOnePictureShareItsCutUntilItsFileHoldsAnotherPicture) {
  java->script(kMisc, "getFilePath", folder.pathOf("p.png"));
  folder.write("p.png", picture("zjh_comm/gg_3.png"));
  const auto textureOf = [](RQ_NetAvatar* avatar) {
    return dynamic_cast<engine::Sprite&>(*avatar->picture()).getTexture();
  };
  RQ_NetAvatar* first = show("p.png");
  engine::Texture* cut = textureOf(first);
  EXPECT_EQ(textureOf(show("p.png", 50)), cut);
  EXPECT_NE(textureOf(show("gg_2.png")), cut);

  folder.write("p.png", picture("zjh_comm/gg_3.png"));
  EXPECT_EQ(textureOf(show("p.png")), cut) << "the same bytes written again";
  folder.write("p.png", picture("zjh_comm/mm_2.png"));
  RQ_NetAvatar* changed = show("p.png");
  EXPECT_NE(textureOf(changed), cut);
  EXPECT_EQ(textureOf(show("p.png")), textureOf(changed));
  EXPECT_EQ(textureOf(first), cut) << "an avatar shown keeps its picture";

  // Off the screen, a picture is kept for the next avatar that shows it, which need not decode it again.
  freshScene();
  engine::TextureCache::getInstance()->removeTextureForKey("zjh_comm/gg_2.png");
  show("gg_2.png");
  EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("zjh_comm/gg_2.png"), nullptr);
  EXPECT_TRUE(missing().empty());
}

TEST_F(NetAvatarTest, ItIsAsWideAndHighAsAskedWhateverThePicture) {
  java->script(kMisc, "getFilePath", std::string("noFile"));
  for (const char* name : {"gg_2.png", "mm_3.png"}) {
    RQ_NetAvatar* avatar = show(name, 80);
    engine::Rect box = avatar->picture()->getBoundingBox();
    EXPECT_EQ(box.size, (engine::Size{80, 80}));
    EXPECT_EQ(box.origin, (engine::Vec2{0, 0}));
    EXPECT_EQ(avatar->getContentSize(), (engine::Size{80, 80}));
  }
  // Cut by the mask: the picture is the mask's, 176 points square, before it is scaled.
  RQ_NetAvatar* avatar = show("gg_2.png", 50);
  EXPECT_EQ(avatar->picture()->getContentSize(), (engine::Size{176, 176}));
  EXPECT_TRUE(missing().empty());
}

}  // namespace
