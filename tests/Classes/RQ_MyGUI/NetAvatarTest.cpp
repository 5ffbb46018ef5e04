#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "engine/jni/FakeJavaBridge.h"
#include "engine/platform/FileUtils.h"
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
  /// Frames pass until a download that was sent has ended and the avatar has seen it.
  void settle(bool sent) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (sent && CCHttpAgent::getInstance()->imagePacketOf(kUid).status == CCHttpImagePacket::kWaiting &&
           std::chrono::steady_clock::now() < deadline) {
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
    bool onDevice;  // the Java side names a file for the picture
    int answer;     // the server's status, with a picture for 200
    bool junk;      // the body is no picture
    int slot;       // the picture slot's status at the end: waiting while nothing was asked
    bool fetched;
    bool swapped;
  };
  using Slot = CCHttpImagePacket;
  const Row rows[] = {
      {"a built-in picture", "gg_1.png", true, true, 200, false, Slot::kWaiting, false, false},
      {"a built-in default", "mm_1.png", false, false, 200, false, Slot::kWaiting, false, false},
      {"on the device, on mobile data", "p.png", false, true, 200, false, Slot::kWaiting, false, false},
      {"on the device, on Wi-Fi", "p.png", true, true, 200, false, Slot::kOnDisk, true, true},
      {"not on the device, nowhere to write it", "p.png", false, false, 200, false, Slot::kNotWritable, false, false},
      {"a failed download", "p.png", true, true, 404, false, Slot::kFailed, true, false},
      {"a download that is no picture", "p.png", true, true, 200, true, Slot::kOnDisk, true, false},
  };
  const std::string before = picture("zjh_comm/gg_3.png");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    freshScene();
    CCHttpAgent::getInstance()->imagePacketOf(kUid) = CCHttpImagePacket();
    folder.write("p.png", before);
    java->script(kMisc, "isWiFiActive", row.wifi ? 1 : 0);
    java->script(kMisc, "getFilePath", std::string(row.onDevice ? folder.pathOf("p.png") : "noFile"));
    server.answer("/avatar/p.png", row.answer, row.junk ? "not a picture" : picture("zjh_comm/mm_2.png"));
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
