/*
 * Fills one panel per card from two cached replies and the model: the game configuration gives the
 * gold amounts, the goods list the id and price, and the model the card's state and days left.
 * showState dresses a panel for its state and binds its button to buy or to claim. After a
 * purchase is requested, a one-second timer compares the model with what is shown until the credit
 * appears. After a claim, the polled reply takes the card to its taken state. chosen_ carries the
 * card's index from the tap to that reply, and the panels must be found before any card is filled.
 */
#include "services/pay/RQ_CouponCard.h"

#include <cstdio>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "engine/director/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "services/common/CachedReplies.h"
#include "services/rewards/RQ_LoginReward.h"

namespace {

struct CardRow {
  const char* panel;
  const char* configKey;
  int days;
  int claimType;
};
// Indexed by Card, so the week row must stay first. The same index picks the entry of "card_list"
// and the element of the model's cardPacksBought and cardPackDays, which means a new order here
// would mix up the two cards everywhere.
constexpr CardRow kCards[RQ_CouponCard::kCardCount] = {
    {"zhoukaBg", "week_card", 7, 1},
    {"yuekaBg", "month_card", 30, 2},
};

constexpr const char* kReadyPicture = "zjh_shop/shop_buy_btn.png";
constexpr const char* kTakenPicture = "zjh_shop/shop_buy_btn_1.png";
constexpr engine::Color3B kReadyColour{140, 72, 21};
constexpr engine::Color3B kTakenColour{78, 78, 78};
/// The hall shows a week card's days only while no month card runs longer.
constexpr int kWeekDays = 7;
constexpr int kRewardKind = 2;
constexpr int kRewardZ = 5000;
constexpr float kClaimPollSeconds = 1.0f;

// Text beyond 127 bytes is cut off. The values go through C varargs unconverted, so each must have
// exactly the type its format names; that is why the price is cast to long long for %lld.
std::string printed(const char* format, auto... values) {
  char text[128];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

engine::JsonView cardConfig(int card) { return services::cachedData(kGameConfigRequest)[kCards[card].configKey]; }

}  // namespace

RQ_CouponCard* RQ_CouponCard::startRQ_CouponCard(int, int) {
  return kit::startOnScene<RQ_CouponCard>(kTag, kZ, [] { return engine::createWith<RQ_CouponCard>(); });
}

// The list lock is released only when a pop-up was found, so a call with none open leaves the lock
// as it is.
void RQ_CouponCard::stopRQ_CouponCard() {
  RQ_CouponCard* open = kit::findOnScene<RQ_CouponCard>(kTag);
  if (!open) return;
  RQ_ZJHModel::getInstance()->listLock = false;
  open->close();
}

bool RQ_CouponCard::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist");
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  holdListLock();
  root()->setTouchEnabled(true);
  panel_ = widget("bgView");
  engine::JsonView cards = services::cachedData(kGoodsListRequest)["card_list"];
  // Bounded by both counts: with a single entry in the goods list only the week panel is filled,
  // and a third entry would be ignored because no panel exists for it.
  for (int card = 0; card < kCardCount && card < static_cast<int>(cards.size()); ++card) fillCard(card);
  // Silent because closeCallBack plays the click itself; otherwise one tap would sound twice.
  onTap(panel_, "close", &RQ_CouponCard::closeButton, kit::Click::Silent);
  popIn(panel_);
  return true;
}

void RQ_CouponCard::fillCard(int card) {
  engine::Widget* panel = widget(panel_, kCards[card].panel);
  engine::JsonView config = cardConfig(card);
  kit::setText(panel, "cardTitle", "总共可领取" + kit::moneyText(config["all_get"].asInt64()) + "金币");
  kit::setText(panel, "subtitle_1", "每日领取" + kit::moneyText(config["day_get"].asInt64()) + "金币");
  showState(card, RQ_ZJHModel::getInstance()->cardPacksBought[card]);
}

