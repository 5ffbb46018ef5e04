/*
 * Runs the loudspeaker bar as two scheduled steps that hand over to each other. `update` ticks the
 * shared rules; when a ring line is due it stops itself, and `initCurOne` builds the line, lets it
 * rise in and schedules `updateMove`, which scrolls it out to the left and starts `update` again.
 * `line_` is the line now in the bar, or null. With self-hiding or the show flag on, the same
 * steps also slide the whole bar away and back. The history panel and the text entry are separate
 * states, switched through `setState`.
 */
#include "services/loudspeaker/RQ_Marquee.h"

#include <algorithm>
#include <string>

#include "RQ_MyGUI/MyButton.h"
#include "RQ_MyGUI/MyListView.h"
#include "RQ_MyGUI/RQ_ClipLayer.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Actions.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "services/loudspeaker/LoudspeakerRules.h"

namespace {

// The mode sets the bar's shape in `init` and is read again for each line in `initCurOne`: modes 1
// and 4 drop the old line at once, while the others let it rise and fade.
enum HostKind : int { kRedBlackHost = 1, kOldRoomHost = 2, kHallHost = 3, kPlainHost = 4 };

constexpr int kWideBar = 638;
constexpr int kNarrowBar = 560;
constexpr int kBarHeight = 46;
constexpr int kFullHeight = 51;
constexpr int kHallHeight = 44;
constexpr int kScrollInset = 90;  // the scrolling area is this much narrower than the bar
constexpr float kBackgroundLift = 55;
constexpr float kBackgroundShift = 40;
constexpr float kSlide = 120;
constexpr float kSlideSeconds = 0.5f;
constexpr float kEnterSeconds = 0.4f;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kRestSeconds = 1.5f;
constexpr float kMoveInterval = 0.04f;
constexpr float kMoveStep = 3;
constexpr float kHideDelay = 0.1f;
// The next waiting line needs three ticks, so these intervals mean 3 s on the first clock, 0.6 s
// after a line has left and 1.5 s once the bar is hidden. The idle line needs fifteen: 15 s, 3 s
// and 7.5 s.
constexpr float kClock = 1.0f;
constexpr float kParkedClock = 0.2f;
constexpr float kHiddenClock = 0.5f;
constexpr float kHistoryMove = 0.1f;
constexpr int kHistoryLines = 30;
constexpr int kOffScreen = 10000;
constexpr int kLineHolderHeight = 180;
constexpr float kIconScale = 0.5f;
constexpr const char* kFont = "Arial";
constexpr const char* kBackground = "zjh_comm/zjh_laba_bg.png";
constexpr const char* kHistoryFrame = "Common/laba-ng01.png";
constexpr const char* kListEdge = "Common/list_tag.png";
constexpr int kSlideActionTag = 41;

engine::Color4B senderColour(int sex) {
  switch (sex) {
    case 1: return {93, 193, 255, 255};
    case 2: return {255, 137, 173, 255};
    default: return {255, 0, 0, 255};
  }
}

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

}  // namespace

RQ_Marquee* RQ_Marquee::create() { return engine::createWith<RQ_Marquee>(); }

