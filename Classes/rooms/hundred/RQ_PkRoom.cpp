/*
 * Runs the red-black room on the shared hundred-player scene: it builds the views, gives them to
 * the base class and turns server states into what they show. Tips adapts the effects and totals
 * the base asks for, while Look is how this class reaches the cards, the info panel and the bet
 * labels. State, countdown and multiples are stored in RQ_PKRoomDataManager first and drawn from
 * there, so storing has to come before drawing. onTableInfo rebuilds the table from a snapshot,
 * and onPhase plays the live change from one state to the next.
 */
#include "rooms/hundred/RQ_PkRoom.h"

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/ImageView.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/hundred/AllKillDialogs.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_PKRoomDataManager.h"
#include "rooms/hundred/RQ_PkRoomAction.h"
#include "rooms/hundred/RQ_PkRoomBack.h"
#include "rooms/hundred/RQ_PkRoomCard.h"
#include "rooms/hundred/RQ_PkRoomInfo.h"
#include "rooms/hundred/RQ_PkRoomPlayers.h"
#include "rooms/hundred/RQ_PkRoomTip.h"
#include "rooms/hundred/RQ_PkRoomTrend.h"
#include "rooms/hundred/RedBlackDialogs.h"

using engine::JsonView;
using hundred::forEach;
using hundred::RoundState;

namespace {

constexpr const char* kLayout = "honghei_room/red_black_pkroom_1.json";
constexpr const char* kDesk = "brzjh_room/brzjh_desk.jpg";
constexpr float kMarqueeY = 620;
constexpr float kSecond = 1.0f;
// Seconds from the start of betting until other players' bets are shown, which leaves the animated
// deal on top of the effects meanwhile.
constexpr float kBetsShownAfter = 2.0f;
constexpr int kSettlingEffect = 43;
constexpr int kChatZ = 3;
constexpr int kCardsZ = 2;
constexpr int kVersusZ = 11;
constexpr engine::Vec2 kVersusAt{0, -42};
// The effects and the cards trade places: z-orders 1 and 2.
constexpr int kUnder = 1;
constexpr int kOver = 2;

/// The sheets of this room alone; the hundred rooms' shared effects come with every one.
constexpr const char* kSheets[] = {
    "honghei_room/zjh_hhc_dh_vs_p",
};

/// Besides the sheets: the layout's background and the desk's halves.
constexpr const char* kFirstPictures[] = {"brzjh_room/brzjh_room_bg.jpg", kDesk};

constexpr const hundred::RoomRules& kRules = hundred::kRedBlack;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
RQ_PKRoomDataManager* pk() { return RQ_PKRoomDataManager::getInstance(); }

/// The red-black room's dialogs: its menu, chat panel, trend, reward tiers and winners board; no bank, no jackpot.
struct RedBlackDialogTraits {
  using Banker = RQ_AllKillBanker;
  using Trend = RQ_PkRoomTrend;
  static void openMenu(engine::Callback<void(int)> onCode) {
    // The result callback is attached only if a menu was really started; otherwise it is dropped.
    if (rooms::RoomMenu* menu = RQ_PkRoomBack::startRQ_PkRoomBack(50, 0)) menu->setResultCallback(std::move(onCode));
  }
  static void openChatPanel(engine::Node* room) {
    if (!room) return;
    if (rooms::ChatPanel* panel = RQ_PkRoomNewTalk::create()) room->addChild(panel, rooms::ChatPanel::kZOrder);
  }
  static void openJackpot(Json::Value&) {}
  static void refreshJackpot(Json::Value&) {}
  static void openBetReward() { RQ_PKRoomBetReward::start(); }
  static void openWinners() { RQ_PkRoomRank::start(); }
};

}  // namespace

/// The effects as the shared scene sees them: the bets' totals and the user's stakes stand on the info panel, and
/// the clock is the info panel's state line, which the room keeps.
class RQ_PkRoom::Tips final : public hundred::RoomTips {
 public:
  // Holds counted references, so both views live at least as long as this adapter.
  Tips(RQ_PkRoomTip* tip, RQ_PkRoomInfo* info) : tip_(tip), info_(info) {}

