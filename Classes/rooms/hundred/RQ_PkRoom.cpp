#include "rooms/hundred/RQ_PkRoom.h"

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/hundred/AllKillDialogs.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_AllKillAction.h"
#include "rooms/hundred/RQ_AllKillChat.h"
#include "rooms/hundred/RQ_AllKillPlayers.h"
#include "rooms/hundred/RQ_AllKillTip.h"
#include "rooms/hundred/RQ_PKRoomDataManager.h"

using engine::JsonView;
using hundred::forEach;
using hundred::RoundState;

namespace {

constexpr const char* kLayout = "brzjh_room/game_allkill_1.json";
constexpr float kMarqueeY = 620;
constexpr float kSecond = 1.0f;
constexpr float kBetsShownAfter = 2.0f;
constexpr int kSettlingEffect = 43;

constexpr const char* kSheets[] = {
    "zjh_comm/niuniu_common",
    "zjh_comm/game_vip",
    "nn_room/room_comm",
    "brzjh_room/nn_dh_brdn_P",
    "nn_room/zjh_dh_dn_wenzi",
    "nn_room/douni_wenzi_lizi",
    "zjh_room/hg_dh0",
    "zjh_room/hg_dh1",
    "zjh_comm/zjh_comm",
    "brzjh_room/sscai_cardtype",
    "brzjh_room/zjh_dh_sscicon_p",
    "brzjh_room/goldenfall1",
    "brzjh_room/goldenfall2",
    "brzjh_room/goldenfall3",
    "zjh_talk/comm_face",
    "brzjh_room/brzjh_room_p",
};

/// The room drawn with the bull room's views: their codes, on the room's own rules.
constexpr hundred::RoomRules kRules = [] {
  hundred::RoomRules rules = hundred::kRedBlack;
  const hundred::RoomRules& views = hundred::kBull;
  rules.firstChipCode = views.firstChipCode;
  rules.firstSeatCode = views.firstSeatCode;
  rules.crowdCode = views.crowdCode;
  rules.ownHeadCode = views.ownHeadCode;
  rules.repeatCode = views.repeatCode;
  rules.bankerHeadCode = -1;
  rules.codes = views.codes;
  rules.codes.applyBank = rules.codes.leaveBank = rules.codes.jackpot = 0;
  return rules;
}();

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
RQ_PKRoomDataManager* pk() { return RQ_PKRoomDataManager::getInstance(); }

}  // namespace

/// The red-black table as the bull room's views can show it: the winning side lit and its coins moved; the hands
/// and the info panel have no widgets there.
class RQ_PkRoom::BullLook final : public hundred::RedBlackTable {
 public:
  explicit BullLook(RQ_AllKillTip* tip) : tip_(tip) {}

  void resetCards() override {}
  void sendNewCard(bool) override {}
  void openTwoCard(int, int, int, int, bool) override {}
  void openLastCardAndType(int, int, float, bool, int) override {}
  void updateGameStateInfo(int, int) override {}
  void updateLuckBeiShu(int, int, int, int, int) override {}
  void updateLuckBeiWinEffect(int, int) override {}
  void resetXiaZhuInfo() override {}
  void updateTableTrend() override {}
  void updateBetLabel(int, int) override {}
  void resetBetLabel() override {}
  void updateShiShiCaiView() override {}
  void showWinEffect(int black, int red, int) override {
    if (black == 0 || red == 0) tip_->showWinEffect(black == 0 ? 1 : 0);
  }
  void showGoldToWinner(int black, int red, int) override {
    if (black != 0 && red != 0) return;
    tip_->showGoldEffect(std::vector<ShowCardModel>{{.seat = black == 0 ? 1 : 0, .winMoney = 1}});
  }
  void showGoldToSeat(int) override {}
  void removeAllAnim() override { tip_->removeWinEffect(); }
  void effectsOverCards(bool) override {}

 private:
  engine::RefPtr<RQ_AllKillTip> tip_;
};

RQ_PkRoom::RQ_PkRoom() : HundredRoom(kRules, *pk(), rooms::kDragonTigerCard) {}

RQ_PkRoom::~RQ_PkRoom() = default;

engine::Scene* RQ_PkRoom::scene() {
  engine::Scene* scene = engine::Scene::create();
  if (RQ_PkRoom* room = create()) scene->addChild(room);
  return scene;
}

RQ_PkRoom* RQ_PkRoom::create() { return engine::createWith<RQ_PkRoom>(); }

