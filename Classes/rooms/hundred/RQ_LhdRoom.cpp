#include "rooms/hundred/RQ_LhdRoom.h"

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/hundred/AllKillDialogs.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_AllKillAction.h"
#include "rooms/hundred/RQ_AllKillChat.h"
#include "rooms/hundred/RQ_AllKillPlayers.h"
#include "rooms/hundred/RQ_AllKillTip.h"
#include "rooms/hundred/RQ_AllKillTrend.h"
#include "rooms/hundred/RQ_LhdRoomInfo.h"
#include "services/pay/RQ_FastBuy.h"

using engine::JsonView;
using hundred::forEach;

namespace {

constexpr const char* kLayout = "brzjh_room/game_allkill_1.json";
constexpr float kMarqueeY = 590;
constexpr int64_t kBigChipThreshold = 50'000'000;
constexpr int kMultipleSides = 2;  // dragon and tiger share "longhudouble"; the tie has "hedouble"

constexpr const char* kSheets[] = {
    "zjh_comm/niuniu_common",  "zjh_comm/game_vip",       "nn_room/room_comm",         "brzjh_room/nn_dh_brdn_P",
    "longhuPk/nn_dh_lhd_lz_c", "longhuPk/nn_dh_lhd_lz_l", "longhuPk/nn_dh_lhd_lz_v",   "longhuPk/nn_dh_lhd_p",
    "longhuPk/nn_dh_jhc_sl_p", "nn_room/zjh_dh_dn_wenzi", "nn_room/douni_wenzi_lizi",  "zjh_room/hg_dh0",
    "zjh_room/hg_dh1",         "zjh_comm/zjh_comm",       "brzjh_room/sscai_cardtype", "brzjh_room/zjh_dh_sscicon_p",
    "brzjh_room/goldenfall1",  "brzjh_room/goldenfall2",  "brzjh_room/goldenfall3",    "zjh_talk/comm_face",
    "brzjh_room/brzjh_room_p",
};

/// The room drawn with the bull room's views: their codes, on the room's own rules.
constexpr hundred::RoomRules kRules = [] {
  hundred::RoomRules rules = hundred::kDragonTiger;
  const hundred::RoomRules& views = hundred::kBull;
  rules.firstChipCode = views.firstChipCode;
  rules.firstSeatCode = views.firstSeatCode;
  rules.crowdCode = views.crowdCode;
  rules.ownHeadCode = views.ownHeadCode;
  rules.repeatCode = views.repeatCode;
  rules.bankerHeadCode = views.bankerHeadCode;
  rules.codes = views.codes;
  return rules;
}();

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
RQ_LhdRoomInfo* info() { return RQ_LhdRoomInfo::getInstance(); }

}  // namespace

/// The settlement's cards and coins as the bull room's effects can show them: the winner marked, the coins of the
/// areas moved.
class RQ_LhdRoom::BullLook final : public hundred::DragonTigerTable {
 public:
  explicit BullLook(RQ_AllKillTip* tip) : tip_(tip) {}

  void playCardJieSuanAnim(int winner, int, int, bool) override { tip_->showWinEffect(winner); }
  void moveFailCoinToZhuang(int first, int second) override {
    for (int area : {first, second}) tip_->showGoldEffect(bankerPoint(), area, 0, 0, false);
  }
  void moveZhuangCoinToWinArea(int area) override {
    winner_ = area;
    tip_->showGoldEffect(std::vector<ShowCardModel>{{.seat = area, .winMoney = 1}});
  }
  void sendCoinToWinSeat() override {
    const std::vector<int>& seats = info()->winningSeats;
    if (seats.empty() || winner_ < 0) return;
    tip_->showGoldEffect(tip_->seatPoints[static_cast<std::size_t>(seats.front())], winner_, 40, 30, false);
    winner_ = -1;
  }
  void updateXiaZhuAreaBeiShu(int, int) override {}
  void updateTableTrendInfo(const std::vector<int>&) override {}

 private:
  engine::Vec2 bankerPoint() const { return tip_->seatPoints[static_cast<std::size_t>(kRules.bankerSeat)]; }

  engine::RefPtr<RQ_AllKillTip> tip_;
  int winner_ = -1;
};

RQ_LhdRoom::RQ_LhdRoom() : HundredRoom(kRules, *info(), rooms::kDragonTigerCard) {}

RQ_LhdRoom::~RQ_LhdRoom() = default;

engine::Scene* RQ_LhdRoom::scene() {
  engine::Scene* scene = engine::Scene::create();
  if (RQ_LhdRoom* room = create()) scene->addChild(room);
  return scene;
}

RQ_LhdRoom* RQ_LhdRoom::create() { return engine::createWith<RQ_LhdRoom>(); }