// Reads the days from the model but takes the state as an argument, so a caller that changes the
// days must write them to the model first.
void RQ_CouponCard::showState(int card, int state) {
  engine::Widget* panel = widget(panel_, kCards[card].panel);
  auto* button = engine::seekWidgetByName<engine::Button>(panel, "buyBtn");
  if (!button) return;
  auto* title = engine::seekWidgetByName<engine::Text>(button, "title");
  const int days = RQ_ZJHModel::getInstance()->cardPackDays[card];
  // Remembered so that updatePageInfo can tell a fresh credit from a card that was already bought
  // when the pop-up opened.
  shownState_[card] = state;
  // buy and claim are shared by both cards and learn from this tag which one was tapped.
  button->setTag(card);
  const std::string daysLeft = printed("剩余天数：%d天", days);
  auto dress = [&](const char* picture, engine::Color3B colour, const std::string& text) {
    button->loadTextureNormal(picture);
    kit::setText(button, "title", text);
    if (title) title->setColor(colour);
  };
  switch (state) {
    case kNotBought: {
      engine::JsonView goods = services::cachedData(kGoodsListRequest)["card_list"][card];
      kit::setText(panel, "subtitle", "立即获得" + kit::moneyText(cardConfig(card)["fast_get"].asInt64()) + "金币");
      dress(kReadyPicture, kReadyColour, printed("立即购买 %lld元", static_cast<long long>(goods["price"].asInt64())));
      kit::onTap(button, this, &RQ_CouponCard::buy);
      break;
    }
    case kGoldWaiting:
      kit::setText(panel, "subtitle", daysLeft);
      dress(kReadyPicture, kReadyColour, "立即领取");
      kit::onTap(button, this, &RQ_CouponCard::claim);
      break;
    case kTakenToday:
      kit::setText(panel, "subtitle", daysLeft);
      dress(kTakenPicture, kTakenColour, "已领取");
      button->setTouchEnabled(false);
      break;
    // Any other state keeps the picture, text and handler the button already has.
    default: break;
  }
}

// Changes nothing on the panel itself. The card stays "not bought" until updatePageInfo sees the
// credit in the model, so a purchase that is dropped needs no undoing.
void RQ_CouponCard::buy(engine::Widget* button) {
  chosen_ = button->getTag();
  engine::JsonView goods = services::cachedData(kGoodsListRequest)["card_list"][chosen_];
  RQ_ZJHModel::getInstance()->requestNormalCZ(goods["id"].asString(), goods["price"].asInt());
  schedule(&RQ_CouponCard::updatePageInfo, 1.0f);
}

// The model marks a card bought when the server's push credits it, and marks the card that was paid for; the
// pop-up follows the model rather than the card last tapped.
void RQ_CouponCard::updatePageInfo(float) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  for (int card = 0; card < kCardCount; ++card) {
    // Only the step from not bought to gold waiting counts. For a month card just credited, the
    // shown state is 0 and the model's is 1: its days become 30, the button turns into the claim
    // button and the timer stops.
    if (shownState_[card] != kNotBought || model->cardPacksBought[card] != kGoldWaiting) continue;
    // Set before showState, which prints this number as the days left.
    model->cardPackDays[card] = kCards[card].days;
    showState(card, kGoldWaiting);
    unschedule(&RQ_CouponCard::updatePageInfo);
  }
}

void RQ_CouponCard::claim(engine::Widget* button) {
  // Blocks a second claim while the first is still under way.
  button->setTouchEnabled(false);
  chosen_ = button->getTag();
  CCHttpAgent::getInstance()->doCouponCardReward(kCards[chosen_].claimType);
  if (kit::SlotPoller* poller =
          poll(requests::kCardRewadGet.code, &RQ_CouponCard::listenServerCallback, kit::Busy::Keep)) {
    poller->every(kClaimPollSeconds);
  }
}

void RQ_CouponCard::listenServerCallback(const CCHttpPacket& reply) {
  // A refused claim leaves the button dead until the pop-up is opened again.
  if (reply.status != kSlotParsed || engine::JsonView(reply.respValue)["ret"].asInt() != kRetOk) return;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // Today's claim uses up one day, counted here without asking the server again: a card at 30 goes
  // to 29.
  const int days = model->cardPackDays[chosen_] - 1;
  // A month card's claim always sets the number of the hall. A week card's claim sets it only
  // while it is 7 or less: with 20 shown it stays 20, with 5 shown and 5 days left it becomes 4.
  if (chosen_ == kMonthCard || model->cardDaysShown <= kWeekDays) model->cardDaysShown = days;
  model->cardPackDays[chosen_] = days;
  model->cardPacksBought[chosen_] = kTakenToday;
  showState(chosen_, kTakenToday);
  RQ_LoginReward* reward = RQ_LoginReward::startRQ_LoginReward(kRewardKind, cardConfig(chosen_)["day_get"].asInt64());
  // The reward pop-up comes back unattached, so it has to be added to the running scene here to be
  // seen.
  if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene(); reward && scene) {
    scene->addChild(reward, kRewardZ);
  }
}

void RQ_CouponCard::closeCallBack() {
  kit::playClick();
  stopRQ_CouponCard();
}

void RQ_CouponCard::onBack() {
  Loading::stopLoading1();
  closeCallBack();
}

void RQ_CouponCard::closeButton() { shrinkThen<RQ_CouponCard>(panel_, &RQ_CouponCard::closeCallBack); }
