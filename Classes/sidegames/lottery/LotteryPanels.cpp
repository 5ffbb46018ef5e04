/*
 * Draws the lottery's state into the widgets of the window's layout. Each panel's init stores its
 * view and has to run before the other methods, which look up child widgets by name and mostly
 * read their values from the shared data manager. The panels don't watch the manager: a changed
 * value shows only after the matching update method is called. The rolling jackpot also writes
 * back, since its intermediate amount is kept in the manager.
 */
#include "sidegames/lottery/LotteryPanels.h"

#include <algorithm>
#include <cstdio>

#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "net/http/CCHttpAgent.h"
#include "services/pay/RQ_FastBuy.h"
#include "services/ranks/RankRows.h"
#include "sidegames/lottery/LotteryCardTypes.h"
#include "sidegames/lottery/LotteryRules.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"

namespace {

// The layout names these widgets num0 to num10, with num0 for the units.
constexpr int kJackpotSlots = 11;
constexpr engine::Color3B kLitDigit{227, 67, 67};
constexpr engine::Color3B kDimDigit{70, 50, 38};
constexpr int kCards = 3;
// Seconds for each half of a card's turn: narrowing, then widening again.
constexpr float kTurnHalf = 0.2f;
constexpr float kAvatarSize = 68;
constexpr const char* kNoName = "guest0002";
constexpr int kDefaultSex = 1;  // whose default picture is "gg_1.png"

RQ_LotteryDataManager* manager() { return RQ_LotteryDataManager::getInstance(); }

// Does nothing for a null widget or one that is not an ImageView, so callers can pass a lookup's
// result unchecked.
void showPicture(engine::Widget* widget, const std::string& picture,
                 engine::ImageSource source = engine::ImageSource::File) {
  if (auto* image = dynamic_cast<engine::ImageView*>(widget)) image->loadTexture(picture, source);
}

}  // namespace

// The jackpot.

bool RQ_LotteryCaiChiLayer::init(engine::Widget* view) {
  view_ = view;
  if (view_) view_->setTouchEnabled(false);
  return true;
}

void RQ_LotteryCaiChiLayer::updateCaiChiMoneyAndTime() {
  updateJiangChiNum(manager()->jackpot);
  kit::setText(view_, "baozi_time", manager()->jackpotTime);
}

void RQ_LotteryCaiChiLayer::updateCaiChiMoneyAndTime(int64_t, const std::string& text) {
  kit::setText(view_, "amount", getJiangChiStr(manager()->jackpot));
  kit::setText(view_, "baozi_time", text);
}

// Fills the slots from the units upwards. For 1205, num0 to num3 show 5, 0, 2 and 1 lit, and num4
// to num10 show a dim 0; the zero inside the number stays lit because only its position counts.
void RQ_LotteryCaiChiLayer::updateJiangChiNum(int64_t amount) {
  const std::vector<int> digits = lottery::digitsFromUnits(amount);
  for (int i = 0; i < kJackpotSlots; ++i) {
    engine::Widget* slot = view_ ? engine::seekWidgetByName(view_, "num" + std::to_string(i)) : nullptr;
    if (!slot) continue;
    const bool lit = i < static_cast<int>(digits.size());
    slot->setColor(lit ? kLitDigit : kDimDigit);
    showPicture(slot, "shishicai_room/" + std::to_string(lit ? digits[i] : 0) + ".png");
  }
}

std::string RQ_LotteryCaiChiLayer::getJiangChiStr(int64_t amount) { return lottery::jackpotText(amount); }

// Moves the shown amount by 1,111,111 and clamps it at the target. Counting up from 3,000,000 to
// 5,000,000 it shows 4,111,111; the next step would give 5,222,222, so it shows 5,000,000 and
// ends. countingUp must match the direction: if it is false while the shown amount is below the
// jackpot, the first call jumps straight to the jackpot.
void RQ_LotteryCaiChiLayer::updateCaiChiTime() {
  RQ_LotteryDataManager* lottery = manager();
  const auto step = static_cast<int64_t>(kRollStep);
  lottery->shownJackpot += countingUp ? step : -step;
  const bool arrived =
      countingUp ? lottery->shownJackpot >= lottery->jackpot : lottery->shownJackpot <= lottery->jackpot;
  if (arrived) {
    lottery->shownJackpot = lottery->jackpot;
    // Stops every action running on the view, not just a roll.
    if (view_) view_->stopAllActions();
  }
  updateJiangChiNum(lottery->shownJackpot);
}

