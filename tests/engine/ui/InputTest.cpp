/*
 * Sends simulated touches and keys to a slider and text fields and checks their values and the
 * events they report. Taps and drags come from the UiFixture and reach widgets through a touch
 * layer in its scene, while text goes to the Director's KeyDispatcher, which passes it to the
 * field that has the focus. A Changes object listens and notes events in order, so a test can
 * compare the whole sequence.
 */
#include "engine/input/KeyDispatcher.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

struct Changes : Ref {
  std::vector<std::string> seen;
  void onSlider(Widget*, Slider::EventType) { seen.push_back("percent"); }
  void onField(Widget*, TextField::EventType type) {
    // Indexed by the event's number, so the names must stay in the order of TextField::EventType.
    static const char* kNames[] = {"attach", "detach", "insert", "delete"};
    seen.push_back(kNames[static_cast<int>(type)]);
  }
};

struct Inputs : UiFixture {
  WidgetLayer* layer = WidgetLayer::create(0, true, true);
  Changes changes;
  Inputs() { scene().addChild(layer); }
};

TEST_F(Inputs, ASliderReportsDragsOnlyAndKeepsToItsMinimum) {
  Slider* slider = Slider::create();
  slider->setAnchorPoint({0, 0});
  // With the anchor at the corner and a width of 200, a touch at x stands for x / 2 percent.
  slider->setContentSize({200, 20});
  slider->addEventListener({&changes, &Changes::onSlider});
  layer->addWidget(slider);

  slider->setPercent(30);
  slider->setMinimumPercent(6);
  slider->setPercent(2);
  EXPECT_EQ(slider->getPercent(), 6);
  // Values set by code are not reported, even when the minimum changes them.
  EXPECT_TRUE(changes.seen.empty());

  tap(100, 10);
  EXPECT_EQ(slider->getPercent(), 50);
  EXPECT_EQ(changes.seen.size(), 1u);
  tap(2, 10);
  // x = 2 would be 1 percent and is raised to the minimum of 6.
  EXPECT_EQ(slider->getPercent(), 6);

  slider->setDragLocked(true);
  drag({20, 10}, {180, 10}, 4);
  EXPECT_EQ(slider->getPercent(), 6);
  // Both events come from the taps; the locked drag neither moved the slider nor reported
  // anything.
  EXPECT_EQ(changes.seen.size(), 2u);
}

struct Field : Inputs {
  TextField* field = TextField::create("tap to type", "Arial", 24);
  Field() {
    field->setAnchorPoint({0, 0});
    field->setContentSize({300, 40});
    field->addEventListener({&changes, &Changes::onField});
    layer->addWidget(field);
  }
  void type(std::string_view text) { Director::getInstance()->getKeyDispatcher().dispatchText(text); }
};

TEST_F(Field, TypedTextArrivesAfterATapAndLeavesOnReturn) {
  type("ignored");
  tap(10, 10);
  type("ab");
  Director::getInstance()->getKeyDispatcher().dispatchBackspace();
  type("c\n");
  type("lost");
  // "ab" loses its b, then c is added. The line break ends the input and is not kept, and text
  // sent without a focused field is lost.
  EXPECT_EQ(field->getString(), "ac");
  EXPECT_EQ(changes.seen, (std::vector<std::string>{"attach", "insert", "delete", "insert", "detach"}));

  field->setInputEnabled(false);
  tap(10, 10);
  EXPECT_FALSE(field->isAttached());
  field->setInputEnabled(true);
  tap(10, 10);
  field->setKeyboardClosesByItself(false);
  type("d\n");
  EXPECT_TRUE(field->isAttached());
  field->detachWithIME();
  EXPECT_FALSE(field->isAttached());
  EXPECT_EQ(Director::getInstance()->getKeyDispatcher().getTextFocus(), nullptr);
}

TEST_F(Field, LimitsCountCharactersAndModesShapeTheText) {
  struct Case {
    const char* what;
    int maxLength;
    bool password, numeric;
    std::vector<std::string> typed;
    bool backspace;
    std::string text, shown;
  };
  // A maxLength of 0 sets no limit. In the first case "abc" leaves room for two more, so "defg" is
  // cut to "de".
  const Case cases[] = {
      {"ASCII cut at the limit", 5, false, false, {"abc", "defg"}, false, "abcde", "abcde"},
      {"Chinese counted by characters", 4, false, false, {"你好", "世界啊"}, false, "你好世界", "你好世界"},
      {"backspace takes a whole character", 0, false, false, {"a你好"}, true, "a你", "a你"},
      {"password masks each character", 0, true, false, {"pa你"}, false, "pa你", "***"},
      {"numeric keeps digits and the point", 0, false, true, {"12a.5元"}, false, "12.5", "12.5"},
      {"empty shows the placeholder", 3, false, false, {}, false, "", "tap to type"},
  };
  for (const Case& c : cases) {
    // The cases share one field, so each sets all its modes and starts from an empty text.
    field->setString("");
    field->setMaxLength(c.maxLength);
    field->setPasswordEnabled(c.password);
    field->setNumeric(c.numeric);
    field->attachWithIME();
    for (const std::string& text : c.typed) type(text);
    if (c.backspace) Director::getInstance()->getKeyDispatcher().dispatchBackspace();
    EXPECT_EQ(field->getString(), c.text) << c.what;
    EXPECT_EQ(field->getShownText(), c.shown) << c.what;
    field->detachWithIME();
  }
  field->setMaxLength(2);
  field->setString("三个字");
  EXPECT_EQ(field->getString(), "三个");
}

TEST_F(Field, TheInputMethodsTextShowsUntilItIsTyped) {
  KeyDispatcher& keys = Director::getInstance()->getKeyDispatcher();
  tap(10, 10);
  type("你");
  keys.dispatchComposition("hao");
  EXPECT_EQ(field->getShownText(), "你hao");
  // Text still being composed is shown but does not count as content, and no event reports it.
  EXPECT_EQ(field->getString(), "你");
  type("好");
  EXPECT_EQ(field->getShownText(), "你好");
  keys.dispatchComposition("ma");
  field->detachWithIME();
  // Detaching discards the unfinished "ma".
  EXPECT_EQ(field->getShownText(), "你好");
  EXPECT_EQ(changes.seen, (std::vector<std::string>{"attach", "insert", "insert", "detach"}));
}

TEST_F(Field, AnotherFieldTakingTheKeyboardDetachesThisOne) {
  TextField* other = TextField::create();
  field->attachWithIME();
  // Needs no layer, because attaching goes through the dispatcher and not through a touch.
  other->attachWithIME();
  EXPECT_FALSE(field->isAttached());
  EXPECT_EQ(changes.seen.back(), "detach");
  type("x");
  EXPECT_EQ(other->getString(), "x");
  EXPECT_EQ(field->getString(), "");
}

}  // namespace
}  // namespace engine
