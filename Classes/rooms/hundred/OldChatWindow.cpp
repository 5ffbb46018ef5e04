/*
 * A chat window that two rooms share, set up by an OldChatRules holding the room's table, its
 * message builder and its layout. The history is drawn from the table's kept messages and rebuilt
 * when a check once a second finds that the message count has moved. A typed line passes
 * allKillLine before it is sent through RoomPump, a ready phrase is sent as it stands, and sending
 * closes the window. The window shares chatWindowOpen, bulletChatOn and chatInputText with the
 * rest of the program through the model.
 */
#include "rooms/hundred/OldChatWindow.h"

#include <algorithm>

#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/MyListView.h"
#include "RQ_MyGUI/MyToast.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Motion.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "rooms/common/RoomPump.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_AllKillRoomInfo.h"
#include "rooms/hundred/RQ_LhdRoomInfo.h"
#include "services/loudspeaker/RQ_WorldTalk.h"

namespace hundred {
namespace {

using engine::Widget;

// One handler, touchEvent, serves the root, the send button and both switch pictures, and tells
// them apart by these tags, so they must stay distinct.
constexpr int kRootTag = 100;
constexpr int kSendTag = 2;
constexpr int kBulletOnTag = 3;   // shown while the switch is off: turns it on
constexpr int kBulletOffTag = 4;  // shown while the switch is on: turns it off
constexpr float kToastSeconds = 2;
constexpr float kRefresh = 1.0f;
// Both the slide of the panel and the wait before the window is removed, so that the removal comes
// when the slide is over.
constexpr float kGoBack = 0.3f;
constexpr int kWordLevel = 150;
constexpr const char* kFont = "Thonburi";
constexpr float kFontSize = 28;
constexpr float kTextWidth = 450;
constexpr float kBlockGap = 5;
// Moves the message text left, over the end of the name's label, which closes with a full-width
// colon.
constexpr float kOverlap = 9;
constexpr float kVipScale = 0.7f;
constexpr float kVipTouchShare = 0.8f;  // of the badge picture's own width, added to the name's touch box
constexpr engine::Color3B kPhraseColour{166, 168, 237};
constexpr engine::Color4B kManColour{93, 193, 255, 255};
constexpr engine::Color4B kWomanColour{219, 175, 234, 255};
constexpr const char* kTab = "game_allkill/game_allkill_talk/gongyong_qiehuanlan4.png";
constexpr const char* kTabOn = "game_allkill/game_allkill_talk/gongyong_qiehuanlan4_on.png";
constexpr const char* kHint = "请输入聊天内容";

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

// Leaves room for the badge, which is drawn at 22: level 0 has none and the name itself starts at
// 22, levels 1 to 9 start it at 102, and level 10 and up at 112 for the wider number.
float nameX(int vip) { return vip <= 0 ? 22 : vip < 10 ? 102 : 112; }

/// A transparent button over a part of a history block, reporting its text.
MyButton* wordButton(engine::Size size, const std::string& text, OldChatWindow* owner,
                     void (OldChatWindow::*method)(std::string)) {
  MyButton* button = MyButton::create(size);
  if (!button) return nullptr;
  button->setTagName(text);
  button->setTouchLevel(kWordLevel);
  button->setClickTernent(false);
  button->setSelector(owner, method);
  return button;
}

}  // namespace

// Looks the window up on the scene by its tag and does nothing if none is open. Actions are
// stopped first, so that a removal still waiting from goBack does not run on a window already
// closed.
void OldChatWindow::stop() {
  auto* window = kit::findOnScene<OldChatWindow>(kTag);
  if (!window) return;
  window->stopAllActions();
  window->removeSelf();
}

// The rules are stored first because the layout and level are read from them. If the layout fails
// to load, the method returns before chatWindowOpen is set, so the flag does not stay up for a
// window that never opened.
bool OldChatWindow::initWindow(OldChatRules rules) {
  rules_ = std::move(rules);
  if (!initModal(rules_.layout, rules_.level)) return false;
  RQ_ZJHModel* m = model();
  m->chatWindowOpen = true;
  // Taken before the first drawing, so that the first timed check does not redraw messages already
  // shown.
  drawnCount_ = rules_.table()->messageCount;
  setKeypadEnabled(true);
  if (Widget* root = this->root()) {
    root->setTag(kRootTag);
    root->setTouchEnabled(true);
    // Silent here and below, since the handlers play the click sound themselves.
    kit::onTap(root, this, &OldChatWindow::touchEvent, kit::Click::Silent);
  }
  Widget* panel = widget("Image_2");
  // The panel has no handler; it takes touches so that a tap on it does not count as a tap on the
  // root, which closes the window.
  if (panel) panel->setTouchEnabled(true);
  if (Widget* send = widget(panel, "Button_11")) {
    send->setTag(kSendTag);
    kit::onTap(send, this, &OldChatWindow::touchEvent, kit::Click::Silent);
  }
  if (Widget* off = widget(panel, "Image_15")) {
    off->setTag(kBulletOffTag);
    kit::onTap(off, this, &OldChatWindow::touchEvent, kit::Click::Silent);
  }
  if (Widget* on = widget(panel, "Image_15_0")) {
    on->setTag(kBulletOnTag);
    kit::onTap(on, this, &OldChatWindow::touchEvent, kit::Click::Silent);
  }
  showBulletSwitch();
  if (auto* field = widget<engine::TextField>(panel, "TextField_10")) {
    field->setPlaceHolder(kHint);
    field->setMaxLength(kMostCharacters);
  }
  if (Widget* scroll = widget(panel, "scroll")) {
    // The layout numbers its phrases from 1, as "item1", "item2" and so on; a number the layout
    // lacks is skipped.
    for (int i = 1; i <= rules_.phrases; ++i) {
      Widget* item = kit::widget(scroll, "item" + std::to_string(i));
      if (!item) continue;
      item->setTouchEnabled(true);
      kit::onTap(item, this, &OldChatWindow::touchChatMsgEvent, kit::Click::Silent);
      if (Widget* tip = kit::widget(item, "tip")) tip->setColor(kPhraseColour);
    }
  }
  showListView();
  schedule(&OldChatWindow::updateInfo, kRefresh);
  return true;
}

// The common end of stop, goBack and sendAndClose, which keeps chatWindowOpen in step with the
// window.
void OldChatWindow::removeSelf() {
  model()->chatWindowOpen = false;
  close();
}

// Slides the panel down and then removes the window. A second call during the slide is ignored.
// The removal runs as an action of the window and not of the panel, so the window closes even if
// the layout has no panel.
void OldChatWindow::goBack() {
  if (closing_) return;
  closing_ = true;
  if (Widget* panel = widget("Image_2"))
    panel->runAction(engine::MoveTo::create(kGoBack, {panel->getPositionX(), -720}));
  runAction(engine::Sequence::create(engine::DelayTime::create(kGoBack),
                                     engine::CallFunc::create(std::function<void()>([this] { removeSelf(); }))));
}

// Tab 0 lights the first picture and hides the list; any other value lights the second and shows
// it.
void OldChatWindow::showTab(int tab) {
  kit::setPicture(widget("Image_3"), tab != 0 ? kTab : kTabOn);
  kit::setPicture(widget("Image_3_0"), tab != 0 ? kTabOn : kTab);
  if (Widget* list = widget("ListView_21")) list->setVisible(tab != 0);
}

// Compares the running count and not the size of the list: the table keeps ten messages, so once
// it is full its size no longer changes when one arrives. A count that went from 14 to 17 within a
// second costs a single redraw.
void OldChatWindow::updateInfo(float) {
  const int count = rules_.table()->messageCount;
  if (count == drawnCount_) return;
  drawnCount_ = count;
  showListView();
}

// Lays the blocks downward from y 0 and lifts them all at the end, since the height is known only
// then. With blocks 34 and 68 high, top goes from 0 to -39 and then -112; the container is set at
// y 112, so the first block starts at 112 and the second at 73.
void OldChatWindow::showListView() {
  // A list of the height the blocks need, in place of the last one.
  if (history_) history_->removeFromParent();
  history_ = MyListView::create();
  history_->setTag(kListTag);
  history_->setAnchorPoint({0.5f, 0});
  history_->setPosition(43, 13);
  if (Widget* panel = widget("Image_2")) {
    panel->addNode(history_, 1);
  } else {
    addChild(history_, 1);
  }
  engine::Node* blocks = engine::Node::create();
  blocks->setAnchorPoint({0.5f, 1});
  float top = 0;
  const auto& messages = rules_.table()->messages;
  // The table keeps the oldest first, so walking backwards puts the newest message at the top.
  for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
    // An entry with neither name nor text takes no space; one with either of them is still drawn.
    if (message->name.empty() && message->text.empty()) continue;
    const float x = nameX(message->vlevel);
    engine::Label* name = engine::Label::createWithSystemFont(message->name + "：", kFont, kFontSize);
    name->setTextColor(message->sex == 1 ? kManColour : kWomanColour);
    name->setAnchorPoint({0, 1});
    name->setPosition(x, top);
    blocks->addChild(name);
    float vipWidth = 0;
    if (message->vlevel > 0) {
      // Level 5 reads "05.png" and level 12 "012.png". If the picture cannot be loaded, the name
      // keeps its indent and the touch box gets no extra width.
      if (engine::Sprite* vip = engine::Sprite::create("NewVip/level/0" + std::to_string(message->vlevel) + ".png")) {
        vip->setScale(kVipScale);
        vip->setAnchorPoint({0, 1});
        vip->setPosition(22, top);
        blocks->addChild(vip);
        vipWidth = vip->getContentSize().width * kVipTouchShare;
      }
    }
    const engine::Size nameSize = name->getContentSize();
    if (MyButton* over = wordButton({nameSize.width + vipWidth, nameSize.height}, message->name, this,
                                    &OldChatWindow::clickNameCallback)) {
      over->setPosition(x + nameSize.width / 2, top - nameSize.height / 2);
      blocks->addChild(over);
    }
    engine::Label* text = engine::Label::createWithSystemFont(message->text, kFont, kFontSize);
    // A fixed width with height 0 wraps the text and lets the label grow, so its size must be read
    // after this.
    text->setDimensions(kTextWidth, 0);
    text->setTextColor({255, 255, 255, 255});
    text->setAnchorPoint({0, 1});
    const float textX = x + nameSize.width - kOverlap;
    text->setPosition(textX, top);
    blocks->addChild(text);
    const engine::Size textSize = text->getContentSize();
    if (MyButton* over = wordButton(textSize, message->text, this, &OldChatWindow::clickContentCallback)) {
      over->setPosition(textX + textSize.width / 2, top - textSize.height / 2);
      blocks->addChild(over);
    }
    // The taller of the two decides: a name 34 high beside a text 102 high moves the next block
    // down by 107.
    top -= std::max(nameSize.height, textSize.height) + kBlockGap;
  }
  const float height = -top;
  // With no messages the height is 0, and the list still gets a content height of 1.
  history_->initView(790, 350, 790, static_cast<int>(std::max(height, 1.0f)), 1, 1, MyListView::kVertical, 30,
                     "Common/blank.png");
  blocks->setPosition(-20, height);
  // Valid only after initView, which sets up the list's item.
  history_->getItem(0)->addChild(blocks);
}

