/*
 * Takes armatures from data files on disk through to posed bones, movement events and pictures,
 * stepping the Director by hand. The fixture writes two sheets and a data file, loads them into
 * ArmatureDataManager and starts a scene; a test then creates an armature, usually puts it on that
 * scene, plays a movement and counts frames. Director, ArmatureDataManager, SpriteFrameCache and
 * Missing are shared by all tests in the process, so the fixture resets them around each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {
namespace {

// An 8 x 8 red PNG.
constexpr std::string_view kPicture{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x08\x08\x06\x00"
    "\x00\x00\xc4\x0f\xbe\x8b\x00\x00\x00\x12\x49\x44\x41\x54\x78\xda\x63\xf8\xcf\xc0\xf0\x1f\x1f\x66\x18\x19\x0a"
    "\x00\xc2\xd7\x7f\x81\xd5\x03\x32\xfd\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    75};

// The data names only the sheet with glow.png; star.png comes from the extra sheet the fixture
// passes in. Body rests at x 10, and "once" adds up to 100 to that over 10 frames. "spin" repeats
// every 4 frames and has a picture key at frame 2.
constexpr const char* kData = R"({"sheets": ["fx_P.plist"], "armatures": [
  {"name": "glint", "bones": [
     {"name": "body", "z": 1, "x": 10, "y": 0, "display": "glow.png"},
     {"name": "spark", "parent": "body", "x": 0, "y": 5, "display": "star.png"}],
   "movements": {
     "once": {"frames": 10, "tracks": {"body": [{"f": 0, "x": 0}, {"f": 10, "x": 100}]}},
     "spin": {"frames": 4, "loop": true, "tracks": {"spark": [{"f": 0}, {"f": 2, "display": "glow.png"}]}}}},
  {"name": "coin", "bones": [{"name": "face", "display": "star.png"}], "movements": {"flip": {"frames": 6}}}]})";

struct Armatures : testing::Test {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("armatures-" + std::to_string(::getpid()));
  std::string data;
  Armatures() {
    Missing::clear();
    Director::getInstance()->reset();
    Director::getInstance()->runWithScene(Scene::create());
    std::filesystem::create_directories(folder);
    write("fx_P.png", std::string(kPicture));
    write("fx_P.plist", R"({"texture": "fx_P.png", "frames": {"glow.png": {"x": 0, "y": 0, "w": 8, "h": 8}}})");
    write("extra_P.png", std::string(kPicture));
    write("extra_P.plist", R"({"texture": "extra_P.png", "frames": {"star.png": {"x": 0, "y": 0, "w": 4, "h": 4}}})");
    data = write("fx.ExportJson", kData);
    // A fatal ASSERT does not compile in a constructor, so a failed load is only noted here and
    // the test body still runs.
    EXPECT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(data, {(folder / "extra_P.plist").string()}));
  }
  ~Armatures() override {
    Director::getInstance()->reset();
    ArmatureDataManager::getInstance()->clear();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    std::filesystem::remove_all(folder);
  }
  std::string write(const std::string& name, const std::string& text) {
    auto path = (folder / name).string();
    // The unnamed stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  Armature* onScene(std::string_view name) {
    Armature* armature = Armature::create(name);
    if (armature) Director::getInstance()->getRunningScene()->addChild(armature);
    return armature;
  }
  // At speed 1, a step of 1/60 s is one frame of the movement data, so the counts in the tests can
  // be read against the key positions.
  static void frames(int count) {
    for (int i = 0; i < count; ++i) Director::getInstance()->frame(1.0f / 60);
  }
};

/// Notes the events it hears; with `leave` set, removes its node at the first one.
struct Watcher : Node {
  static Watcher* create() { return static_cast<Watcher*>((new Watcher())->autorelease()); }
  std::vector<std::string>* heard = nullptr;
  bool leave = false;
  void onMovement(Armature*, MovementEventType type, const std::string& id) {
    // Indexed by the event's numeric value, so the order must match MovementEventType.
    static const char* kNames[] = {"start", "complete", "loop"};
    heard->push_back(getName() + ":" + kNames[static_cast<int>(type)] + ":" + id);
    // Must stay the last statement: losing the parent may free this watcher.
    if (leave) removeFromParent();
  }
  ArmatureAnimation::Listener listener() { return {this, &Watcher::onMovement}; }
};

TEST_F(Armatures, OneFileHoldsSeveralArmaturesAndTheirSheets) {
  Armature* glint = Armature::create("glint");
  Armature* coin = Armature::create("coin");
  ASSERT_TRUE(glint && coin);
  ASSERT_NE(glint->getBone("spark"), nullptr);
  EXPECT_NE(glint->getBone("spark")->getDisplay(), nullptr);
  EXPECT_EQ(glint->getBone("body")->getDisplay()->getContentSize(), (Size{8, 8}));
  EXPECT_TRUE(Missing::entries().empty());

  EXPECT_EQ(Armature::create("nothing"), nullptr);
  EXPECT_EQ(Missing::entries().size(), 1u);
  ArmatureDataManager::getInstance()->removeArmatureFileInfo(data);
  EXPECT_EQ(Armature::create("coin"), nullptr);
}

TEST_F(Armatures, AMovementPosesTheBonesAndAParentCarriesItsChild) {
  Armature* glint = onScene("glint");
  glint->getAnimation()->play("once");
  frames(5);
  // Halfway through 10 frames the track gives 50, added to the resting x of 10. Spark rests at x
  // 0, y 5 from body, and its position is reported with the parent's included: 60 and 5.
  EXPECT_FLOAT_EQ(glint->getBone("body")->getPositionX(), 10 + 50);
  EXPECT_FLOAT_EQ(glint->getBone("spark")->getPositionX(), 60);
  EXPECT_FLOAT_EQ(glint->getBone("spark")->getPositionY(), 5);
  glint->getAnimation()->setSpeedScale(2);
  // Double speed makes this one step worth two frames: 5 + 2 = 7, so x is 10 + 70.
  frames(1);
  EXPECT_FLOAT_EQ(glint->getBone("body")->getPositionX(), 10 + 70);
  glint->getAnimation()->pause();
  frames(3);
  EXPECT_FLOAT_EQ(glint->getBone("body")->getPositionX(), 10 + 70);
  glint->getAnimation()->resume();
  // Ten steps at double speed would reach frame 27; the movement stops at frame 10 and the bone
  // keeps its last pose.
  frames(10);
  EXPECT_FLOAT_EQ(glint->getBone("body")->getPositionX(), 10 + 100);
  EXPECT_TRUE(glint->getAnimation()->isComplete());
}

TEST_F(Armatures, EventsComeInOrderAndStartWaitsForTheNextUpdate) {
  std::vector<std::string> heard;
  Armature* glint = onScene("glint");
  Watcher* early = Watcher::create();
  early->setName("early");
  early->heard = &heard;
  glint->addChild(early);
  glint->getAnimation()->addMovementEventListener(early->listener());
  glint->getAnimation()->play("spin");
  // play() reports nothing itself. The start event comes with a later frame and goes to those
  // listening when play() was called, so "late", added below, misses it but hears the loops.
  EXPECT_TRUE(heard.empty());
  Watcher* late = Watcher::create();
  late->setName("late");
  late->heard = &heard;
  glint->addChild(late);
  glint->getAnimation()->addMovementEventListener(late->listener());
  // Nine frames of a 4-frame movement pass its end twice, at 4 and 8, hence two loop events for
  // each listener, in the order they were added.
  frames(9);
  EXPECT_EQ(heard, (std::vector<std::string>{"early:start:spin", "early:loop:spin", "late:loop:spin", "early:loop:spin",
                                             "late:loop:spin"}));
  heard.clear();
  glint->getAnimation()->play("once", -1, 0);
  frames(11);
  EXPECT_EQ(heard, (std::vector<std::string>{"early:start:once", "late:start:once", "early:complete:once",
                                             "late:complete:once"}));
  EXPECT_EQ(glint->getAnimation()->getCurrentMovementID(), "once");
}

TEST_F(Armatures, ListenersMayRemoveTheirNodesAtTheFirstEvent) {
  std::vector<std::string> heard;
  // Held here, so that it can still be asked about its parent once the scene has let it go.
  RefPtr<Armature> glint = onScene("glint");
  // The watchers hang on a node of their own, so that the armature's leaving does not take them
  // along.
  Node* holder = Node::create();
  Director::getInstance()->getRunningScene()->addChild(holder);
  auto watcher = [&](const char* name) {
    Watcher* w = Watcher::create();
    w->setName(name), w->heard = &heard, w->leave = true;
    holder->addChild(w);
    return w;
  };
  Watcher* before = watcher("before");
  glint->getAnimation()->addMovementEventListener(before->listener());
  // The armature itself goes with the first event too.
  struct Remover : Ref {
    void onMovement(Armature* armature, MovementEventType, const std::string&) { armature->removeFromParent(); }
  } remover;
  glint->getAnimation()->addMovementEventListener({&remover, &Remover::onMovement});
  glint->getAnimation()->play("once");
  // Added after play(), so it gets no start; it stays as the holder's one child, while "before"
  // has removed itself.
  Watcher* after = watcher("after");
  glint->getAnimation()->addMovementEventListener(after->listener());
  frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"before:start:once"}));
  EXPECT_EQ(holder->getChildrenCount(), 1u);
  EXPECT_EQ(glint->getParent(), nullptr);
}

TEST_F(Armatures, AMissingMovementIsHarmlessAndRecordedOnce) {
  Armature* glint = onScene("glint");
  glint->getAnimation()->play("spin");
  glint->getAnimation()->play("dance");
  glint->getAnimation()->play("dance");
  // Glint has two movements, so index 7 is out of range and makes the second record; the repeated
  // "dance" adds none.
  glint->getAnimation()->playWithIndex(7);
  frames(2);
  EXPECT_EQ(glint->getAnimation()->getCurrentMovementID(), "spin");
  EXPECT_TRUE(glint->getAnimation()->isPlaying());
  ASSERT_EQ(Missing::entries().size(), 2u);
  EXPECT_EQ(Missing::entries()[0].name, "glint/dance");
  glint->getAnimation()->playWithIndex(0);
  EXPECT_EQ(glint->getAnimation()->getCurrentMovementID(), "once");
}

TEST_F(Armatures, AReplacedPictureStaysWhateverTheKeysSay) {
  Armature* glint = onScene("glint");
  Bone* spark = glint->getBone("spark");
  glint->getAnimation()->play("spin");
  frames(3);
  EXPECT_EQ(spark->getDisplayName(), "glow.png");
  EXPECT_TRUE(spark->changeDisplay("star.png"));
  // Six more frames bring the count to 9, past the glow.png key at frame 2 of the second round,
  // yet the picture set by hand stays.
  frames(6);
  EXPECT_EQ(spark->getDisplayName(), "star.png");
  // A failed change also takes the picture away: the bone does not fall back to star.png.
  EXPECT_FALSE(spark->changeDisplay("absent.png"));
  EXPECT_EQ(spark->getDisplay(), nullptr);
}

TEST_F(Armatures, ABadDataFileIsRefusedWithOneLine) {
  std::vector<std::string> log;
  setLogSink([&](std::string_view line) { log.emplace_back(line); });
  // The files go wrong at different depths: text cut off midway, a number where a list belongs,
  // and a word as opacity deep inside a track. For the last two, the log line must name the path
  // to the wrong member.
  const std::string truncated = write("cut.ExportJson", std::string(kData).substr(0, 100));
  const std::string wrong = write("wrong.ExportJson", R"({"armatures": [{"name": "x", "bones": 3}]})");
  const std::string wrongKey = write("key.ExportJson", R"({"armatures": [{"name": "x", "bones": [],
      "movements": {"play": {"tracks": {"body": [{"f": 0, "opacity": "half"}]}}}}]})");
  EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo(truncated));
  EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo(wrong));
  EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo(wrongKey));
  EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo((folder / "none.ExportJson").string()));
  setLogSink({});
  ASSERT_EQ(log.size(), 4u);
  EXPECT_NE(log[0].find(truncated), std::string::npos);
  EXPECT_NE(log[1].find("member armatures[0].bones is wrong"), std::string::npos) << log[1];
  EXPECT_NE(log[2].find("member armatures[0].movements.play.tracks.body[0].opacity is wrong"), std::string::npos)
      << log[2];
  // Two of the refused files define "x", so neither may leave a part of itself registered.
  EXPECT_EQ(Armature::create("x"), nullptr);
}

}  // namespace
}  // namespace engine
