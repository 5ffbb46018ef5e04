/*
 * Shows the bank queue of a HundredTable and keeps its button, slider and rows in step with
 * RQ_ZJHModel. initBanker binds the widgets and sets the first state, then fills the list once the
 * panel has grown; later changes come through refresh, which rebuilds after a short delay. A
 * rebuild works out anew whether the user is listed and sets the button by it. The chosen stake is
 * written to the model's bankerMoney, and taps leave the dialog only as reported codes.
 */
#include "rooms/hundred/RQ_AllKillBanker.h"

#include <algorithm>

#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/action/Motion.h"
#include "engine/input/Touch.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "rooms/hundred/PopIn.h"

namespace {

using engine::Widget;

// The slider's knob is put back to this percent whenever it is dragged below it.
constexpr int kLeastPercent = 6;
constexpr float kRefreshDelay = 0.2f;
constexpr float kSlide = 0.3f;
// The rows the list holds at most: the banker and the head of the queue. A list of thousands, as a server may send,
// would take seconds to build again at every refresh.
constexpr std::size_t kMostRows = 50;

// The array below is indexed by button state: 0 apply, 1 leave, 2 waiting to leave.
struct ButtonLook {
  const char* frame;
  const char* text;
  engine::Color3B ink;
};
constexpr ButtonLook kLooks[] = {
    {"nn_comm_yellow_big.png", "我要上庄", {140, 72, 21}},
    {"nn_comm_blue_btn.png", "我要下庄", {40, 63, 120}},
    {"nn_comm_huise_btn.png", "等待下庄", {80, 80, 80}},
};

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

void look(Widget* button, const ButtonLook& l) {
  if (auto* b = dynamic_cast<engine::Button*>(button))
    b->loadTextures(l.frame, l.frame, l.frame, engine::ImageSource::Frame);
  if (Widget* label = kit::widget(button, "label")) {
    kit::setText(label, l.text);
    label->setColor(l.ink);
  }
}

}  // namespace

RQ_AllKillBanker* RQ_AllKillBanker::create() { return engine::createWith<RQ_AllKillBanker>(); }

// Goes in a straight line from applyAmount at 0 percent to gold at 100. With gold 1,000,000, an
// apply amount of 200,000 and 50 percent, the share is 400,000 and the stake 600,000. Floats hold
// whole numbers exactly only up to 16,777,216, so the final minimum also keeps rounding from
// lifting the stake above the gold. With less gold than applyAmount the result is the gold itself.
int64_t RQ_AllKillBanker::stakeAt(int percent, int64_t gold, int64_t applyAmount) {
  const float share = static_cast<float>(gold - applyAmount) * static_cast<float>(percent) / 100.0f;
  const auto stake = static_cast<int64_t>(static_cast<float>(applyAmount) + share);
  return std::min(stake, gold);
}

bool RQ_AllKillBanker::initBanker(hundred::HundredTable& table) {
  table_ = &table;

  // Loaded before the layout is built, so that the sheet's frames are in the cache when widgets
  // ask for pictures by frame name.
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist",
                                                                   "zjh_comm/niuniu_common.png");
  if (!initModal(kLayout, kLevel)) return false;
  // Taken while the list holds no copies yet; the reference keeps the pattern alive through later
  // rebuilds.
  pattern_ = widget("item");
  setKeypadEnabled(true);
  // Every code reaches the room, which plays the click itself.
  onTap("assure", &RQ_AllKillBanker::assure, kit::Click::Silent);
  onTap("close", &RQ_AllKillBanker::closeTapped, kit::Click::Silent);
  RQ_ZJHModel* m = model();
  changeButtonState(m->bankerState);
  auto* slider = widget<engine::Slider>("Slider_12");
  if (slider) {
    slider->addEventListener({this, &RQ_AllKillBanker::sliderEvent});
    slider->setMinimumPercent(0);
  }
  // A user who cannot afford the apply amount sees all his money on a locked slider, and the
  // model's bankerMoney is left alone. Otherwise the stake starts at exactly the apply amount.
  if (m->money < m->applyBankerMoney) {
    setMoney("select_num", m->money);
    if (slider) slider->setDragLocked(true);
  } else {
    m->bankerMoney = m->applyBankerMoney;
    setMoney("select_num", m->bankerMoney);
  }
  if (slider) slider->setPercent(kLeastPercent);
  setText("Label_7_2", "上庄至少需要" + kit::moneyText(m->applyBankerMoney) + "金币，低于" +
                           kit::moneyText(m->bankerMinMoney) + "金币自动下庄");
  // The list overrides the state set above: a user who is not listed gets the apply button
  // whatever bankerState says.
  buttonFollowsList(listed());
  hundred::growIn(widget("bgView"), [this] { rebuild(); });
  return true;
}

void RQ_AllKillBanker::refresh() {
  // Dropping the pending call restarts the delay, so several refreshes in quick succession end in
  // one rebuild.
  unschedule(&RQ_AllKillBanker::rebuild);
  scheduleOnce(&RQ_AllKillBanker::rebuild, kRefreshDelay);
}