std::string OldChatWindow::typed() const {
  auto* field = widget<engine::TextField>("TextField_10");
  return field ? field->getString() : std::string();
}

void OldChatWindow::setTyped(const std::string& text) {
  if (auto* field = widget<engine::TextField>("TextField_10")) field->setString(text);
}

// Typing "hi" and tapping the name Li gives "hi@Li "; a second tap changes nothing. The test is
// for the name anywhere in the line, even inside a longer word, and an empty name counts as found,
// so it adds nothing.
void OldChatWindow::clickNameCallback(std::string name) {
  const std::string current = typed();
  if (current.find(name) == std::string::npos) setTyped(current + "@" + name + " ");
}

// Unlike a name, the text is appended with no mark or space around it.
void OldChatWindow::clickContentCallback(std::string text) {
  const std::string current = typed();
  if (current.find(text) == std::string::npos) setTyped(current + text);
}

void OldChatWindow::touchInputCallback() {
  RQ_WorldTalk::askPlatformText({this, &OldChatWindow::keyboardInputCallback}, kMostCharacters, kHint, typed());
}

// The platform's answer is read from the model, not from the argument, and replaces the whole
// line.
void OldChatWindow::keyboardInputCallback(int) { setTyped(model()->chatInputText); }

// Sets both pictures from the model, so that just one of them can be seen and tapped. Any value
// other than 1 counts as off.
void OldChatWindow::showBulletSwitch() {
  const bool on = model()->bulletChatOn == 1;
  if (Widget* off = widget("Image_15")) {
    off->setVisible(on);
    off->setTouchEnabled(on);
  }
  if (Widget* turnOn = widget("Image_15_0")) {
    turnOn->setVisible(!on);
    turnOn->setTouchEnabled(!on);
  }
}