bool RQ_Marquee::init() {
  if (!Layer::init()) return false;
  const int hostKind = model()->marqueeMode;
  const engine::Size screen = engine::Director::getInstance()->getWinSize();
  width_ = hostKind == kRedBlackHost ? kNarrowBar : kWideBar;
  height_ = kBarHeight;
  centreX_ = static_cast<int>(screen.width / 2);
  // As wide as the scrolling area itself: a line put at this x lies just past its right edge, out
  // of view.
  lineStartX_ = width_ - kScrollInset;
  // The scrolling area keeps to the right of the loudspeaker drawn at the background's left end, wherever the
  // host's kind puts the background.
  const int backgroundShift = hostKind == kHallHost ? 0 : static_cast<int>(kBackgroundShift);
  clipLeft_ = centreX_ - width_ / 2 + endWidth_ + backgroundShift;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize({screen.width, static_cast<float>(kBarHeight)});
  height_ = kFullHeight;

  engine::Vec2 backgroundAt{static_cast<float>(centreX_) + kBackgroundShift, kBackgroundLift};
  if (hostKind == kHallHost) {
    height_ = kHallHeight;
    backgroundAt = {static_cast<float>(centreX_), static_cast<float>(kHallHeight)};
  }
  if (engine::NineSlice* background = engine::NineSlice::create(kBackground)) {
    background->setAnchorPoint({0.5f, 1});
    background->setPreferredSize({static_cast<float>(width_), static_cast<float>(height_)});
    background->setPosition(backgroundAt);
    addChild(background, -1, kBackgroundTag);
  }

  RQ_ClipLayer* scroll = RQ_ClipLayer::create({static_cast<float>(width_ - kScrollInset), static_cast<float>(height_)});
  scroll->setPosition(static_cast<float>(clipLeft_ + margin_), 0);
  addChild(scroll, 1, kScrollAreaTag);

  // The bar's edges are whole pixels: half the width is rounded down.
  const int halfWidth = width_ / 2;
  RQ_ClipLayer* history = RQ_ClipLayer::create({static_cast<float>(width_), static_cast<float>(historyHeight_)});
  history->setPosition(static_cast<float>(centreX_ - halfWidth + margin_), static_cast<float>(-historyHeight_));
  addChild(history, -2, kHistoryAreaTag);
  if (engine::NineSlice* frame = engine::NineSlice::create(kHistoryFrame)) {
    frame->setAnchorPoint({0.5f, 0});
    frame->setPreferredSize({static_cast<float>(width_), frame->getContentSize().height});
    // Above the top of the clipping area, which is 180 high: the frame stays unseen until
    // `btnCallBack` moves it down to 0.
    frame->setPosition(static_cast<float>(width_) / 2, static_cast<float>(historyHeight_ + 5));
    history->addChild(frame, -10, kHistoryFrameTag);
  }

  const float barHeight = getContentSize().height;
  barButton_ = MyButton::create({static_cast<float>(width_) / 1.2f, barHeight});
  barButton_->setPosition(static_cast<float>(centreX_), barHeight / 2);
  barButton_->setTouchLevel(0);
  barButton_->setSelector(this, &RQ_Marquee::bnCallback);
  addChild(barButton_, 2, kBarButtonTag);
  leftButton_ = MyButton::create({25, 1.5f * height_});
  leftButton_->setPosition(static_cast<float>(centreX_ + 25 - halfWidth), height_ / 2.0f);
  leftButton_->setTouchLevel(0);
  addChild(leftButton_, 2, kLeftButtonTag);
  rightButton_ = MyButton::create({75, 1.5f * height_});
  rightButton_->setPosition(static_cast<float>(centreX_ + halfWidth - 25), height_ / 2.0f);
  rightButton_->setTouchLevel(0);
  addChild(rightButton_, 2, kRightButtonTag);

  line_ = nullptr;
  schedule(&RQ_Marquee::update, kClock);
  // The idle line goes up right away, so the quiet spell counts as served and `update` does not
  // repeat it until a ring line has passed.
  idleShown_ = true;
  initCurOne(kIdleSlot);
  shown_ = true;
  return true;
}

void RQ_Marquee::setTouchLevel(int level) {
  touchLevel_ = level;
  barButton_->setTouchLevel(level);
  leftButton_->setTouchLevel(level + 1);
  rightButton_->setTouchLevel(level + 1);
}

void RQ_Marquee::setSelfHideWhenNoMsg(bool on) {
  if (selfHide_) hideRQ_Marquee();
  selfHide_ = on;
}

void RQ_Marquee::SetPosition(float x, float y) {
  positionX_ = x;
  positionY_ = y;
  setPosition(x, y);
}

void RQ_Marquee::update(float) {
  RQ_ZJHModel* m = model();
  const loudspeaker::Turn turn = loudspeaker::tick(m->labaCount, m->labaBarRead, m->labaBarTicks, idleShown_);
  if (turn.kind == loudspeaker::Turn::Next) {
    // The clock rests while the line crosses the bar; the line starts it again when it has left.
    unschedule(&RQ_Marquee::update);
    initCurOne(turn.slot);
  } else if (turn.kind == loudspeaker::Turn::Idle) {
    // The clock is left running here, so a new line can cut the idle line short.
    initCurOne(kIdleSlot);
  }
}