  void reset() override { tip_->reset(); }
  // The clock calls do nothing because updateRoundSecond and onPhase write the state line through
  // Look.
  void startClock(int, float) override {}
  void updateClock(float) override {}
  void updateCurrTime(float) override {}
  void showTotalBetInfo(int area, int64_t amount) override { info_->updateTotalXiaZhu(area, amount); }
  void showSelfBetInfo(int area, int64_t amount) override { info_->updateSingleXiaZhu(area, amount); }
  void showDownALert() override {}
  void updateZhuangInfo(int64_t) override {}
  void updateShangZhuangCntVisible(bool) override {}
  void showTalk(int seat, const std::string& text) override { tip_->showTalk(seat, text); }
  void showFace(int uid, int seat, int faceIndex) override { tip_->showFace(uid, seat, faceIndex); }
  void showBigFace(int uid, int fromSeat, int toSeat, int magicId, int sex) override {
    tip_->showBigFace(uid, fromSeat, toSeat, magicId, sex);
  }
  void playBaoZhuangAnim(int) override {}
  void removeWinEffect() override { tip_->removeAllAnim(); }
  // The chip is dropped, so the user's own bet and another seat's bet end in the same coin effect.
  void showSendCoinEffect(int seat, int area, int64_t amount, int, bool animate) override {
    tip_->showSendNewCoinEffect(seat, area, amount, animate);
  }
  void showSendCoinEffect(int seat, int area, int64_t amount, bool animate) override {
    tip_->showSendNewCoinEffect(seat, area, amount, animate);
  }

 private:
  engine::RefPtr<RQ_PkRoomTip> tip_;
  engine::RefPtr<RQ_PkRoomInfo> info_;
};

class RQ_PkRoom::Look final : public hundred::RedBlackTable {
 public:
  // Reads the room's view pointers at each call, not here, so it must not be used before init has
  // created the views. The room owns it, which keeps the reference valid.
  Look(RQ_PkRoom& room) : room_(room) {}

  void resetCards() override { room_.cards_->reset(); }
  void sendNewCard(bool animated) override { room_.cards_->sendNewCard(animated); }
  void openTwoCard(int area, int c0, int c1, int c2, bool animated) override {
    room_.cards_->openTwoCard(area, c0, c1, c2, animated);
  }
  void openLastCardAndType(int area, int type, float delay, bool animated, int flag) override {
    room_.cards_->openLastCardAndType(area, type, delay, animated, flag);
  }
  void updateGameStateInfo(int state, int countdown) override { room_.info_->updateGameStateInfo(state, countdown); }
  void updateLuckBeiShu(int trips, int straightFlush, int flush, int straight, int pair) override {
    room_.info_->updateLuckBeiShu(trips, straightFlush, flush, straight, pair);
  }
  void updateLuckBeiWinEffect(int type, int flag) override { room_.info_->updateLuckBeiWinEffect(type, flag); }
  void resetXiaZhuInfo() override { room_.info_->resetXiaZhuInfo(); }
  void updateTableTrend() override { room_.info_->updateTableTrend(); }
  void updateBetLabel(int area, int flag) override { room_.action_->updateBetLabel(area, flag); }
  void resetBetLabel() override { room_.action_->resetBetLabel(); }
  void updateShiShiCaiView() override { room_.action_->updateShiShiCaiView(); }
  void showWinEffect(int black, int red, int lucky) override { room_.tip_->showWinEffect(black, red, lucky); }
  void showGoldToWinner(int black, int red, int lucky) override { room_.tip_->showGoldToWinner(black, red, lucky); }
  void showGoldToSeat(int seat) override { room_.tip_->showGoldToSeat(seat, 0); }
  void removeAllAnim() override { room_.tip_->removeAllAnim(); }
  // With over set, the effects get z-order 2 and the cards 1; otherwise the two are exchanged.
  // Both must change together, or they would share one level.
  void effectsOverCards(bool over) override {
    if (engine::Widget* tips = kit::widget(room_.layout(), "tip_root")) tips->setLocalZOrder(over ? kOver : kUnder);
    if (engine::Widget* cards = kit::widget(room_.layout(), "card_root")) cards->setLocalZOrder(over ? kUnder : kOver);
  }

 private:
  RQ_PkRoom& room_;
};

RQ_PkRoom::RQ_PkRoom() : HundredRoom(kRules, *pk(), rooms::kDragonTigerCard) {}

// Defined here because the header only forward-declares the view classes, and destroying the
// pointers to them needs the full types.
RQ_PkRoom::~RQ_PkRoom() = default;

// If the room cannot be created, the caller still gets a scene, only an empty one.
engine::Scene* RQ_PkRoom::scene() {
  engine::Scene* scene = engine::Scene::create();
  if (RQ_PkRoom* room = create()) scene->addChild(room);
  return scene;
}

