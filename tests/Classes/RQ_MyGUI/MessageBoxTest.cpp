/*
 * Follows a message box from opening to removal: what it reports to its owner, how long it moves,
 * and which touches and back keys it takes. Each test opens a box through the fixture, with one
 * button that reports and one that closes silently, and then steps time by hand. The owner
 * collects the tags and the removals separately, since a box can go without reporting a tag.
 */
#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/MyMessageBox.h"
#include "core/model/RQ_ZJHModel.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

constexpr engine::Vec2 kReport{540, 250};  // the button tagged 1, in the window
constexpr engine::Vec2 kSilent{740, 250};  // the button tagged 5
constexpr engine::Vec2 kOutside{100, 100};

/// Hears what a box reports and when it goes.
struct Owner : engine::Ref {
  std::vector<int> tags;
  int removed = 0;
  void onButton(int tag) { tags.push_back(tag); }
  void onRemoved() { ++removed; }
};

struct MessageBoxTest : test::KitFixture {
  engine::RefPtr<Owner> owner{new Owner};
  MessageBoxTest() { owner->release(); }

  /// A box with a button tagged 1 and one tagged 5, opened with the action.
  MyMessageBox* open(MyMessageBox::ActionType action) {
    MyMessageBox* box = MyMessageBox::showMessageBox("unused");
    for (auto [tag, at] : {std::pair{1, kReport}, std::pair{5, kSilent}}) {
      MyButton* button = MyButton::create({120, 60});
      button->setTag(tag);
      // The places are in window points but the button becomes part of the panel, so they are
      // converted to the panel's own space.
      button->setPosition(box->panel()->convertToNodeSpace(at));
      box->addTouchButton(button);
    }
    box->setSelector(owner.get(), &Owner::onButton);
    // The two callbacks are told apart by their signature: the one with an int gets the tag, the
    // one without hears the removal. Setting the second keeps the first.
    box->setSelector(owner.get(), &Owner::onRemoved);
    if (action != MyMessageBox::kNone) box->initAction(action);
    frames(1);
    return box;
  }
};

TEST_F(MessageBoxTest, AButtonReportsItsTagAndTheBoxLeavesByTheReverseOfItsWayIn) {
  struct Row {
    MyMessageBox::ActionType action;
    engine::Vec2 button;
    std::vector<int> reported;
    float opening, closing;  // seconds
  };
  const Row rows[] = {
      {MyMessageBox::kPop, kReport, {1}, 0.2f, 0.25f},
      {MyMessageBox::kDrop, kReport, {1}, 0.3f, 0.4f},
      {MyMessageBox::kDrop, kSilent, {}, 0.3f, 0.4f},
      {MyMessageBox::kNone, kReport, {1}, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.action);
    // Clears away the previous row's box and touch handlers. The owner outlives the rows, so its
    // notes are cleared by hand.
    freshScene();
    owner->tags.clear();
    owner->removed = 0;
    MyMessageBox* box = open(row.action);
    seconds(row.opening + 0.05f);
    EXPECT_FALSE(box->isAnimating());
    EXPECT_EQ(box->panel()->getPosition(), (engine::Vec2{640, 360}));
    EXPECT_EQ(box->panel()->getScale(), 1);
    tap(row.button.x, row.button.y);
    tap(row.button.x, row.button.y);  // once it closes, a second tap changes nothing
    EXPECT_EQ(owner->tags, row.reported);
    if (row.closing > 0) {
      // Stops 0.05 s short of the end, where the box must still be there, and the 0.1 s below
      // carries it past. For kPop that is 0.2 s and then 0.3 s, around a closing time of 0.25 s.
      seconds(row.closing - 0.05f);
      EXPECT_EQ(MyMessageBox::getMessageBox(), box);
      EXPECT_EQ(owner->removed, 0);
    }
    seconds(0.1f);
    EXPECT_EQ(MyMessageBox::getMessageBox(), nullptr);
    EXPECT_EQ(owner->removed, 1);
  }
}

TEST_F(MessageBoxTest, ItsButtonsComeFirstAndNothingBelowItIsTouched) {
  MyMessageBox* box = open(MyMessageBox::kNone);
  EXPECT_EQ(box->getTouchLevel(), 100000);
  // A second box goes beside the first, under the same tag.
  MyMessageBox* second = MyMessageBox::showMessageBox(nullptr);
  EXPECT_NE(second, box);
  EXPECT_EQ(scene().getChildrenCount(), 2u);
  second->removeSelf();
  // Level 100000 means priority -100000 for the box's own handler, and lower numbers are served
  // first, so these two stand just before and just after it.
  test::Beneath between(-100001), below(-99999);
  tap(kOutside.x, kOutside.y);
  tap(kReport.x, kReport.y);
  // Only the tap outside gets here. The tap on the button is taken by the button, which is served
  // earlier still.
  EXPECT_EQ(between.began, 1);
  EXPECT_EQ(below.began, 0);
  EXPECT_EQ(owner->tags, std::vector<int>{1});
}

TEST_F(MessageBoxTest, TheBackKeyClosesWithoutAReportButNotWhileItMovesOrAnAlertIsUp) {
  MyMessageBox* box = open(MyMessageBox::kPop);
  back();
  EXPECT_TRUE(box->isAnimating());
  seconds(0.25f);
  RQ_ZJHModel::getInstance()->alertOpen = true;
  back();
  // The box has finished opening, and a back key under an alert must not start the closing
  // movement.
  EXPECT_FALSE(box->isAnimating());
  // The model is shared by the whole program, so the flag has to be put back.
  RQ_ZJHModel::getInstance()->alertOpen = false;
  back();
  seconds(0.3f);
  EXPECT_EQ(MyMessageBox::getMessageBox(), nullptr);
  EXPECT_TRUE(owner->tags.empty());
  EXPECT_EQ(owner->removed, 1);
}

}  // namespace
