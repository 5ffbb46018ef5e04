/*
 * Shows the recent loudspeaker lines in a list and sends a typed line through RQ_ZJHModel. init
 * builds the widgets once, then a one-second clock calls update, which asks loudspeaker::tick
 * whether the counters kept in the model call for another updatelist. Each rebuild reads the whole
 * messageHistory again, so no line is stored here. Text reaches input_ directly or through the
 * platform's input, and touchAssureBtnEvent sends it only after loudspeaker::checkLine has passed
 * it.
 */
#include "services/loudspeaker/RQ_WorldTalk.h"

#include <cstdio>
#include <vector>

#include "RQ_MyGUI/MyListView.h"
#include "RQ_MyGUI/MyToast.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/TextField.h"
#include "services/loudspeaker/LoudspeakerRules.h"

namespace {

constexpr const char* kSheet = "zjh_comm/niuniu_common.plist";
constexpr const char* kFont = "Thonburi";
constexpr const char* kListEdge = "Common/list_tag.png";
constexpr float kFontSize = 29;
constexpr float kWrap = 1000;
constexpr float kTextX = 26;
constexpr float kFirstGap = 5;
constexpr float kLineGap = 13;
constexpr int kListWidth = 1100;
constexpr int kListHeight = 520;
constexpr engine::Vec2 kListAt{0, 110};
constexpr float kClock = 1.0f;
constexpr float kToastSeconds = 2;
constexpr int kInputLimit = 50;
constexpr engine::Rect kWindowBox{{0, 0}, {845, 662}};

}  // namespace

RQ_WorldTalk* RQ_WorldTalk::create() { return engine::createWith<RQ_WorldTalk>(); }

bool RQ_WorldTalk::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  root()->setTouchEnabled(true);
  onTap("cancelBtn", &RQ_WorldTalk::touchCancelBtnEvent);
  onTap("assureBtn", &RQ_WorldTalk::touchAssureBtnEvent);
  input_ = widget<engine::TextField>(widget("input_bg"), "input_text");
  if (input_) {
    input_->setTouchEnabled(true);
    input_->setNumeric(false);
    char hint[96];
    std::snprintf(hint, sizeof hint, "发送一次消耗%d金币,点击输入", RQ_ZJHModel::getInstance()->labaPrice);
    input_->setPlaceHolder(hint);
    input_->setKeyboardHint(hint);
  }
  MyListView* list = MyListView::create();
  list->setAnchorPoint({0.5f, 0});
  list->setPosition(kListAt);
  addChild(list, 1, kListTag);
  // updatelist puts the list back here after each initView, so its first call must come after this
  // line.
  listPosition_ = list->getPosition();
  updatelist();
  refreshedIdle_ = true;
  schedule(&RQ_WorldTalk::update, kClock);
  return true;
}

void RQ_WorldTalk::onExit() {
  if (input_) input_->detachWithIME();
  kit::ModalLayer::onExit();
}

void RQ_WorldTalk::update(float) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  const loudspeaker::Turn turn =
      loudspeaker::tick(model->labaCount, model->worldChatRead, model->worldChatTicks, refreshedIdle_);
  if (turn.kind != loudspeaker::Turn::Wait) updatelist();
}

void RQ_WorldTalk::updatelist() {
  auto* list = getChildByTag<MyListView>(kListTag);
  if (!list) return;
  const auto& history = RQ_ZJHModel::getInstance()->messageHistory;
  std::vector<engine::Label*> labels;
  float total = kFirstGap;
  // The history is walked from its back, where the newest line is, so the newest label comes first
  // and ends up on top.
  for (auto line = history.rbegin(); line != history.rend(); ++line) {
    if (!*line) continue;
    const std::string text = loudspeaker::senderPrefix((*line)->sex, (*line)->name) + (*line)->text;
    engine::Label* label = engine::Label::createWithSystemFont(text, kFont, kFontSize);
    // The width is fixed and the height left at 0, so a long text wraps and the label grows. Its
    // height is known only now, which is why total is summed here and the positions are set in a
    // second pass.
    label->setDimensions(kWrap, 0);
    label->setAnchorPoint({0, 1});
    if (!labels.empty()) total += kLineGap;
    labels.push_back(label);
    total += label->getContentSize().height;
  }
  engine::Node* holder = engine::Node::create();
  // Labels hang from their top edge. With heights 30 and 60, total is 5 + 30 + 13 + 60 = 108: the
  // first label starts at 103, the second at 103 - 30 - 13 = 60, and that one ends at 0, the
  // holder's bottom.
  float top = total - kFirstGap;
  for (engine::Label* label : labels) {
    label->setPosition(kTextX, top);
    holder->addChild(label);
    top -= label->getContentSize().height + kLineGap;
  }
  list->initView(kListWidth, kListHeight, kListWidth, static_cast<int>(total), 1, 1, MyListView::kVertical, 30,
                 kListEdge);
  list->setPosition(listPosition_);
  holder->setPosition(0, 0);
  list->getItem(0)->addChild(holder);
}

void RQ_WorldTalk::touchAssureBtnEvent() {
  if (!input_) return;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  const loudspeaker::LineCheck check = loudspeaker::checkLine(*model, input_->getString());
  // A refused line stays in the field, so the player can correct it.
  if (!check.refusal.empty()) {
    MyToast::show(check.refusal, static_cast<int>(kToastSeconds));
    return;
  }
  // What goes out is the text checkLine gave back, not the raw field. The field is emptied right
  // after the call, without waiting for an answer.
  model->sendLaba(check.text);
  input_->setString("");
}

void RQ_WorldTalk::touchCancelBtnEvent() { close(); }

void RQ_WorldTalk::askPlatformText(engine::Callback<void(int)> typed, int limit, const char* hint,
                                   const std::string& current) {
  // The callback is registered before the input opens, so it is in place when the text arrives.
  RQ_ZJHModel::getInstance()->setChatSelector(std::move(typed));
  AppInfo::showTextFieldAndCnt(0, limit, hint, current);
}

std::string RQ_WorldTalk::platformText() {
  std::string text = RQ_ZJHModel::getInstance()->chatInputText;
  Utils::del_sp(text);
  return text;
}

void RQ_WorldTalk::touchInputBgEvent() {
  askPlatformText({this, &RQ_WorldTalk::keyboardInputSignCallback}, kInputLimit, "请输入喇叭内容",
                  input_ ? input_->getString() : std::string());
}

void RQ_WorldTalk::keyboardInputSignCallback(int) {
  const std::string text = platformText();
  // An empty result leaves the field's present text alone.
  if (!text.empty() && input_) input_->setString(text);
}

bool RQ_WorldTalk::isTouchInside(engine::Touch* touch) const {
  // The box is in this layer's own coordinates, so the touch is converted first.
  return touch && kWindowBox.contains(convertToNodeSpace(touch->getLocation()));
}

bool RQ_WorldTalk::isTouchEditInside(engine::Touch* touch) const {
  return touch && input_ && input_->hitTest(touch->getLocation());
}