RQ_PkRoom* RQ_PkRoom::create() { return engine::createWith<RQ_PkRoom>(); }

bool RQ_PkRoom::init() {
  pk()->enterRoom();
  if (!initRoom("RQ_PkRoom", kLayout, kSheets, kFirstPictures, kMarqueeY)) return false;
  // Passes on the minimum enterRoom has just assumed, so the model has a value until onTableInfo
  // brings the table's own.
  model()->speakerMinMoney = pk()->speakerMinMoney;
  for (const char* half : {"left_bg", "right_bg"}) {
    if (auto* desk = kit::widget<engine::ImageView>(layout(), half)) desk->loadTexture(kDesk);
  }
  // The armature data must be registered before create can find the armature by its name.
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("honghei_room/zjh_hhc_dh_vs.ExportJson");
  if (engine::Widget* top = kit::widget(layout(), "top_bg")) {
    if (engine::Armature* versus = engine::Armature::create("zjh_hhc_dh_vs")) {
      versus->setPosition(kVersusAt);
      top->addNode(versus, kVersusZ);
      versus->getAnimation()->play("VSfire");
    }
  }
  auto child = [this](const char* name) { return kit::widget(layout(), name); };
  action_ = RQ_PkRoomAction::create(child("action_root"));
  chat_ = RQ_PkRoomChat::create(child("chat"));
  players_ = RQ_PkRoomPlayers::create(child("player_root"));
  info_ = RQ_PkRoomInfo::create(child("info_root"));
  cards_ = RQ_PkRoomCard::create(child("card_root"));
  tip_ = RQ_PkRoomTip::create(child("tip_root"));
  // All six views are required: the code below uses them without further checks, so one missing
  // part of the layout makes init fail.
  if (!action_ || !chat_ || !players_ || !info_ || !cards_ || !tip_) return false;
  if (engine::Widget* strip = child("chat")) strip->setLocalZOrder(kChatZ);
  if (engine::Widget* hands = child("card_root")) hands->setLocalZOrder(kCardsZ);
  viewSet_ = std::make_unique<Views>(players_.get(), tip_.get(), action_.get(), chat_.get());
  tips_ = std::make_unique<Tips>(tip_.get(), info_.get());
  look_ = std::make_unique<Look>(*this);
  hundred::RoomViews views = viewSet_->views();
  // The generated set would send totals and stakes to the effects view. This replacement leads
  // them to the info panel, and it must happen before setViews receives the set.
  views.tips = tips_.get();
  setViews(views, std::make_unique<hundred::DialogsOf<RedBlackDialogTraits>>(), tip_.get());
  action_->setSelector({this, &RQ_PkRoom::actionCallback});
  players_->setSelector({this, &RQ_PkRoom::playerCallback});
  for (int seat = 0; seat < kRules.richSeats; ++seat) players_->resetTuhaoSeat(seat);
  players_->updateClientInfo();
  info_->resetXiaZhuInfo();
  // Coins fly between points that the effects view does not work out itself, so it is given them
  // here, once the other views exist. This loop includes ownSeat, so the user's own place gets a
  // point as well.
  for (int seat = 0; seat <= kRules.ownSeat; ++seat) {
    tip_->seatPoints[static_cast<std::size_t>(seat)] = players_->getSeatPos(seat);
  }
  for (int a = 0; a < kRules.areas; ++a) tip_->areaPoints[static_cast<std::size_t>(a)] = action_->getBetPos(a);
  tip_->jackpotPoint = action_->getRewardPos();
  schedule(&RQ_PkRoom::updateRoundSecond, kSecond);
  return true;
}

void RQ_PkRoom::onExit() {
  // The manager passes this flag to the process-wide model, so left set it would still name this
  // venue as entered after the scene is gone.
  RQ_PKRoomDataManager::setInRedBlackVenue(false);
  HundredRoom::onExit();
  model()->isBanker = false;
}

// Gives out a reference into the shared manager, so a change made through it outlives this scene,
// until the table information sends a new value.
int& RQ_PkRoom::autoBetSwitch() { return pk()->openAutoBet; }

void RQ_PkRoom::updateRoundSecond(float) {
  // Counts down before drawing, so the panel shows the new second: a stored 15 appears as 14.
  pk()->updateGameCdTime();
  look_->updateGameStateInfo(pk()->gameState, pk()->countdown);
  look_->updateShiShiCaiView();
}

void RQ_PkRoom::updateTipCardZorder(float) {
  // Opens one half of the gate in showsBetBroadcasts; the other half is flags_.resultShown.
  betsShown_ = true;
  look_->effectsOverCards(true);
}