// Lays the parts from left to right, each centred on `y`. An icon 60 wide takes 30 at half scale;
// with a sender 100 wide the text starts at 130, and a text of 200 makes the result 330. Without a
// message the result is -1, though icon and sender may already be in the holder. The idle slot is
// read from the same array, so `labaRing` must reach index 100.
float RQ_Marquee::layOutLine(engine::Node* holder, int slot, float y, float wrap) const {
  const LabaLine& entry = model()->labaRing[static_cast<size_t>(slot)];
  float x = 0;
  if (!entry.name.empty()) {
    if (entry.vlevel != 0) {
      if (engine::Sprite* icon = engine::Sprite::create("NewVip/level/0" + std::to_string(entry.vlevel) + ".png")) {
        icon->setAnchorPoint({0, 0.5f});
        icon->setScale(kIconScale);
        icon->setPosition(x, y);
        holder->addChild(icon);
        x += icon->getContentSize().width * kIconScale;
      }
    }
    engine::Label* sender = engine::Label::createWithSystemFont(entry.name, kFont, static_cast<float>(fontSize_));
    sender->setTextColor(senderColour(entry.sex));
    sender->setAnchorPoint({0, 0.5f});
    sender->setPosition(x, y);
    holder->addChild(sender);
    x += sender->getContentSize().width;
  }
  if (entry.message.empty()) return -1;
  engine::Label* text = engine::Label::createWithSystemFont(entry.message, kFont, static_cast<float>(fontSize_));
  // The text wraps in what the sender leaves of the row, such as 618 - 130 = 488 in the wide bar,
  // and the height of 0 lets it take as many lines as it needs. A long name cannot push the width
  // below 1.
  if (wrap > 0) text->setDimensions(std::max(wrap - x, 1.0f), 0);
  text->setTextColor({255, 255, 255, 255});
  text->setAnchorPoint({0, 0.5f});
  text->setPosition(x, y);
  holder->addChild(text);
  return x + text->getContentSize().width;
}

void RQ_Marquee::initCurOne(int slot) {
  const int hostKind = model()->marqueeMode;
  if (showFlag_ != 0) {
    if (slot == kIdleSlot) {
      hideRQ_Marquee();
    } else {
      showRQ_Marquee();
    }
  }
  // A move left over from the old line would shift the new one before its rest is over.
  unschedule(&RQ_Marquee::updateMove);
  unschedule(&RQ_Marquee::delayToHideRQ_Marquee);
  if (line_) {
    line_->stopAllActions();
    if (hostKind == kRedBlackHost || hostKind == kPlainHost) {
      setVisible(true);
      line_->removeFromParent(true);
    } else {
      line_->runAction(engine::Sequence::create(engine::MoveBy::create(kLeaveSeconds, {0, static_cast<float>(height_)}),
                                                engine::RemoveSelf::create()));
      for (engine::Node* part : line_->getChildren()) part->runAction(engine::FadeOut::create(kLeaveSeconds));
    }
  }
  // The old holder may still be rising away; from here on `updateMove` must not reach it, even
  // when the new slot turns out empty.
  line_ = nullptr;
  // Also cancels a hide left pending by the last line, which would otherwise take the bar away
  // under the new one.
  if (selfHide_) showMove(0);
  lineWidth_ = 0;

  engine::Node* holder = engine::Node::create();
  // The line starts one bar height too low: at height 51 its centre is 25.5 - 51 = -25.5, and the
  // rise of 51 brings it to 25.5, the middle of the bar.
  const float width = layOutLine(holder, slot, height_ / 2.0f - height_, 0);
  // Only a ring line has stopped the clock, so an empty idle slot has nothing to restart.
  if (width < 0) {
    // A line without text: nothing to show, and the clock goes on to the next.
    if (slot != kIdleSlot) schedule(&RQ_Marquee::update, kParkedClock);
    return;
  }
  lineWidth_ = static_cast<int>(width);
  if (hostKind == kOldRoomHost) {
    if (engine::Node* background = getChildByTag(kBackgroundTag)) background->setVisible(true);
    barButton_->setVisible(true);
  }
  holder->setContentSize({width, static_cast<float>(kLineHolderHeight)});
  holder->setAnchorPoint({0, 0.5f});
  holder->setPosition(0, kLineHolderHeight / 2.0f);
  holder->runAction(engine::MoveBy::create(kEnterSeconds, {0, static_cast<float>(height_)}));
  for (engine::Node* part : holder->getChildren()) {
    part->setOpacity(0);
    part->runAction(engine::FadeIn::create(kEnterSeconds));
  }
  getChildByTag(kScrollAreaTag)->addChild(holder);
  line_ = holder;
  // The first step waits 1.5 s, which covers the rise of 0.4 s and leaves the line about 1.1 s at
  // rest. The steps then make 3 / 0.04 = 75 units a second.
  schedule(&RQ_Marquee::updateMove, kMoveInterval, engine::Scheduler::kForever, kRestSeconds);
}