// An empty text sends nothing but still clears the field and closes the window. The field lets go
// of the keyboard before removeSelf, which must stay last because it closes the window that the
// earlier steps work on.
void OldChatWindow::sendAndClose(const std::string& text) {
  if (!text.empty()) rooms::RoomPump::send(rules_.chatMessage(text));
  setTyped("");
  if (auto* field = widget<engine::TextField>("TextField_10")) field->detachWithIME();
  removeSelf();
}

void OldChatWindow::touchEvent(Widget* sender) {
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  switch (sender->getTag()) {
    case kRootTag:
      if (auto* field = widget<engine::TextField>("TextField_10")) field->detachWithIME();
      stop();
      break;
    case kBulletOnTag:
      model()->bulletChatOn = 1;
      showBulletSwitch();
      break;
    case kBulletOffTag:
      model()->bulletChatOn = 0;
      showBulletSwitch();
      break;
    case kSendTag: {
      // A refusal shows its reason and leaves the window and the typed line as they are. Otherwise
      // the window closes, and only a Send verdict puts out a message: the verdict's own text, not
      // the line as typed.
      const rooms::LineVerdict verdict = allKillLine(typed(), rules_.commands);
      if (verdict.kind == rooms::LineVerdict::Refuse) {
        MyToast::show(verdict.text, kToastSeconds);
      } else {
        sendAndClose(verdict.kind == rooms::LineVerdict::Send ? verdict.text : std::string());
      }
      break;
    }
    default: break;
  }
}

