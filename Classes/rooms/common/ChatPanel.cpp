/*
 * Runs the chat panel from opening to slide-out. init reads the layout, binds the taps and opens
 * the remembered tab; changeTab switches what is visible and initTabContent fills it. Phrases are
 * built and faces bound at most once per panel, while the record list is rebuilt each time its tab
 * is filled. The room's rules turn a tap or a typed line into a message, which goes out through
 * RoomPump before goLeft slides the panel away.
 */
#include "rooms/common/ChatPanel.h"

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyListView.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/Level.h"
#include "core/bridge/AppInfo.h"
#include "core/util/Utils.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Motion.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "rooms/common/RoomPump.h"
#include "services/loudspeaker/RQ_WorldTalk.h"

namespace rooms {

namespace {

constexpr int kMostCharacters = 15;
constexpr const char* kTooLong = "发送内容不能超过15个字符";
constexpr int kToastSeconds = 2;
constexpr float kSlideTime = 0.2f;
constexpr float kSlideWait = 0.12f;
constexpr int kShownZ = 3;
constexpr int kRecordZ = 50;
constexpr const char* kRecordFont = "Thonburi";
constexpr float kRecordFontSize = 24;
constexpr float kRecordGap = 5;
constexpr int kRecordWidth = 450;
constexpr int kRecordHeight = 435;
constexpr int kRecordEdge = 30;
constexpr const char* kRecordEdgePicture = "Common/blank.png";
constexpr float kRecordShift = -20;
constexpr const char* kTabs[] = {"chat_tab", "biaoqing_tab", "record_tab"};
constexpr int kFaceCount = 10;
constexpr int kPlatformInputLimit = 50;
constexpr engine::Rect kPanelBox{0, 0, 845, 662};

// Visibility, touch and depth change together, so a hidden layer neither takes taps nor lies above
// the shown one.
void showLayer(engine::Widget* layer, bool shown, int z) {
  if (!layer) return;
  layer->setVisible(shown);
  layer->setTouchEnabled(shown);
  layer->setLocalZOrder(z);
}

}  // namespace

LineVerdict shortLine(const std::string& typed) {
  // The length comes from AppInfo's own count, not from the byte size of the string, which for
  // Chinese text in UTF-8 is about three times the number of characters.
  const int length = AppInfo::getStringValueLength(typed);
  if (length > kMostCharacters) return {LineVerdict::Refuse, kTooLong};
  // An empty line is no error: the panel just closes without sending. With 16 characters the line
  // is refused and the panel stays open; with 15 it is sent.
  if (length == 0) return {LineVerdict::Close, {}};
  std::string line = typed;
  // isShield works on the string in place, hence the copy: the typed text is const and stays as it
  // was.
  Utils::isShield(line);
  return {LineVerdict::Send, line};
}

ChatPanel* ChatPanel::create(ChatRules rules) { return engine::createWith<ChatPanel>(std::move(rules)); }

bool ChatPanel::init(ChatRules rules) {
  rules_ = std::move(rules);
  Level::getInstance()->setLevel(0);
  auto* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist", "zjh_comm/niuniu_common.png");
  frames->addSpriteFramesWithFile("zjh_talk/comm_face.plist", "zjh_talk/comm_face.png");
  if (!initOverLevel(kLayout, kWidgetLevel)) {
    engine::logf("chat panel: %s cannot be read", kLayout);
    // An empty panel still leaves by the back key.
    setKeypadEnabled(true);
    return true;
  }
  kit::onTap(root(), this, &ChatPanel::touchCloseBgEvent);
  panel_ = widget("bgView");
  if (panel_) {
    panel_->setTouchEnabled(true);
    // The resting place is noted before any slide, because goLeft works out its target from it.
    rest_ = panel_->getPosition();
  }
  onTap(kTabs[kPhrases], &ChatPanel::touchChatTabEvent);
  onTap(kTabs[kFaces], &ChatPanel::touchFaceTabEvent);
  onTap(kTabs[kRecord], &ChatPanel::touchRecordTabEvent);
  onTap("send_btn", &ChatPanel::touchSendChatEvent);
  if (engine::Widget* layer = widget("record_layout")) layer->setVisible(false);
  if (engine::Widget* danmu = widget("danmu")) danmu->setVisible(false);
  if (engine::Widget* field = widget("chat_bg")) field->setTouchEnabled(false);
  field_ = widget<engine::TextField>("chat_text");
  if (field_) {
    field_->setTouchEnabled(true);
    field_->setNumeric(false);
    field_->setKeyboardClosesByItself(true);
  }
  // The room's own additions are bound before the first tab is filled, so they see the layout as
  // it was read.
  if (rules_.decorate) rules_.decorate(root());
  const int remembered = rules_.rememberedTab ? *rules_.rememberedTab : kPhrases;
  changeTab(remembered);
  initTabContent(remembered);
  return true;
}

void ChatPanel::onExit() {
  if (field_) field_->detachWithIME();
  kit::ModalLayer::onExit();
}

void ChatPanel::selectTab(int tab) {
  // A tap on the current tab stops here, so it neither rebuilds the record nor scrolls the phrases
  // back.
  if (tab == tab_) return;
  changeTab(tab);
  initTabContent(tab);
  // The timer is not stopped when another tab is chosen. refreshRecord may therefore rebuild the
  // list while it is out of sight, and fillRecord has to set its visibility from tab_.
  if (tab == kRecord && rules_.recordCount) schedule(&ChatPanel::refreshRecord, 1.0f);
}

void ChatPanel::changeTab(int tab) {
  // A number other than the phrase or face tab counts as the record tab, so a remembered value out
  // of range still gives a valid index into kTabs.
  tab_ = tab == kPhrases || tab == kFaces ? tab : kRecord;
  if (rules_.rememberedTab) *rules_.rememberedTab = tab_;
  for (int t = kPhrases; t <= kRecord; ++t) {
    engine::Widget* button = widget(kTabs[t]);
    if (!button) continue;
    // The button of an unchosen tab is made fully transparent rather than hidden, as it must still
    // take the tap that chooses it.
    button->setOpacity(t == tab_ ? 255 : 0);
    if (auto* label = widget<engine::Text>(button, "label"))
      label->setTextColor(t == tab_ ? rules_.chosenTabInk : rules_.otherTabInk);
  }
  showLayer(widget("chat_layout"), tab_ == kPhrases, tab_ == kPhrases ? kShownZ : 0);
  showLayer(widget("face_layout"), tab_ == kFaces, tab_ == kFaces ? kShownZ : 0);
  // The record list is a child of the panel itself and not of a layout layer, so it is switched
  // apart from the two layers above. It is null until the record tab is first filled.
  if (record_) {
    record_->setVisible(tab_ == kRecord);
    record_->setLocalZOrder(tab_ == kRecord ? kRecordZ : 0);
  }
}

void ChatPanel::initTabContent(int tab) {
  if (tab == kFaces) {
    if (facesBound_) return;
    facesBound_ = true;
    engine::Widget* faces = widget("face_layout");
    for (int i = 0; i < kFaceCount; ++i) {
      // The tag carries the face number from 0 to 9, which touchFaceItemEvent hands to the room's
      // faceMessage.
      if (engine::Widget* face = onTap(faces, "face" + std::to_string(i), &ChatPanel::touchFaceItemEvent))
        face->setTag(i);
    }
  } else if (tab == kRecord) {
    fillRecord();
  } else {
    fillPhrases();
  }
}

void ChatPanel::fillPhrases() {
  auto* list = widget<engine::ListView>(widget("chat_layout"), "listview");
  engine::Widget* pattern = widget("moban");
  if (!list || !pattern || !rules_.phrases) return;
  // Built the first time the tab shows; later visits only scroll back to the top.
  if (phrasesBuilt_) return list->jumpToTop();
  phrasesBuilt_ = true;
  list->setClippingEnabled(true);
  for (const Phrase& phrase : rules_.phrases()) {
    engine::Widget* item = pattern->clone();
    if (auto* label = widget<engine::Text>(item, "label")) {
      label->setString(phrase.text);
      if (rules_.phraseFontSize > 0) label->setFontSize(rules_.phraseFontSize);
    }
    // The tag is the phrase's own index in the room's list, not its row here; touchChatItemEvent
    // puts the Phrase together again from this tag and the label's text.
    item->setTag(phrase.index);
    item->setVisible(true);
    kit::onTap(item, this, &ChatPanel::touchChatItemEvent);
    list->pushBackCustomItem(item);
  }
  list->jumpToTop();
}

void ChatPanel::fillRecord() {
  // The old list goes first, so that a refresh never leaves two lists on top of each other.
  if (record_) record_->removeFromParent();
  // The count is taken before the lines are read; refreshRecord compares against it to tell
  // whether anything was added since.
  if (rules_.recordCount) recordSeen_ = rules_.recordCount();
  record_ = MyListView::create();
  record_->setAnchorPoint({0.5f, 0});
  record_->setPosition(rules_.recordAt);
  record_->setTouchLevel(kRecordLevel);
  addChild(record_, kRecordZ);
  std::vector<engine::Label*> labels;
  float height = 0;
  for (const std::string& line : rules_.record ? rules_.record() : std::vector<std::string>{}) {
    engine::Label* label = engine::Label::createWithSystemFont(line, kRecordFont, kRecordFontSize);
    // A fixed width with height 0 lets the label wrap and grow, so its content size is only right
    // to add up after this call.
    label->setDimensions(rules_.recordLineWidth, 0);
    label->setTextColor({255, 255, 255, 255});
    label->setAnchorPoint({0, 1});
    labels.push_back(label);
    // The total must be known before initView, which takes it as the height of the scrolled
    // content.
    height += label->getContentSize().height + kRecordGap;
  }
  engine::Node* holder = engine::Node::create();
  float top = 0;
  for (engine::Label* label : labels) {
    // Lines are laid downwards from 0 with their top edge as anchor. Heights of 30 and 60 put the
    // labels at -5 and -40 and end at -100, and the total above is 30 + 5 + 60 + 5 = 100.
    top -= kRecordGap;
    label->setPosition(rules_.recordLineX, top);
    holder->addChild(label);
    top -= label->getContentSize().height;
  }
  record_->initView(kRecordWidth, kRecordHeight, kRecordWidth, static_cast<int>(height), 1, 1, MyListView::kVertical,
                    kRecordEdge, kRecordEdgePicture);
  // Raising the holder by the total height brings the negative line positions into the item: in
  // that example the first line's top is at 95 and the last line ends at 0.
  holder->setPosition(kRecordShift, height);
  record_->getItem(0)->addChild(holder);
  record_->setVisible(tab_ == kRecord);
  record_->setLocalZOrder(tab_ == kRecord ? kRecordZ : 0);
}

void ChatPanel::refreshRecord(float) {
  if (rules_.recordCount && rules_.recordCount() != recordSeen_) fillRecord();
}

void ChatPanel::touchChatItemEvent(engine::Widget* item) {
  auto* label = widget<engine::Text>(item, "label");
  // An item without text sends nothing, yet the panel still closes.
  if (label && !label->getString().empty() && rules_.phraseMessage) {
    send(rules_.phraseMessage({item->getTag(), label->getString()}));
  }
  goLeft();
}

void ChatPanel::touchFaceItemEvent(engine::Widget* item) {
  if (rules_.faceMessage) send(rules_.faceMessage(item->getTag()));
  goLeft();
}

void ChatPanel::touchSendChatEvent() {
  if (!field_) return;
  const LineVerdict verdict = rules_.checkLine(field_->getString());
  // The field is cleared before the verdict's kind is looked at, so a rule can empty it on a
  // refusal too. The verdict holds its own copy of the text.
  if (verdict.clearField) {
    field_->setString("");
    field_->detachWithIME();
  }
  if (verdict.kind == LineVerdict::Refuse) {
    // A refusal without text is silent, and the panel stays open either way.
    if (!verdict.text.empty()) MyToast::show(verdict.text, kToastSeconds);
    return;
  }
  if (verdict.kind == LineVerdict::Send && rules_.lineMessage) send(rules_.lineMessage(verdict.text));
  goLeft();
}

void ChatPanel::send(const Json::Value& message) {
  // A room's rule can return a value that is not a JSON object to send nothing.
  if (message.isObject()) RoomPump::send(message);
}

void ChatPanel::touchInputBgEvent() {
  RQ_WorldTalk::askPlatformText({this, &ChatPanel::keyboardInputSignCallback}, kPlatformInputLimit, "请输入聊天内容",
                                field_ ? field_->getString() : std::string());
}

void ChatPanel::keyboardInputSignCallback(int) {
  const std::string text = RQ_WorldTalk::platformText();
  if (!text.empty() && field_) field_->setString(text);
}

std::string ChatPanel::getSpaceStr(int count) { return RQ_WorldTalk::getSpaceStr(count); }

std::string ChatPanel::myWrap(const std::string& text, int width) { return RQ_WorldTalk::myWrap(text, width); }

bool ChatPanel::isTouchInside(engine::Touch* touch) const {
  return touch && kPanelBox.contains(convertToNodeSpace(touch->getLocation()));
}

bool ChatPanel::isTouchEditInside(engine::Touch* touch) const {
  return touch && field_ && field_->hitTest(touch->getLocation());
}

void ChatPanel::goLeft() {
  // Taps and the back key can come again during the slide; the flag keeps a second slide and a
  // second close from starting.
  if (leaving_) return;
  leaving_ = true;
  Loading::stopLoading1();
  // The list is not part of panel_ and would stay in place while the panel moves.
  if (record_) record_->setVisible(false);
  // Without a layout there is nothing to slide, so the panel is removed at once.
  if (!panel_) return hideCallBack();
  panel_->runAction(engine::Sequence::create(
      engine::MoveTo::create(kSlideTime, {rest_.x - kSlide, rest_.y}), engine::DelayTime::create(kSlideWait),
      engine::CallFunc::create(engine::Callback<void()>(this, [](ChatPanel* self) { self->hideCallBack(); }))));
}

}  // namespace rooms