void RQ_AllKillBanker::rebuild(float) {
  if (Widget* hidden = widget("Label_7_0")) hidden->setVisible(false);
  const std::vector<const AllKillBankerUint*> rows = listed();
  buttonFollowsList(rows);
  auto* list = widget<engine::ListView>("ListView_20");
  // The row's pattern as the layout has it: once the list holds rows, their copies answer to its name too.
  Widget* pattern = pattern_.get();
  if (list) list->removeAllItems();
  if (pattern) pattern->setVisible(false);
  // The old rows are already gone at this point, so an empty queue leaves an empty list.
  if (rows.empty() || !list || !pattern) return;
  for (std::size_t i = 0; i < std::min(rows.size(), kMostRows); ++i) {
    Widget* row = pattern->clone();
    row->setVisible(true);
    row->setTag(static_cast<int>(i));
    auto* flag = dynamic_cast<engine::ImageView*>(kit::widget(row, "flag"));
    Widget* number = kit::widget(row, "num");
    if (i == 0) {
      if (flag) {
        flag->loadTexture("brzjh_room/nn_banker_zhuang_icon.png");
        flag->setScale(1.0f);
      }
      if (number) number->setVisible(false);
    } else {
      if (flag) {
        flag->loadTexture("nn_caifubang_rank_other.png", engine::ImageSource::Frame);
        flag->setScale(0.85f);
      }
      // Numbers count from the top of the list, so the first one waiting behind the banker shows
      // 2.
      kit::setText(number, std::to_string(i + 1));
      if (number) number->setVisible(true);
    }
    kit::setText(row, "name", rows[i]->name);
    kit::setMoney(row, "amt", rows[i]->bankerMoney);
    list->insertCustomItem(row, i);
  }
}

// The pointers lead into the table's own lists and hold only until those change. Use them at once
// and don't store them.
std::vector<const AllKillBankerUint*> RQ_AllKillBanker::listed() const {
  const hundred::HundredTable* info = table_;
  std::vector<const AllKillBankerUint*> rows;
  if (!info->banker.empty()) rows.push_back(&info->banker.front());
  for (const AllKillBankerUint& queued : info->bankerQueue) rows.push_back(&queued);
  return rows;
}

void RQ_AllKillBanker::buttonFollowsList(const std::vector<const AllKillBankerUint*>& rows) {
  RQ_ZJHModel* m = model();
  m->inBankerList = std::ranges::any_of(rows, [m](const AllKillBankerUint* row) { return row->uid == m->uid; });
  if (!m->inBankerList) {
    changeButtonState(0);
  } else if (m->bankerState != 2) {
    changeButtonState(1);
  }
}

// The slider takes touches only in state 0, while a stake can still be chosen. leaving_ is cleared
// first and set again only for state 1, because assure reads it to decide which code to report.
void RQ_AllKillBanker::changeButtonState(int state) {
  leaving_ = false;
  if (state < 0 || state > 2) return;
  Widget* button = widget("assure");
  auto* slider = widget<engine::Slider>("Slider_12");
  if (slider) slider->setTouchEnabled(state == 0);
  if (!button) return;
  look(button, kLooks[state]);
  button->setVisible(true);
  // State 2 gets no tap handler below, since its button takes no touches.
  button->setTouchEnabled(state != 2);
  if (state == 1) {
    leaving_ = true;
    kit::onTap(button, this, &RQ_AllKillBanker::leave, kit::Click::Silent);
  } else if (state == 0) {
    kit::onTap(button, this, &RQ_AllKillBanker::assure, kit::Click::Silent);
  }
}

// The model's isBanker counts too, so a sitting banker reports leaving even when leaving_ is not
// set.
void RQ_AllKillBanker::assure() { report(leaving_ || model()->isBanker ? kLeave : kApply); }

void RQ_AllKillBanker::leave() {
  report(kLeave);
  // The button keeps its look but stops taking touches, so that one request is not sent twice; the
  // next changeButtonState decides whether it works again.
  if (Widget* button = widget("assure")) {
    look(button, kLooks[1]);
    button->setTouchEnabled(false);
  }
}

void RQ_AllKillBanker::sliderEvent(Widget* sender, engine::Slider::EventType) {
  auto* slider = dynamic_cast<engine::Slider*>(sender);
  if (!slider) return;
  RQ_ZJHModel* m = model();
  const int percent = slider->getPercent();
  // The stake comes from the percent as read, before the knob is put back: at 0 it is the bare
  // apply amount although the knob then stands at 6.
  m->bankerMoney = stakeAt(percent, m->money, m->applyBankerMoney);
  setMoney("select_num", m->bankerMoney);
  if (percent <= kLeastPercent) slider->setPercent(kLeastPercent);
}

void RQ_AllKillBanker::closeTapped() {
  hundred::shrinkOut(widget("bgView"), [this] { removeSelf(); });
}

// The banker is not counted, so 0 means the head of the queue. In a queue of three, the second
// user gets 1 and an outsider 3.
int RQ_AllKillBanker::getBankerNum() const {
  const int uid = model()->uid;
  const auto& queue = table_->bankerQueue;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    if (queue[i].uid == uid) return static_cast<int>(i);
  }
  return static_cast<int>(queue.size());
}

bool RQ_AllKillBanker::isTouchInside(engine::Touch* touch) const {
  Widget* panel = widget("bgView");
  return touch && panel && panel->hitTest(touch->getLocation());
}

// Moves the panel down by its y, until it stands one panel height below zero, keeping its x.
// Without a panel the dialog is removed at once.
void RQ_AllKillBanker::closeCallBack() {
  Widget* panel = widget("bgView");
  if (!panel) return actionOver();
  panel->runAction(
      engine::Sequence::create(engine::MoveTo::create(kSlide, {panel->getPositionX(), -panel->getContentSize().height}),
                               engine::CallFunc::create(std::function<void()>([this] { actionOver(); }))));
}

void RQ_AllKillBanker::removeSelf() {
  // The back key can arrive while the dialog is already closing; the guard keeps it from finishing
  // twice.
  if (isClosing()) return;
  finish(kClosed);
}
