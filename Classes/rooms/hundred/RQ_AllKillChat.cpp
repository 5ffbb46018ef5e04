/*
 * Turns queued chat messages into labels that cross the upper table. startTalk appends a copy of
 * each message, and updateInfo111 takes at most one off the front per call, so a burst is spread
 * over several calls. Both check the model's switch first and empty the queue while it is off, so
 * stale lines do not appear when it comes back on. exeTalk builds the label, and endMove removes
 * it at the end of its own action, so a line in flight needs nothing more from the queue.
 */
#include "rooms/hundred/RQ_AllKillChat.h"

#include <cstdlib>

#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Motion.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"

namespace {

constexpr int kBandHeight = 212;
constexpr int kBandMargin = 20;
constexpr int kBarLow = 577;
constexpr int kBarHigh = 600;
constexpr int kBarShift = 30;
constexpr float kStartBeyond = 200;
constexpr float kEndAt = -250;
constexpr float kCrossing = 12;
constexpr float kTextGap = 5;
constexpr float kTextY = 17;
constexpr int kFontSize = 30;
constexpr const char* kFont = "Arial";

bool bulletsOn() { return RQ_ZJHModel::getInstance()->bulletChatOn == 1; }

}  // namespace

RQ_AllKillChat* RQ_AllKillChat::create(engine::Widget* layout, ChatStripRules rules) {
  return engine::createWith<RQ_AllKillChat>(layout, rules);
}

bool RQ_AllKillChat::init(engine::Widget* layout, ChatStripRules rules) {
  if (!layout) return false;
  layout_ = layout;
  rules_ = rules;
  layout_->setTouchEnabled(false);
  if (rules_.showsAtStart) layout_->setVisible(true);
  queue_.clear();
  return true;
}

// The band is always 173 heights wide, so the modulus cannot be zero. With a window height of 720
// it runs from 528 to 700: random 60 gives 588, which lies within the bar's 577 to 600 and is
// moved up to 618.
int RQ_AllKillChat::lineHeight(unsigned random, bool skipsBar) {
  const int height = static_cast<int>(engine::Director::getInstance()->getWinSize().height);
  const int lo = height - kBandHeight + kBandMargin;
  const int hi = height - kBandMargin;
  int y = lo + static_cast<int>(random % static_cast<unsigned>(hi - lo + 1));
  if (skipsBar && y >= kBarLow && y <= kBarHigh) y += kBarShift;
  return y;
}

void RQ_AllKillChat::startTalk(const MSGDATA& message) {
  if (rules_.logsLines) engine::logf("startTalk 1----  %d", RQ_ZJHModel::getInstance()->bulletChatOn);
  if (!bulletsOn()) {
    queue_.clear();
    return;
  }
  // Shown again with each accepted line, because updateInfo111 may have hidden the strip while the
  // switch was off.
  layout_->setVisible(true);
  queue_.push_back(message);
  if (rules_.logsLines) engine::logf("startTalk 2----  %s  %d", message.text.c_str(), static_cast<int>(queue_.size()));
}

void RQ_AllKillChat::updateInfo111(float) {
  if (!bulletsOn()) {
    queue_.clear();
    if (rules_.hidesWhenOff) layout_->setVisible(false);
    return;
  }
  if (!queue_.empty()) exeTalk();
}

void RQ_AllKillChat::exeTalk() {
  // A copy, since pop_front destroys the element that front() refers to.
  const MSGDATA line = queue_.front();
  queue_.pop_front();
  if (rules_.logsLines) engine::logf("exeTalk 1----  %s___%s", line.text.c_str(), line.name.c_str());
  const float width = engine::Director::getInstance()->getWinSize().width;
  const float y = static_cast<float>(lineHeight(static_cast<unsigned>(lrand48()), rules_.skipsBar));
  engine::Label* name = engine::Label::createWithSystemFont(line.name + ":", kFont, kFontSize);
  engine::Label* text = engine::Label::createWithSystemFont(line.text, kFont, kFontSize);
  if (!name || !text) return;
  name->setAnchorPoint({0, 0.5f});
  name->setPosition(width + kStartBeyond, y);
  // The text is a child of the name, so its position counts from the name's corner and it starts
  // just after the name's width. One action then moves both, and removing the name takes the text
  // along.
  text->setAnchorPoint({0, 0.5f});
  text->setPosition(name->getContentSize().width + kTextGap, kTextY);
  name->addChild(text);
  name->setTextColor(line.sex == 1 ? engine::Color4B{93, 193, 255, 255} : engine::Color4B{219, 175, 234, 255});
  const engine::Color4B ink = line.seatid == rules_.redSeat     ? engine::Color4B{255, 0, 0, 255}
                              : line.seatid == rules_.whiteSeat ? engine::Color4B{255, 255, 255, 255}
                                                                : engine::Color4B{0, 255, 0, 255};
  text->setTextColor(ink);
  layout_->addNode(name);
  // The path has the same length for every line, whatever its text, so all lines cross at the same
  // speed. endMove receives the node itself and needs no strip object.
  name->runAction(engine::Sequence::create(engine::MoveTo::create(kCrossing, {kEndAt, y}),
                                           engine::CallFunc::create(std::function<void(engine::Node*)>(endMove))));
}

void RQ_AllKillChat::touchBtnEvent(engine::Widget* sender, engine::Widget::TouchEventType type) {
  if (type == engine::Widget::TouchEventType::Ended && sender) exitCallback(sender->getTag());
}
