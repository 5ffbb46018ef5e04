/*
 * Checks how the director's key dispatcher routes the back key to keypad-enabled layers and typed
 * text to one focused receiver. Each test starts from a reset director running a fresh scene.
 * Dialogs append their names to the fixture's log, so its order shows who was served, while text
 * fields keep what they received in their own members for the test to read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Dialog : Layer {
  // The log is borrowed, so it must outlive the dialog.
  static Dialog* create(std::string name, std::vector<std::string>* log) {
    Dialog* dialog = createWith<Dialog>();
    dialog->name = std::move(name);
    dialog->log = log;
    return dialog;
  }
  void keyBackClicked() override {
    log->push_back(name);
    // Removal comes last because the parent may hold the final reference; no member is read after
    // it.
    if (closes) removeFromParent();
  }
  std::string name;
  std::vector<std::string>* log = nullptr;
  bool closes = false;
};

struct Keys : testing::Test {
  Keys() {
    director->reset();
    director->runWithScene(Scene::create());
  }
  // The destructor body runs before the members go, so the director is reset while the log the
  // dialogs point to still exists.
  ~Keys() override { director->reset(); }
  Scene& scene() { return *director->getRunningScene(); }
  KeyDispatcher& keys() { return director->getKeyDispatcher(); }
  Director* director = Director::getInstance();
  std::vector<std::string> log;
};

TEST_F(Keys, TheBackKeyGoesToTheTopmostEnabledLayerOnly) {
  auto* hall = Dialog::create("hall", &log);
  hall->setKeypadEnabled(true);
  scene().addChild(hall);
  auto* alert = Dialog::create("alert", &log);
  alert->setKeypadEnabled(true);
  alert->closes = true;
  scene().addChild(alert);
  auto* toast = Dialog::create("toast", &log);  // keys not enabled
  scene().addChild(toast);

  // The toast is on top but not enabled, so the alert is served and removes itself. That leaves
  // the hall for the second press, and nobody for the third once its keypad is off.
  EXPECT_TRUE(keys().dispatchBack());
  EXPECT_EQ(log, std::vector<std::string>{"alert"});
  keys().dispatchBack();
  EXPECT_EQ(log, (std::vector<std::string>{"alert", "hall"}));
  hall->setKeypadEnabled(false);
  EXPECT_FALSE(keys().dispatchBack());
}

TEST_F(Keys, ALayerEnabledBeforeEntryCountsFromItsEntry) {
  // The RefPtr keeps the dialog alive while it has no parent. It is enabled first but enters last,
  // so the first press goes to the screen and the second to this one.
  RefPtr<Dialog> early(Dialog::create("early", &log));
  early->setKeypadEnabled(true);
  auto* screen = Dialog::create("screen", &log);
  screen->setKeypadEnabled(true);
  scene().addChild(screen);
  keys().dispatchBack();
  scene().addChild(early.get());
  keys().dispatchBack();
  EXPECT_EQ(log, (std::vector<std::string>{"screen", "early"}));
}

struct Field : Node, TextReceiver {
  static Field* create() { return static_cast<Field*>((new Field)->autorelease()); }
  void insertText(std::string_view t) override { text += t; }
  void deleteBackward() override {
    // Calling pop_back on an empty string is undefined, hence the check. It removes one byte,
    // which is a whole character only for ASCII text.
    if (!text.empty()) text.pop_back();
  }
  void onReturn() override { returned = true; }
  void onFocusLost() override { lost = true; }
  std::string text;
  bool returned = false, lost = false;
};

TEST_F(Keys, TypedTextGoesToTheFocusedFieldOnly) {
  Field* name = Field::create();
  Field* password = Field::create();
  keys().setTextFocus(name);
  keys().dispatchText("ab");
  // Moving the focus must tell the previous holder through onFocusLost, which the check of
  // name->lost relies on.
  keys().setTextFocus(password);
  keys().dispatchText("xyz");
  keys().dispatchBackspace();
  keys().dispatchReturn();
  EXPECT_EQ(name->text, "ab");
  EXPECT_TRUE(name->lost);
  EXPECT_EQ(password->text, "xy");
  EXPECT_TRUE(password->returned);
  keys().releaseTextFocus(name);  // not the focused one: nothing changes
  EXPECT_EQ(keys().getTextFocus(), password);
}

TEST_F(Keys, AFocusedFieldThatDiedGetsNothing) {
  // Not autoreleased, so the release below drops the only reference and destroys the field while
  // it still has the focus.
  auto* field = new Field;
  keys().setTextFocus(field);
  field->release();
  keys().dispatchText("a");  // would touch freed memory
  EXPECT_EQ(keys().getTextFocus(), nullptr);
}

}  // namespace
}  // namespace engine