// The type history.

bool RQ_LotteryCardListLayer::init(engine::Widget* layout) {
  view_ = layout;
  if (!view_) return true;
  view_->setTouchEnabled(false);
  kit::onTap(view_, "left_arrow", this, &RQ_LotteryCardListLayer::leftTapped);
  kit::onTap(view_, "right_arrow", this, &RQ_LotteryCardListLayer::rightTapped);
  engine::Widget* shop = kit::onTap(view_, "shop_btn", this, &RQ_LotteryCardListLayer::shopTapped);
  pages_ = kit::widget<engine::PageView>(view_, "page");
  if (pages_) {
    pages_->setClippingEnabled(true);
    for (engine::Widget* page : pages_->getPages()) {
      if (auto* clipped = dynamic_cast<engine::Layout*>(page)) clipped->setClippingEnabled(true);
    }
  }
  goldLabel_ = kit::widget(shop, "gold_num");
  // The amount drawn here is remembered so that updateGoldNum can tell when the label is out of
  // date.
  shownMoney_ = RQ_ZJHModel::getInstance()->money;
  kit::setMoney(shop, "gold_num", shownMoney_);
  return true;
}

void RQ_LotteryCardListLayer::refreshCardType() {
  const std::deque<int>& history = manager()->typeHistory;
  engine::Widget* tip = kit::widget(view_, "tip");
  if (tip) tip->setVisible(history.empty());
  if (pages_) pages_->setVisible(!history.empty());
  // With no history the tip stands in for the hidden pages, and the cards keep their old texts
  // unseen.
  if (history.empty() || !pages_) return;
  for (const lottery::HistorySlot& slot : lottery::historySlots(history)) {
    engine::Widget* card = kit::widget(pages_, "card" + std::to_string(slot.page) + "_" + std::to_string(slot.slot));
    kit::setText(card, "type", getCardTypeImage(slot.type));
  }
}

void RQ_LotteryCardListLayer::updateGoldNum() {
  const int64_t money = RQ_ZJHModel::getInstance()->money;
  // Makes repeated calls cheap: the label is rewritten only when the player's money differs from
  // the amount last drawn.
  if (money == shownMoney_) return;
  shownMoney_ = money;
  if (goldLabel_) kit::setText(goldLabel_, kit::moneyText(money));
}

std::string RQ_LotteryCardListLayer::getCardTypeImage(int type) { return std::string(lottery::cardTypeText(type)); }

void RQ_LotteryCardListLayer::leftTapped() {
  // There are two pages, 0 and 1, so each arrow names its target page and does nothing when that
  // page is already showing.
  if (pages_ && pages_->getCurrentPageIndex() != 0) pages_->scrollToPage(0);
}

void RQ_LotteryCardListLayer::rightTapped() {
  if (pages_ && pages_->getCurrentPageIndex() != 1) pages_->scrollToPage(1);
}

void RQ_LotteryCardListLayer::shopTapped() { RQ_FastBuy::startRQ_FastBuy(kQuickBuyLevel); }

// The countdown and the cards.

bool RQ_LotteryCardTimeLayer::init(engine::Widget* layout) {
  view_ = layout;
  if (view_) view_->setTouchEnabled(false);
  return true;
}

// Only draws the manager's countdown; the elapsed time is not used, so the value has to be lowered
// elsewhere.
void RQ_LotteryCardTimeLayer::updateTimeState(float) {
  kit::setText(view_, "state_time", lottery::countdownText(manager()->countdown));
}

void RQ_LotteryCardTimeLayer::closeAllCard() {
  for (int i = 0; i < kCards; ++i) {
    engine::Widget* slot = kit::widget(view_, "card_" + std::to_string(i));
    if (!slot) continue;
    // The back is loaded as a frame, while the faces in showFace are loaded as files, so the
    // source has to be given here.
    showPicture(slot, "card_back.png", engine::ImageSource::Frame);
    // The type picture is a child of the card and would otherwise still show on its back.
    if (engine::Widget* face = kit::widget(slot, "type")) face->setVisible(false);
  }
}