// A phrase does not pass allKillLine. One without a label or with an empty one leaves the window
// open.
void OldChatWindow::touchChatMsgEvent(Widget* item) {
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  auto* tip = kit::widget<engine::Text>(item, "tip");
  if (!tip || tip->getString().empty()) return;
  sendAndClose(tip->getString());
}

}  // namespace hundred

namespace {

Json::Value chatMessage(int cmd, int gameType, const std::string& text) {
  Json::Value m(Json::objectValue);
  m["cmd"] = cmd;
  m["uid"] = RQ_ZJHModel::getInstance()->uid;
  m["chatstr"] = text;
  m["gtype"] = gameType;
  return m;
}

}  // namespace

// The table is fetched by a call at each use and not kept as a pointer. The rules not named here
// keep the defaults of OldChatRules.
bool RQ_AllkillTalk::init() {
  return initWindow({.table = [] { return static_cast<hundred::HundredTable*>(RQ_AllKillRoomInfo::getInstance()); },
                     .chatMessage = [](const std::string& text) { return chatMessage(10026, 2, text); },
                     .level = 1200});
}

// The same window over the other room's table, with that room's command and game type in its
// messages.
bool RQ_LhdTalk::init() {
  return initWindow({.table = [] { return static_cast<hundred::HundredTable*>(RQ_LhdRoomInfo::getInstance()); },
                     .chatMessage = [](const std::string& text) { return chatMessage(3021, 3, text); },
                     .level = 1201});
}