void RQ_Marquee::updateMove(float) {
  if (!line_) return;
  line_->setPositionX(line_->getPositionX() - kMoveStep);
  if (line_->getPositionX() > -static_cast<float>(lineWidth_)) return;
  line_->setPositionX(static_cast<float>(lineStartX_));
  if (selfHide_) {
    scheduleOnce(&RQ_Marquee::hideMove, kHideDelay);
  } else {
    unschedule(&RQ_Marquee::updateMove);
  }
  schedule(&RQ_Marquee::update, kParkedClock);
}

// Slides the bar down by the 120 that a hide took it up; a bar already shown returns early, since
// another move would put it too low.
void RQ_Marquee::showRQ_Marquee() {
  if (model()->userCentreOpen || shown_) return;
  shown_ = true;
  stopActionByTag(kSlideActionTag);
  engine::Action* slide = engine::Spawn::create(engine::MoveBy::create(kSlideSeconds, {0, -kSlide}),
                                                engine::FadeOut::create(kSlideSeconds));
  slide->setTag(kSlideActionTag);
  runAction(slide);
}

void RQ_Marquee::hideRQ_Marquee() {
  // Once away it stays away: a second hide would carry it further off than a show brings back.
  if (!shown_ || getActionByTag(kSlideActionTag)) return;
  engine::Action* slide = engine::Sequence::create(
      engine::Spawn::create(engine::MoveBy::create(kSlideSeconds, {0, kSlide}), engine::FadeOut::create(kSlideSeconds)),
      engine::CallFunc::create(engine::Callback<void()>(this, [](RQ_Marquee* bar) {
        // `shown_` falls only when the slide is done. The clock is started here so that a hidden
        // bar still finds the next line.
        bar->shown_ = false;
        bar->schedule(&RQ_Marquee::update, kHiddenClock);
      })));
  slide->setTag(kSlideActionTag);
  runAction(slide);
}

void RQ_Marquee::showMove(float) {
  unschedule(&RQ_Marquee::hideMove);
  showRQ_Marquee();
}

// Stops the scrolling first: with self-hiding on, `updateMove` leaves itself scheduled after
// parking the line.
void RQ_Marquee::hideMove(float) {
  unschedule(&RQ_Marquee::updateMove);
  hideRQ_Marquee();
}

void RQ_Marquee::delayToHideRQ_Marquee(float) { hideRQ_Marquee(); }

void RQ_Marquee::onEnter() {
  registerTouches(-touchLevel_, true);
  Layer::onEnter();
}

void RQ_Marquee::onExit() {
  Layer::onExit();
  unregisterTouches();
}

void RQ_Marquee::bnCallback(int) {
  RQ_ZJHModel* m = model();
  // The host gets `kTapCode` whatever code the button passes, and nothing while the world chat or
  // the user centre is open.
  if (!owner_ || !isVisible() || m->worldChatOpen || m->userCentreOpen) return;
  owner_(kTapCode);
}

bool RQ_Marquee::isTouchInside(engine::Touch* touch) const {
  const engine::Node* background = getChildByTag(kBackgroundTag);
  if (!background || !touch) return false;
  // A child's bounding box is in its parent's coordinates, so the touch is brought into the bar's
  // own space first.
  return background->getBoundingBox().contains(convertToNodeSpace(touch->getLocation()));
}

