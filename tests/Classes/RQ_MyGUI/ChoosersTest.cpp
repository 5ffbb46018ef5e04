/*
 * Drives the tabs, the radio button, the switch and the sprite buttons with simulated taps and
 * checks what each reports to its owner. The owner collects the reported ints in order, and a
 * recording sound output collects the effects, so a test can tell a silent tap from one that was
 * heard. Widgets are placed at known scene points because taps are given in scene coordinates.
 */
#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/MySwitch.h"
#include "RQ_MyGUI/RadioButton.h"
#include "RQ_MyGUI/SpriteButton.h"
#include "RQ_MyGUI/Tab.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"
#include "tests/Classes/core/sound/RecordingOutput.h"

namespace {

/// Hears the ints that widgets report.
struct Owner : engine::Ref {
  std::vector<int> heard;
  void onInt(int value) { heard.push_back(value); }
};

struct Choosers : test::KitFixture {
  engine::RefPtr<Owner> owner{new Owner};
  std::shared_ptr<std::vector<std::string>> sounds = test::RecordingOutput::install();
  Choosers() {
    // Gives up the reference that `new` brought, so that `owner` alone keeps the object alive.
    owner->release();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist");
    // Effects must be switched on in the shared model, or the tests that count clicks would depend
    // on what an earlier test left there.
    RQ_ZJHModel::getInstance()->effectsOn = 1;
  }
  // Takes the recorder out of the global sound output, so it does not outlast the test.
  ~Choosers() override { core::sound::setOutput(nullptr); }
  int clicks() const { return static_cast<int>(std::count(sounds->begin(), sounds->end(), "effect Sound/click.mp3")); }
};

// The items sit at x 100 and 300 in a bar whose left edge is at 440, so tab 0 is tapped at 540 and
// tab 1 at 740. The two taps at 740 report 1 once, and the tap at 540 reports 0. `setCur` selects
// without reporting, or the list would begin with another 0.
TEST_F(Choosers, ATabClickSelectsItsTabAndAClickOnTheSelectedOneReportsNothing) {
  Tab* bar = Tab::create({400, 100});
  bar->setPosition(640, 360);  // its lower left corner at (440, 310)
  for (int tag : {0, 1}) {
    bar->addItem("chip_1.png", "chip_2.png", "coin.png", {100.0f + 200 * tag, 50}, tag);
    bar->setItemIconByAbsoPath("Common/red_dot.png", {100.0f + 200 * tag, 90}, tag + Tab::kMarkerOffset);
  }
  bar->setSelector(owner.get(), &Owner::onInt);
  scene().addChild(bar);
  bar->setCur(0);
  tap(740, 360);
  tap(740, 360);  // now selected: it takes no clicks
  tap(540, 360);
  EXPECT_EQ(owner->heard, (std::vector<int>{1, 0}));
  EXPECT_EQ(bar->getCur(), 0);
  EXPECT_FALSE(bar->getItem(0)->isEnabled());
  EXPECT_TRUE(bar->getItem(1)->isEnabled());
  EXPECT_TRUE(bar->getChildByTag(100)->isVisible());
  EXPECT_FALSE(bar->getChildByTag(101)->isVisible());
  bar->setCur(0);  // the same tab again: nothing changes
  EXPECT_TRUE(bar->getChildByTag(100)->isVisible());
  bar->setVisible(false);
  // A hidden bar takes no taps: the count stays at two.
  tap(740, 360);
  EXPECT_EQ(owner->heard.size(), 2u);
  EXPECT_TRUE(missing().empty());
}

// The first tap turns the button and reports 1; the second finds it turned and reports nothing.
// `setStatus(0)` clears it silently, after which a tap reports 1 again. With type 1 the status
// stays 0, so each tap reports 0.
TEST_F(Choosers, ARadioButtonTurnsOnceAndTakesNoClicksUntilItIsCleared) {
  RadioButton* radio = RadioButton::create({80, 80});
  radio->setPosition(640, 360);
  radio->setItem("chip_1.png", "chip_2.png", 0);
  radio->setSelector(owner.get(), &Owner::onInt);
  scene().addChild(radio);
  tap(640, 360);
  tap(640, 360);
  EXPECT_EQ(owner->heard, std::vector<int>{1});
  radio->setStatus(0);
  tap(640, 360);
  EXPECT_EQ(owner->heard, (std::vector<int>{1, 1}));
  // Of another type a click only reports the status.
  radio->setStatus(0);
  radio->setType(1);
  tap(640, 360);
  tap(640, 360);
  EXPECT_EQ(owner->heard, (std::vector<int>{1, 1, 0, 0}));
}

// The state changes at the tap, but the report and the sound follow only when the knob arrives,
// within 0.07 s. Taps made during the slide are dropped. The knob's two ends lie 32 from either
// side of the 160 wide switch, at 32 and 128.
TEST_F(Choosers, ASwitchSlidesThenReportsAndPlaysItsEffect) {
  MySwitch* toggle = MySwitch::create({160, 60});
  toggle->setPosition(640, 360);
  toggle->setItem("card_back.png", "chip_1.png", "chip_2.png", true);
  toggle->setSelector(owner.get(), &Owner::onInt);
  scene().addChild(toggle);
  tap(640, 360);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_TRUE(toggle->isBusy());
  tap(640, 360);  // busy while the knob slides
  EXPECT_TRUE(owner->heard.empty());
  seconds(0.07f);
  EXPECT_EQ(owner->heard, std::vector<int>{MySwitch::kTurnedOff});
  EXPECT_EQ(clicks(), 1);
  EXPECT_FLOAT_EQ(toggle->knob()->getPositionX(), 32);  // half the knob from the left end
  tap(640, 360);
  seconds(0.07f);
  EXPECT_EQ(owner->heard, (std::vector<int>{MySwitch::kTurnedOff, MySwitch::kTurnedOn}));
  EXPECT_FLOAT_EQ(toggle->knob()->getPositionX(), 128);
  toggle->setEnabled(false);
  tap(640, 360);
  seconds(0.07f);
  EXPECT_EQ(owner->heard.size(), 2u);
}

// The limit holds for each axis on its own, not for the straight distance. An end at (660, 340) is
// 20 off on both axes, about 28 in a line, and still counts, while 25 along x alone does not.
TEST_F(Choosers, SpriteButtonsReportATapWithinTwentyPointsOfWhereItBegan) {
  struct Row {
    const char* what;
    // The lambdas capture nothing and name the base class as their result, so factories of
    // different button classes fit one function pointer type.
    SpriteButton* (*make)();
    engine::Vec2 end;
    bool reported;
    bool passesTouchOn;
    int effects;
  };
  const Row rows[] = {
      {"Button2, a tap",
       []() -> SpriteButton* { return Button2::createWithSpriteFrameName("icon_clipboard.png"); },
       {650, 370},
       true,
       true,
       0},
      {"CommanButton, a tap",
       []() -> SpriteButton* { return CommanButton::create("Common/coin_big.png"); },
       {660, 340},
       true,
       false,
       1},
      {"CommanButton, released 25 points away",
       []() -> SpriteButton* { return CommanButton::create("Common/coin_big.png"); },
       {665, 360},
       false,
       false,
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Every row starts with an empty scene and empty records, so no earlier button can answer the
    // touch.
    freshScene();
    owner->heard.clear();
    sounds->clear();
    SpriteButton* button = row.make();
    ASSERT_NE(button, nullptr);
    button->setTag(7);
    button->setPosition(640, 360);
    button->setSelector(owner.get(), &Owner::onInt);
    scene().addChild(button);
    // Counts the touches that the button lets through: one for `Button2`, none for `CommanButton`.
    test::Beneath after(0);
    touches().touchBegan(0, {640, 360});
    EXPECT_TRUE(button->isPressed());
    // The button is darkened while pressed and must be white again after release, even when the
    // tap was not reported.
    EXPECT_EQ(button->getColor(), (engine::Color3B{100, 100, 100}));
    touches().touchEnded(0, row.end);
    EXPECT_EQ(button->getColor(), engine::Color3B::kWhite);
    EXPECT_EQ(owner->heard, row.reported ? std::vector<int>{7} : std::vector<int>{});
    EXPECT_EQ(after.began, row.passesTouchOn ? 1 : 0);
    EXPECT_EQ(clicks(), row.effects);
  }
}

}  // namespace