void RQ_PkRoom::onTableInfo(JsonView m, int state, float) {
  RQ_PKRoomDataManager* data = pk();
  // Must come first: the state, the multiples and the strip drawn below are read from the manager,
  // not from the message.
  data->takeTable(m);
  model()->speakerMinMoney = data->speakerMinMoney;
  look_->updateGameStateInfo(data->gameState, data->countdown);
  const LuckyMultiples& x = data->multiples;
  look_->updateLuckBeiShu(x.trips, x.straightFlush, x.flush, x.straight, x.pair);
  look_->updateTableTrend();
  forEach(m["betinfos"], [this](JsonView entry) {
    // Only ever sets the flag, so a snapshot without a stake does not erase a bet already known.
    // The rest case below clears it afterwards, whatever the message listed.
    if (entry["mybet"].asInt64() >= 1) hasBet_ = true;
  });
  switch (static_cast<RoundState>(state)) {
    case RoundState::Rest:
      flags_.running = flags_.bettingOpen = false;
      // A resync after a cut in the pay-out finds the rest: the table is live again, as its own rest would make it.
      flags_.resultShown = true;
      hasBet_ = false;
      views_.tips->reset();
      look_->resetCards();
      break;
    // Joins a round already open for bets: the cards lie there without the deal animation, and
    // betsShown_ is left as it is, so no new two-second wait begins.
    case RoundState::Betting:
      flags_.resultShown = true;
      look_->resetCards();
      look_->sendNewCard(false);
      break;
    case RoundState::Settling: showTableHands(m); break;
    default: break;
  }
}

void RQ_PkRoom::showTableHands(JsonView m) {
  views_.seats->updateSuoXizhu();
  // A round joined after its hands were dealt shows them face up at once, without their badges.
  for (const hundred::red_black::RevealedHand& hand : hundred::red_black::readHands(m["cardinfos"], "id").hands) {
    look_->openTwoCard(hand.area, hand.cards[0], hand.cards[1], hand.cards[2], false);
    look_->openLastCardAndType(hand.area, hand.type, 0, false, hand.flag);
  }
  forEach(m["betinfos"], [this](JsonView entry) {
    const int area = entry["id"].asInt();
    // The area comes from the server, so a number outside this room's range is skipped before it
    // reaches the labels.
    if (hundred::isArea(rules_, area)) look_->updateBetLabel(area, entry["res"].asInt());
  });
  // The round is still being settled, so it counts as running but takes no more bets.
  flags_.running = true;
  flags_.bettingOpen = false;
}

void RQ_PkRoom::onPhase(int state) {
  // Stores the base class's state and countdown for the panel update at the end; the cast cuts
  // fractions, so 14.7 seconds become 14.
  pk()->updateGameStateAndCdTime(this->state(), static_cast<int>(countdown()));
  switch (static_cast<RoundState>(state)) {
    case RoundState::Rest:
      // The rest ends the pay-out: bet broadcasts may show again, and the user's stake of the past
      // round no longer counts as a bet.
      flags_.resultShown = true;
      hasBet_ = false;
      look_->resetCards();
      look_->resetXiaZhuInfo();
      look_->resetBetLabel();
      // Puts the cards back on top, ready for the next deal; updateTipCardZorder lifts the effects
      // again once that deal has had its time.
      look_->effectsOverCards(false);
      break;
    case RoundState::Betting:
      pk()->startBetting();
      // Closes the gate for bet broadcasts while the new cards are dealt.
      betsShown_ = false;
      look_->sendNewCard(true);
      // Drops a timer still waiting from an earlier betting state. If a second such state came 1.5
      // seconds after the first, the old timer would open the gate after half a second instead of
      // two.
      unschedule(&RQ_PkRoom::updateTipCardZorder);
      scheduleOnce(&RQ_PkRoom::updateTipCardZorder, kBetsShownAfter);
      break;
    default:
      // The pay-out, and any state that is neither betting nor the rest.
      RQ_Sound::playGameEffect(kSettlingEffect, 0);
      break;
  }
  look_->updateGameStateInfo(pk()->gameState, pk()->countdown);
}

void RQ_PkRoom::onTrend(JsonView m) {
  // The trend is stored even when no trend dialog is open; an open one is redrawn from the stored
  // lists.
  pk()->takeTrend(m);
  if (RQ_PkRoomTrend* trend = RQ_PkRoomTrend::open()) trend->initContent();
}