bool RQ_LhdRoom::init() {
  info()->init();
  if (!initRoom("RQ_LhdRoom", kLayout, kSheets, kMarqueeY)) return false;
  model()->betFlag = kBigChipThreshold;
  auto child = [this](const char* name) { return kit::widget(layout(), name); };
  action_ = RQ_AllKillAction::create(child("action"));
  players_ = RQ_AllKillPlayers::create(child("player"));
  tip_ = RQ_AllKillTip::create(child("tip"));
  chat_ = RQ_AllKillChat::create(child("chat"));
  if (!action_ || !players_ || !tip_ || !chat_) return false;
  // The bull room's hands lie on the same layout; this room shows none.
  if (engine::Widget* hands = child("card")) hands->setVisible(false);
  viewSet_ = std::make_unique<Views>(players_.get(), tip_.get(), action_.get(), chat_.get());
  dtViews_ = std::make_unique<BullLook>(tip_.get());
  setViews(viewSet_->views(), std::make_unique<hundred::DialogsOf<hundred::AllKillDialogTraits<kRules>>>(), tip_.get());
  action_->setSelector({this, &RQ_LhdRoom::actionCallback});
  players_->setSelector({this, &RQ_LhdRoom::playerCallback});
  for (int seat = 0; seat < kRules.richSeats; ++seat) players_->resetTuhaoSeat(seat);
  players_->updateClientInfo();
  for (int seat = 0; seat < RQ_AllKillTip::kSeats; ++seat) {
    tip_->seatPoints[static_cast<std::size_t>(seat)] = players_->getSeatPos(seat);
  }
  for (int a = 0; a < kRules.areas; ++a) tip_->areaPoints[static_cast<std::size_t>(a)] = action_->getBetPos(a);
  tip_->jackpotPoint = action_->getRewardPos();
  return true;
}

void RQ_LhdRoom::onTableInfo(JsonView m, int, float) {
  for (int area = 0; area < kRules.areas; ++area) {
    dtViews_->updateXiaZhuAreaBeiShu(area, m[area < kMultipleSides ? "longhudouble" : "hedouble"].asInt());
  }
  info()->deskTrend.clear();
  forEach(m["newcardtypes"], [](JsonView v) { info()->deskTrend.push_back(v.asInt()); });
  dtViews_->updateTableTrendInfo(info()->stripValues());
  RQ_ZJHModel* zm = model();
  zm->betFlag = m["betflag"].asInt64();
  if (firstTable_) {
    firstTable_ = false;
    bigChip_ = zm->money >= zm->betFlag ? 1 : 0;
  }
}

void RQ_LhdRoom::onTrend(JsonView m) {
  info()->trend.clear();
  forEach(m["trendCardlist"], [](JsonView v) { info()->trend.push_back(v.asInt()); });
  if (RQ_AllKillTrend* dialog = RQ_AllKillTrend::open()) dialog->initContent();
}

// What no path of the room calls.

void RQ_LhdRoom::closeDialog() {
  RQ_AllKillReward::stop();
  if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
    for (int tag : {RQ_AllKillTrend::kTag, hundred::RoomDialogs::kBankerTag})
      if (engine::Node* dialog = running->getChildByTag(tag)) dialog->removeFromParent();
  }
  rooms::RQ_RoomUserInfo::stopRoomUserInfo();
  RQ_CommAlert::stop();
  RQ_AllkillTalk::stop();
  RQ_FastBuy::stopRQ_FastBuy();
}

void RQ_LhdRoom::cancelCallbackAlert() {
  Json::Value refused(Json::objectValue);
  refused["cmd"] = hundred::cmdOf(kRules, hundred::Msg::LoginReply);
  refused["ret"] = 1;
  JPacket packet;
  packet.tojson() = refused;
  handler_cmd(packet);
}

void RQ_LhdRoom::alertCallback(int) { core::screens().openFirstScene(); }

void RQ_LhdRoom::handler_server_baozhuang(JPacket&) {
  Json::Value bust(Json::objectValue);
  bust["cmd"] = hundred::cmdOf(kRules, hundred::Msg::BankerBust);
  JPacket packet;
  packet.tojson() = bust;
  handler_cmd(packet);
}

void RQ_LhdRoom::showBoxCallBack() { actionCallBack(hundred::kMenuBank); }

void RQ_LhdRoom::stopJiangchiAnim(float) { action_->showCaiChiAnim(false); }

void RQ_LhdRoom::testAnim() { dtViews_->playCardJieSuanAnim(0, 5, 5, true); }

void RQ_LhdRoom::sendXianCoinEffect(int seat, int area, int64_t amount) {
  tip_->showSendCoinEffect(seat, area, amount, true);
}

int RQ_LhdRoom::getBankerNum() const {
  const auto& queue = info()->bankerQueue;
  for (std::size_t i = 0; i < queue.size(); ++i)
    if (queue[i].uid == model()->uid) return static_cast<int>(i);
  return static_cast<int>(queue.size());
}

void RQ_LhdRoom::tabCallBack(int x) { info()->tabIndex = x; }
