/*
 * Keeps one label and changes its text on a timer. `order_` holds every index of `CommonTipsText`
 * once, and `position_` is the place reached in it. `startTip` begins a round, `step` advances it,
 * and `reshuffle` builds the next order and shows its first tip.
 */
#include "RQ_MyGUI/RQ_TipsLayer.h"

#include <cstdlib>
#include <numeric>
#include <utility>

#include "engine/scene/Label.h"

const char* const CommonTipsText[] = {"正在加载房间信息,马上就开始..."};

namespace {
constexpr float kFontSize = 28;
constexpr engine::Color4B kInk{226, 215, 255, 255};
constexpr float kLineY = 40;
}  // namespace

RQ_TipsLayer* RQ_TipsLayer::create() { return engine::createWith<RQ_TipsLayer>(); }

bool RQ_TipsLayer::init() {
  if (!Layer::init()) return false;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint({0, 0});
  count_ = static_cast<int>(std::size(CommonTipsText));
  label_ = engine::Label::createWithSystemFont("", "Thonburi", kFontSize);
  label_->setTextColor(kInk);
  label_->setAnchorPoint({0.5f, 0.5f});
  label_->setPosition(getContentSize().width / 2, kLineY);
  addChild(label_, 0);
  // Comes last because it needs both `label_` and `count_`.
  startTip();
  return true;
}

void RQ_TipsLayer::setTipPosition(engine::Vec2 position) { label_->setPosition(position); }

void RQ_TipsLayer::setTipColor(engine::Color3B colour) { label_->setTextColor({colour.r, colour.g, colour.b, 255}); }

// Starts a new round rather than resuming the one that `stopTip` broke off.
void RQ_TipsLayer::startTip() {
  schedule(&RQ_TipsLayer::step, static_cast<float>(interval_));
  reshuffle();
  label_->setVisible(true);
}

void RQ_TipsLayer::stopTip() {
  unschedule(&RQ_TipsLayer::step);
  label_->setVisible(false);
}

void RQ_TipsLayer::reshuffle() {
  position_ = 0;
  order_.resize(static_cast<std::size_t>(count_));
  std::iota(order_.begin(), order_.end(), 0);
  // Stopping one short of the end keeps `span` at 1 or more, so the remainder never divides by
  // zero; with a single tip the loop does not run.
  for (int i = 0; i + 1 < count_; ++i) {
    int span = count_ - i - 1;
    std::swap(order_[i], order_[i + static_cast<int>(lrand48() % span)]);
  }
  showTip(order_[0]);
}

void RQ_TipsLayer::step(float) {
  // Counts up first because `reshuffle` has already shown place 0: with three tips, two calls show
  // places 1 and 2 and the third starts a new round.
  if (++position_ < count_) {
    showTip(order_[position_]);
  } else {
    reshuffle();
  }
}

void RQ_TipsLayer::showTip(int index) { label_->setString(CommonTipsText[index]); }