void RQ_LotteryCardTimeLayer::showFace(engine::Widget* slot, int card) {
  showPicture(slot, "zjh_room/poker1/card_front.png");
  char picture[64];
  // The card value becomes at least two lower-case hex digits: 26 gives card_1a.png and 5 gives
  // card_05.png.
  std::snprintf(picture, sizeof picture, "zjh_room/poker1/card_%02x.png", card);
  if (engine::Widget* face = kit::widget(slot, "type")) {
    showPicture(face, picture);
    face->setVisible(true);
  }
}

// Without animation the face appears at once and the delay is ignored. Otherwise two actions run
// side by side: one narrows and widens the card, the other swaps the picture when it is narrowest.
// With a delay of 0.5 the card is narrowest at 0.7 seconds, changes its face then and is full
// width again at 0.9.
void RQ_LotteryCardTimeLayer::openCard(float delay, int slot, int card, bool animate) {
  engine::Widget* place = kit::widget(view_, "card_" + std::to_string(slot));
  if (!place) return;
  place->setVisible(true);
  if (!animate) {
    showFace(place, card);
    return;
  }
  // The 0.2f here is a share of the width, not a time: x shrinks from 0.43 to 0.086 while y stays
  // at 0.42.
  place->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                            engine::ScaleTo::create(kTurnHalf, kScaleX * 0.2f, kScaleY),
                                            engine::ScaleTo::create(kTurnHalf, kScaleX, kScaleY)));
  // Must wait exactly as long as the narrowing above takes, or the face would change in plain
  // sight. The card is captured by value because the call runs after openCard has returned.
  place->runAction(
      engine::Sequence::create(engine::DelayTime::create(delay + kTurnHalf),
                               engine::CallFunc::create(std::function<void(engine::Node*)>([card](engine::Node* node) {
                                 showFace(static_cast<engine::Widget*>(node), card);
                                 if (manager()->dialogBuilt) RQ_Sound::playGameEffect(GameEffect::LightCard, 0);
                               }))));
}

// The last big winner.

bool RQ_LotteryLastPlayer::init(engine::Widget* view) {
  view_ = view;
  if (view_) view_->setTouchEnabled(false);
  return true;
}

void RQ_LotteryLastPlayer::initPlayerInfo() {
  RQ_LotteryDataManager* lottery = manager();
  // Until a table info or a settlement has been stored there is no winner to draw, so the layout's
  // own contents stay.
  if (!lottery->tableKnown) return;
  const LotteryPlayerInfo& winner = lottery->bigWinner;
  showLabels(winner.vipLevel, winner.money, winner.name);
  putNetAvatar(kit::widget(view_, "avator"), winner.uid, winner.avatar, winner.sex, kAvatarSize, {0, 0});
}

void RQ_LotteryLastPlayer::initPlayerInfo(int vip, int, int uid, int64_t amount, const std::string& name,
                                          const std::string& avatar) {
  showLabels(vip, amount, name);
  engine::Widget* holder = kit::widget(view_, "avator");
  if (!holder) return;
  holder->setOpacity(0);
  // Removes the picture of an earlier call, so that avatars don't pile up in the holder.
  holder->removeAllNodes();
  // The picture on the device now, "gg_1.png" while there is none; the download replaces the file for next time.
  CCHttpAgent* agent = CCHttpAgent::getInstance();
  const std::string picture = agent->getImagePath(uid, avatar, kDefaultSex);
  if (engine::Sprite* shown = engine::Sprite::create(picture)) {
    const engine::Size drawn = shown->getContentSize();
    // Each axis is scaled on its own to fill 68 by 68: a 136 by 68 picture gets 0.5 and 1, so one
    // that isn't square is stretched. The check keeps an empty picture from dividing by zero.
    if (drawn.width > 0 && drawn.height > 0) shown->setScale(kAvatarSize / drawn.width, kAvatarSize / drawn.height);
    holder->addNode(shown);
  }
  agent->doGetImageByUri(uid, uid, avatar);
}

void RQ_LotteryLastPlayer::showLabels(int vip, int64_t amount, const std::string& name) {
  ranks::showVipBadge(kit::widget(view_, "vip"), vip);
  kit::setMoney(view_, "coin_num", amount);
  kit::setText(view_, "name", name.empty() ? kNoName : name);
}