void RQ_Marquee::btnCallBack(int code) {
  engine::Node* frame = getChildByTag(kHistoryAreaTag)->getChildByTag(kHistoryFrameTag);
  if (code == kBarButtonTag) {
    if (historyOpen_) {
      closeHistory();
      return;
    }
    cleanRecordText();
    if (frame) {
      frame->runAction(engine::Sequence::create(
          engine::MoveTo::create(kHistoryMove, {static_cast<float>(width_) / 2, 0}),
          engine::CallFunc::create(engine::Callback<void()>(this, [](RQ_Marquee* bar) { bar->actionCallBack(); }))));
    }
    historyOpen_ = true;
    setState(kHistory);
    return;
  }
  if (code != kLeftButtonTag && code != kRightButtonTag) return;
  if (state_ == kHistory) {
    closeHistory();
    setState(kBar);
    return;
  }
  if (state_ != kBar) return;
  barButton_->setVisible(false);
  getChildByTag(kScrollAreaTag)->setPositionX(static_cast<float>(clipLeft_ + kOffScreen));
  if (engine::Node* entry = getChildByTag(kTextEntryTag)) entry->setPosition(centreX_ + 25.0f, height_ / 2.0f);
  setState(kTextEntry);
}

void RQ_Marquee::closeHistory() {
  cleanRecordText();
  if (engine::Node* frame = getChildByTag(kHistoryAreaTag)->getChildByTag(kHistoryFrameTag)) {
    // Also cancels a slide still under way, whose callback would otherwise build the list after
    // the panel has closed.
    frame->stopAllActions();
    frame->setPosition(static_cast<float>(width_) / 2, static_cast<float>(historyHeight_));
  }
  historyOpen_ = false;
  setState(kBar);
}

void RQ_Marquee::setState(int state) {
  state_ = state;
  // Only zero or not matters: at zero, in the plain bar, `keyBackClicked` ignores the back key.
  keyMarker_ = state != kBar ? kOffScreen : 0;
  if (state != kBar) return;
  barButton_->setVisible(true);
  getChildByTag(kScrollAreaTag)->setPosition(static_cast<float>(clipLeft_), 0);
  if (engine::Node* entry = getChildByTag(kTextEntryTag)) entry->setPosition(centreX_ + 25.0f + kOffScreen, -10);
}

void RQ_Marquee::keyBackClicked() {
  if (keyMarker_ == 0) return;
  if (state_ == kHistory) closeHistory();
  setState(kBar);
}

void RQ_Marquee::actionCallBack() {
  RQ_ZJHModel* m = model();
  const float innerWidth = static_cast<float>(width_ - 2 * margin_);
  std::vector<engine::Node*> rows;
  float total = 0;
  // Newest first, back from the last line the bar started, while the slots hold text.
  for (int n = 0; n < kHistoryLines && m->labaBarRead - 1 - n >= 0; ++n) {
    // `labaBarRead` counts the lines already taken, so the last one started is one below it: a
    // count of 12 in a ring of 10 gives slots 1, 0, 9 and so on.
    const int slot = (m->labaBarRead - 1 - n) % ModelLoudspeaker::kRingSlots;
    if (m->labaRing[static_cast<size_t>(slot)].message.empty()) break;
    engine::Node* row = engine::Node::create();
    layOutLine(row, slot, 0, innerWidth);
    float rowHeight = static_cast<float>(fontSize_ + margin_);
    for (engine::Node* part : row->getChildren()) rowHeight = std::max(rowHeight, part->getContentSize().height);
    row->setContentSize({innerWidth, rowHeight});
    rows.push_back(row);
    total += rowHeight;
  }
  MyListView* list = MyListView::create();
  const int viewHeight = historyHeight_ - 2 * margin_;
  list->initView(width_ - 2 * margin_, viewHeight, width_ - 2 * margin_, std::max(static_cast<int>(total), viewHeight),
                 1, 1, MyListView::kVertical, 30, kListEdge);
  list->setPosition(static_cast<float>(margin_), static_cast<float>(margin_));
  list->setScollBar(kListEdge);
  // Rows hang from the top even when they do not fill the view: three of 34 total 102, the view is
  // 160, and their centres come to 143, 109 and 75.
  float top = std::max(total, static_cast<float>(viewHeight));
  for (engine::Node* row : rows) {
    top -= row->getContentSize().height;
    row->setPosition(0, top + row->getContentSize().height / 2);
    list->getItem(0)->addChild(row);
  }
  getChildByTag(kHistoryAreaTag)->addChild(list, 1, kHistoryListTag);
}

void RQ_Marquee::cleanRecordText() { getChildByTag(kHistoryAreaTag)->removeChildByTag(kHistoryListTag); }
