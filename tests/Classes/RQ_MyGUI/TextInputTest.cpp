/*
 * Types into two kinds of text field through the key dispatcher and checks what they keep, when
 * taps open or close them and what they report, then checks how a label wraps. Text reaches a
 * field only after a tap has given it the focus, so the typing tests tap first. Lengths are
 * counted in columns, not bytes: a Latin letter takes one, a Chinese character or an emoji two.
 */
#include "RQ_MyGUI/CommanTextField.h"
#include "RQ_MyGUI/CursorTextField.h"
#include "RQ_MyGUI/MyLabel.h"
#include "engine/scene/Sprite.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

/// Hears what a field reports.
struct Owner : engine::Ref {
  std::vector<int> returns;
  void onReturn(int code) { returns.push_back(code); }
};

struct TextInput : test::KitFixture {
  engine::RefPtr<Owner> owner{new Owner};
  TextInput() { owner->release(); }
  static engine::KeyDispatcher& keys() { return engine::Director::getInstance()->getKeyDispatcher(); }

  /// A field whose text area is 300 x 40 from (100, 100) in the window.
  CommanTextField* field(float maxLength) {
    CommanTextField* made = CommanTextField::textFieldWithPlaceHolder("请输入", "Arial", 24);
    made->setAnchorPoint({0, 0});
    made->setPosition(100, 100);
    // This size decides which touches are inside: (150, 120) is within 100 to 400 by 100 to 140,
    // (600, 600) is not.
    made->setStringDisplaySize({300, 40});
    made->maxLength = maxLength;
    made->setSelector(owner.get(), &Owner::onReturn);
    scene().addChild(made);
    return made;
  }
};

TEST_F(TextInput, AFieldHoldsTwiceItsLengthInColumnsAndCutsWhatIsPastIt) {
  struct Row {
    float maxLength;
    std::vector<std::string> typed;
    std::string kept;
  };
  // A length of 10 gives 20 columns: after nine Chinese characters, which take 18, one more or two
  // letters still fit. A length of 2 gives 4, which "ab" and the emoji use up.
  const Row rows[] = {
      {10, {"abcdefghij", "klmnopqrstuv"}, "abcdefghijklmnopqrst"},
      {10, {"一二三四五六七八九十"}, "一二三四五六七八九十"},
      {10, {"一二三四五六七八九", "十一"}, "一二三四五六七八九十"},  // a paste keeps what fits
      {10, {"一二三四五六七八九", "ab"}, "一二三四五六七八九ab"},
      {2, {"ab😀cd"}, "ab😀"},  // four bytes, two columns
      {0, {"abc"}, ""},       // no length set: nothing is kept
  };
  for (const Row& row : rows) {
    freshScene();
    CommanTextField* input = field(row.maxLength);
    tap(150, 120);
    for (const std::string& text : row.typed) keys().dispatchText(text);
    EXPECT_EQ(input->getString(), row.kept);
  }
}

TEST_F(TextInput, ATapInsideOpensTheKeyboardAndReturnClosesItWithAReport) {
  CommanTextField* input = field(10);
  test::Beneath after(-255);
  tap(150, 120);
  EXPECT_TRUE(input->isKeyBoardShown());
  EXPECT_EQ(keys().getTextFocus(), input);
  EXPECT_EQ(after.began, 1);  // it lets the touch go on
  keys().dispatchText("a好");
  // One backspace takes the whole character, three bytes in UTF-8, and not just its last byte.
  keys().dispatchBackspace();
  EXPECT_EQ(input->getString(), "a");
  // The line break is not kept as text: it closes the keyboard and makes the field report 0.
  keys().dispatchText("\n");
  EXPECT_FALSE(input->isKeyBoardShown());
  EXPECT_EQ(input->getString(), "a");
  EXPECT_EQ(owner->returns, std::vector<int>{0});

  // A touch elsewhere closes it.
  tap(150, 120);
  tap(600, 600);
  EXPECT_EQ(keys().getTextFocus(), nullptr);
  input->setInputEnable(false);
  tap(150, 120);
  EXPECT_FALSE(input->isKeyBoardShown());
}

TEST_F(TextInput, TheCursorFieldOpensOnATapAndKeepsItsCursorAtTheEnd) {
  CursorTextField* input = CursorTextField::textFieldWithPlaceHolder("点击输入", "Arial", 30);
  input->setPosition(640, 360);
  scene().addChild(input);
  EXPECT_FALSE(input->cursor()->isVisible());
  // A touch that moved is no tap.
  touches().touchBegan(0, {640, 360});
  touches().touchMoved(0, {642, 360});
  // Two points of movement are already enough for the touch not to open the field.
  touches().touchEnded(0, {642, 360});
  EXPECT_FALSE(input->isAttached());
  tap(640, 360);
  EXPECT_TRUE(input->isAttached());
  EXPECT_TRUE(input->cursor()->isVisible());
  keys().dispatchText("你好");
  // The cursor stands at the right edge of the text, so it moves with each change and is back at 0
  // when the field is empty.
  EXPECT_FLOAT_EQ(input->cursor()->getPositionX(), input->getContentSize().width);
  keys().dispatchBackspace();
  keys().dispatchBackspace();
  EXPECT_EQ(input->getString(), "");
  EXPECT_FLOAT_EQ(input->cursor()->getPositionX(), 0);
  tap(100, 100);
  EXPECT_FALSE(input->isAttached());
  EXPECT_FALSE(input->cursor()->isVisible());
}

TEST_F(TextInput, AWrappingLabelEndsALineAfterTheCharacterThatFillsIt) {
  // A line ends as soon as it holds 4 columns, so a last line that is exactly full gets a break
  // too, while "cde" with its 3 columns gets none.
  EXPECT_EQ(MyLabel::createWithSize("一二三四五六", "Arial", 24, 4, 0)->getString(), "一二\n三四\n五六\n");
  EXPECT_EQ(MyLabel::createWithSize("ab😀cde", "Arial", 24, 4, 0)->getString(), "ab😀\ncde");
}

}  // namespace
