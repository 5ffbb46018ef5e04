/*
 * Shows a form whose text can be typed in the platform's own input: a tap on the background opens
 * that input with the present text, and dataNiChengCallback() fetches the result from the model.
 * The send button checks the length, starts the busy indicator and schedules listenSend() to end
 * it. text_ may be null if the layout lacks the field, so it is tested before each use.
 */
#include "hall/settings/SetQALayer.h"

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/Level.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/ui/TextField.h"
#include "hall/settings/HallWindowLevel.h"
#include "hall/settings/SettingRules.h"

namespace {

constexpr int kTextInputKind = 0;
constexpr int kLongestInput = 50;
constexpr engine::Vec2 kSendingAt{483, 360};
constexpr int kToastSeconds = 2;

}  // namespace

SetQALayer* SetQALayer::create() { return engine::createWith<SetQALayer>(); }

bool SetQALayer::init() {
  if (!Layer::init()) return false;
  root_ = kit::hostLayout(this, kLayout, kHallWindowLevel);
  if (!root_) return false;
  root_->setTouchEnabled(true);
  kit::onTap(root_, "assure", this, &SetQALayer::touchAssureEvent);
  engine::Widget* background = kit::onTap(root_, "qa_bg", this, &SetQALayer::touchQABgEvent, kit::Click::Silent);
  text_ = kit::widget<engine::TextField>(background, "qa_text");
  if (text_) text_->setPlaceHolder("请输入您宝贵的反馈意见");
  kit::setText(root_, "tip_label", "游戏反馈QQ：" + RQ_ZJHModel::getInstance()->serviceTel);
  return true;
}

void SetQALayer::onEnter() {
  // The level is read on each entry, not at creation. At level 50 this registers at -50, one step
  // from the widgets at -51.
  registerTouches(-Level::getInstance()->getLevel(), true);
  Layer::onEnter();
}

bool SetQALayer::ccTouchBegan(engine::Touch*) {
  if (text_) text_->detachWithIME();
  return true;
}

void SetQALayer::touchQABgEvent() {
  RQ_ZJHModel::getInstance()->setChatSelector(this, &SetQALayer::dataNiChengCallback);
  AppInfo::showTextFieldAndCnt(kTextInputKind, kLongestInput, "最长可输入50个字符", text_ ? text_->getString() : "");
}

void SetQALayer::dataNiChengCallback(int) {
  // The argument is ignored, as the text lies in the model. A copy is trimmed, and an empty result
  // leaves the field as it was, so the text cannot be cleared this way.
  std::string typed = RQ_ZJHModel::getInstance()->chatInputText;
  Utils::del_sp(typed);
  if (!typed.empty() && text_) text_->setString(typed);
}

void SetQALayer::touchAssureEvent() {
  // size() counts bytes, not characters: ten Chinese characters in UTF-8 count as 30. A missing
  // field counts as 0, and a null refusal means accepted.
  if (const char* refusal = settings::feedbackRefusal(text_ ? text_->getString().size() : 0)) {
    MyToast::show(refusal, kToastSeconds);
    return;
  }
  Loading::startLoading(this, kSendingAt, true);
  schedule(&SetQALayer::listenSend);
}

void SetQALayer::listenSend(float) {
  // Unscheduling first makes this a one-shot; otherwise it would run again on later ticks.
  unschedule(&SetQALayer::listenSend);
  Loading::stopLoading(this);
}
