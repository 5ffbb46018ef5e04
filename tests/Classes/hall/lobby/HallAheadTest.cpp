// A hall made ahead of its show, a share a frame, against one built at once.

#include <chrono>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ListView.h"
#include "hall/lobby/HallKit.h"
#include "hall/lobby/HallLink.h"
#include "hall/lobby/RQ_GameNewHall.h"
#include "net/http/CCHttpAgent.h"
#include "tests/Classes/hall/lobby/HallFixture.h"
#include "tests/support/Nodes.h"
#include "tests/support/Registry.h"
#include "tests/support/SlowBuild.h"

namespace test {
namespace {

class HallAhead : public HallFixture {
 protected:
  /// What the running hall shows: every visible node with its text, picture, box and touch.
  std::vector<std::string> shown() const {
    std::vector<std::string> lines;
    for (engine::Node* node : harness::visibleNodes(player.scene())) {
      const harness::NodeView view = harness::viewOf(node);
      lines.push_back(view.name + "|" + view.text + "|" + view.picture + "|" + std::to_string(view.box.origin.x) + "," +
                      std::to_string(view.box.origin.y) + "," + std::to_string(view.box.size.width) + "," +
                      std::to_string(view.box.size.height) + (view.touchable ? "|t" : ""));
    }
    return lines;
  }
  std::size_t rankRows() const {
    auto* list = engine::seekWidgetByName<engine::ListView>(player.scene(), "listview");
    return list ? list->getItems().size() : 0u;
  }
  /// The hall's scene replaces the running one, shown from the next frame.
  void show(engine::Scene* scene) {
    engine::Director::getInstance()->replaceScene(scene);
    harness.step();
  }
  /// The hall made ahead, a share a call, then held for `seconds` before it shows. The frames meanwhile run.
  int makeAheadAndHold(double seconds) {
    int calls = 1;
    while (!lobby::makeHallAhead(false, std::chrono::steady_clock::now())) {
      ++calls;
      harness.step();
    }
    harness.run(seconds);
    return calls;
  }
};

// The same widgets, texts and pictures in its first frames as a hall built at once; its timers count from its show,
// not from its making (the rank strip's next rows come 3 s after it).
TEST_F(HallAhead, ShowsAsTheHallBuiltAtOnceWithItsTimersCountedFromItsShow) {
  player.open("hall").run(1);
  show(RQ_GameNewHall::scene());
  player.run(0.5);
  const std::vector<std::string> atOnce = shown();
  ASSERT_EQ(rankRows(), 5u);

  EXPECT_GT(makeAheadAndHold(3.5), 10) << "a share a call";
  show(RQ_GameNewHall::scene());
  EXPECT_EQ(rankRows(), 5u) << "its rows were held for their show";
  player.run(0.5);
  EXPECT_EQ(shown(), atOnce);
  player.run(2.3);
  EXPECT_EQ(rankRows(), 5u);
  player.run(0.4);
  EXPECT_EQ(rankRows(), 10u);
}

// A rank reply that comes while the hall is held takes the place of the rows built ahead, even when it lists none.
TEST_F(HallAhead, ARankReplyThatEmptiedWhileItWasHeldLeavesNoRows) {
  player.open("hall").run(1);
  makeAheadAndHold(0.5);
  CCHttpAgent::getInstance()->packetOf(lobby::Request::RankList)->respValue["data"]["caifu_list"] =
      Json::Value(Json::arrayValue);
  show(RQ_GameNewHall::scene());
  player.run(3.5);
  EXPECT_EQ(rankRows(), 0u);
}

// A preparation out of frames is finished at once: the hall it made shows all the same, and shows the same.
TEST_F(HallAhead, APreparationFinishedAtOnceShowsTheSameHall) {
  player.open("hall").run(1);
  show(RQ_GameNewHall::scene());
  player.run(0.5);
  const std::vector<std::string> atOnce = shown();
  lobby::prefetchHall(false);
  engine::Preparation preparation = lobby::takeHallPreparation(false);
  preparation.runSlice();
  preparation.finish();
  show(RQ_GameNewHall::scene());
  preparation.release();
  player.run(0.5);
  EXPECT_EQ(shown(), atOnce);
  EXPECT_EQ(rankRows(), 5u);
}

// Until it shows, the hall held tells the model nothing and takes no key; given up half made, it goes whole, and
// the next hall asked for is built afresh.
TEST_F(HallAhead, HeldItTellsTheModelNothingAndGivenUpHalfMadeLeavesNothing) {
  player.open("hall").run(4);
  model()->inHall = false;
  model()->inRoom = true;
  model()->zjhMode = 3;
  const std::size_t nodes = engine::Node::liveCount();
  for (int part = 0; part < 4; ++part) EXPECT_FALSE(lobby::makeHallAhead(false, std::chrono::steady_clock::now()));
  harness.run(0.5);
  EXPECT_GT(engine::Node::liveCount(), nodes + 50) << "its layout is read";
  EXPECT_FALSE(model()->inHall);
  EXPECT_TRUE(model()->inRoom);
  EXPECT_EQ(model()->zjhMode, 3);
  lobby::dropHallAhead();
  harness.run(0.1);
  EXPECT_EQ(engine::Node::liveCount(), nodes);

  show(RQ_GameNewHall::scene());
  player.run(0.5);
  EXPECT_TRUE(model()->inHall);
  EXPECT_FALSE(model()->inRoom);
  EXPECT_EQ(model()->zjhMode, 0);
  EXPECT_EQ(rankRows(), 5u);
  EXPECT_TRUE(harness::findScreen("hall")->showing(player.scene()));
}

// The login's preparation builds the hall over its frames: the frame that shows it builds only what counts from it.
TEST_F(HallAhead, TheLoginsHallIsBuiltInTheFramesBeforeItsShow) {
  player.open("hall").run(4);
  const std::size_t nodes = engine::Node::liveCount();
  lobby::prefetchHall(false);
  engine::Director* director = engine::Director::getInstance();
  director->replaceSceneWhenReady(lobby::takeHallPreparation(false), [] { return RQ_GameNewHall::scene(); });
  engine::Scene* before = player.scene();
  int frames = 0;
  std::size_t madeAhead = 0;
  while (player.scene() == before && frames <= engine::Director::kPreparingFrames) {
    madeAhead = engine::Node::liveCount() - nodes;
    harness.step();
    ++frames;
  }
  ASSERT_NE(player.scene(), before);
  EXPECT_GT(frames, 3);
  // The preparation's work is held to each frame's time budget, so a sanitized build makes fewer widgets in the
  // frames it is given before the rest are made at the show.
  const std::size_t expected = kSlowBuild ? 100u : 300u;
  EXPECT_GT(madeAhead, expected) << "the widgets were built in the frames before";
  EXPECT_EQ(rankRows(), 5u);
  EXPECT_TRUE(model()->inHall);
}

}  // namespace
}  // namespace test