bool RQ_PkRoom::init() {
  pk()->enterRoom();
  if (!initRoom("RQ_PkRoom", kLayout, kSheets, kMarqueeY)) return false;
  model()->speakerMinMoney = pk()->speakerMinMoney;
  auto child = [this](const char* name) { return kit::widget(layout(), name); };
  action_ = RQ_AllKillAction::create(child("action"));
  players_ = RQ_AllKillPlayers::create(child("player"));
  tip_ = RQ_AllKillTip::create(child("tip"));
  chat_ = RQ_AllKillChat::create(child("chat"));
  if (!action_ || !players_ || !tip_ || !chat_) return false;
  if (engine::Widget* hands = child("card")) hands->setVisible(false);
  viewSet_ = std::make_unique<Views>(players_.get(), tip_.get(), action_.get(), chat_.get());
  look_ = std::make_unique<BullLook>(tip_.get());
  setViews(viewSet_->views(), std::make_unique<hundred::DialogsOf<hundred::AllKillDialogTraits>>(), tip_.get());
  action_->setSelector({this, &RQ_PkRoom::actionCallback});
  players_->setSelector({this, &RQ_PkRoom::playerCallback});
  for (int seat = 0; seat < RQ_AllKillPlayers::kRichSeats; ++seat) players_->resetTuhaoSeat(seat);
  players_->updateClientInfo();
  look_->resetXiaZhuInfo();
  for (int seat = 0; seat < RQ_AllKillTip::kSeats; ++seat) {
    tip_->seatPoints[static_cast<std::size_t>(seat)] = players_->getSeatPos(seat);
  }
  for (int a = 0; a < kRules.areas; ++a) tip_->areaPoints[static_cast<std::size_t>(a)] = action_->getBetPos(a);
  tip_->jackpotPoint = action_->getRewardPos();
  schedule(&RQ_PkRoom::updateRoundSecond, kSecond);
  return true;
}

void RQ_PkRoom::onExit() {
  RQ_PKRoomDataManager::setInRedBlackVenue(false);
  HundredRoom::onExit();
}

void RQ_PkRoom::updateRoundSecond(float) {
  pk()->updateGameCdTime();
  look_->updateGameStateInfo(pk()->gameState, pk()->countdown);
  look_->updateShiShiCaiView();
}

void RQ_PkRoom::updateTipCardZorder(float) {
  betsShown_ = true;
  look_->effectsOverCards(true);
}

void RQ_PkRoom::onTableInfo(JsonView m, int state, float) {
  RQ_PKRoomDataManager* data = pk();
  data->takeTable(m);
  model()->speakerMinMoney = data->speakerMinMoney;
  look_->updateGameStateInfo(data->gameState, data->countdown);
  const LuckyMultiples& x = data->multiples;
  look_->updateLuckBeiShu(x.trips, x.straightFlush, x.flush, x.straight, x.pair);
  look_->updateTableTrend();
  forEach(m["betinfos"], [this](JsonView entry) {
    if (entry["mybet"].asInt64() >= 1) hasBet_ = true;
  });
  switch (static_cast<RoundState>(state)) {
    case RoundState::Rest:
      flags_.running = flags_.bettingOpen = false;
      views_.tips->reset();
      look_->resetCards();
      break;
    case RoundState::Betting:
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
    if (hundred::isArea(rules_, area)) look_->updateBetLabel(area, entry["res"].asInt());
  });
  flags_.running = true;
  flags_.bettingOpen = false;
}

void RQ_PkRoom::onPhase(int state) {
  pk()->updateGameStateAndCdTime(this->state(), static_cast<int>(countdown()));
  switch (static_cast<RoundState>(state)) {
    case RoundState::Rest:
      flags_.resultShown = true;
      hasBet_ = false;
      look_->resetCards();
      look_->resetXiaZhuInfo();
      look_->resetBetLabel();
      look_->effectsOverCards(false);
      break;
    case RoundState::Betting:
      pk()->startBetting();
      betsShown_ = false;
      look_->sendNewCard(true);
      unschedule(&RQ_PkRoom::updateTipCardZorder);
      scheduleOnce(&RQ_PkRoom::updateTipCardZorder, kBetsShownAfter);
      break;
    case RoundState::Settling: RQ_Sound::playGameEffect(kSettlingEffect, 0); break;
    default: break;
  }
  look_->updateGameStateInfo(pk()->gameState, pk()->countdown);
}

void RQ_PkRoom::onTrend(JsonView m) {
  pk()->takeTrend(m);
  // The trend window of this room's views redraws from the data when it is open.
}
