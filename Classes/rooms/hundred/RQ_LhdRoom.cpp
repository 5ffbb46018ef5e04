/*
 * Builds the dragon-tiger table and turns its table and trend messages into what the player sees.
 * `init` empties the shared info, loads the layout through `initRoom`, makes the four views on its
 * child widgets and hands them to the base class, whose overrides then take the messages.
 * RQ_LhdRoomInfo carries the result lists from those messages to the strip and the dialogs. The
 * methods after `trendHeld` mostly pass on to the views, the dialogs or the base's command
 * handler.
 */
#include "rooms/hundred/RQ_LhdRoom.h"

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/hundred/AllKillDialogs.h"
#include "rooms/hundred/DragonTigerLook.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_AllKillBanker.h"
#include "rooms/hundred/RQ_AllKillChat.h"
#include "rooms/hundred/RQ_LhdAction.h"
#include "rooms/hundred/RQ_LhdPlayers.h"
#include "rooms/hundred/RQ_LhdRoomInfo.h"
#include "rooms/hundred/RQ_LhdTip.h"
#include "rooms/hundred/RQ_LhdTrend.h"
#include "services/pay/RQ_FastBuy.h"

using engine::JsonView;
using hundred::forEach;

namespace {

constexpr float kMarqueeY = 590;
constexpr int64_t kBigChipThreshold = 50'000'000;
constexpr int kMultipleSides = 2;  // dragon and tiger share "longhudouble"; the tie has "hedouble"

/// The sheets of this room alone; the hundred rooms' shared effects come with every one.
constexpr const char* kSheets[] = {
    "zjh_comm/niuniu_common",  "zjh_comm/game_vip",       "nn_room/room_comm",
    "brzjh_room/nn_dh_brdn_P", "longhuPk/nn_dh_lhd_lz_c", "longhuPk/nn_dh_lhd_lz_l",
    "longhuPk/nn_dh_lhd_lz_v", "longhuPk/nn_dh_lhd_p",    "longhuPk/nn_dh_jhc_sl_p",
};

/// Besides the sheets: the layout's background and the effects' sheets that the views load as they are built.
constexpr const char* kFirstPictures[] = {
    "longhuPk/lhd_room_bg.jpg",
    "brzjh_room/zjh_dh_baozhuang_p.png",
    "brzjh_room/zjh_dh_ym_p.png",
};

constexpr const hundred::RoomRules& kRules = hundred::kDragonTiger;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
RQ_LhdRoomInfo* info() { return RQ_LhdRoomInfo::getInstance(); }

}  // namespace

RQ_LhdRoom::RQ_LhdRoom() : HundredRoom(kRules, *info(), rooms::kDragonTigerCard) {}

RQ_LhdRoom::~RQ_LhdRoom() = default;

engine::Scene* RQ_LhdRoom::scene() {
  engine::Scene* scene = engine::Scene::create();
  // A room that could not be built leaves an empty scene, not a null one.
  if (RQ_LhdRoom* room = create()) scene->addChild(room);
  return scene;
}

std::vector<std::string> RQ_LhdRoom::firstPictures() { return HundredRoom::firstPictures(kSheets, kFirstPictures); }

RQ_LhdRoom* RQ_LhdRoom::create() { return engine::createWith<RQ_LhdRoom>(); }

bool RQ_LhdRoom::init() {
  // The info outlives the room, so the lists of an earlier visit are emptied before anything is
  // built on them.
  info()->init();
  if (!initRoom("RQ_LhdRoom", kLayout, kSheets, kFirstPictures, kMarqueeY)) return false;
  // The cards' sheet is read as the room opens, not in the frame that first turns a card.
  engine::SpriteFrameCache::getInstance()->pictureOnSheet("zjh_room/poker1/card_front.png");
  // Holds until the first table message brings its own "betflag".
  model()->betFlag = kBigChipThreshold;
  auto child = [this](const char* name) { return kit::widget(layout(), name); };
  // The views are made on children of the layout, so this has to follow `initRoom`. If one of them
  // can't be made, `init` fails before any view is wired up.
  action_ = RQ_LhdAction::create(child("action_root"));
  players_ = RQ_LhdPlayers::create(child("player_root"));
  tip_ = RQ_LhdTip::create(child("tip_root"));
  chat_ = RQ_LhdChat::create(child("chat_root"));
  if (!action_ || !players_ || !tip_ || !chat_) return false;
  viewSet_ = std::make_unique<Views>(players_.get(), tip_.get(), action_.get(), chat_.get());
  // The look gets plain pointers, while the room's RefPtrs own the views. `dtViews_` is declared
  // after them and so is destroyed before they are released.
  dtViews_ = std::make_unique<hundred::DragonTigerLook>(tip_.get(), action_.get());
  setViews(viewSet_->views(), std::make_unique<hundred::DialogsOf<hundred::LhdDialogTraits>>(), tip_.get());
  action_->setSelector({this, &RQ_LhdRoom::actionCallback});
  players_->setSelector({this, &RQ_LhdRoom::playerCallback});
  for (int seat = 0; seat < kRules.richSeats; ++seat) players_->resetTuhaoSeat(seat);
  players_->updateClientInfo();
  // The seat view knows where the seats are and the tip view flies the coins, so the points are
  // copied across once here. Coin flights read these copies; a seat or area moved later would need
  // them copied again.
  for (int seat = 0; seat < RQ_LhdTip::kSeats; ++seat) {
    tip_->seatPoints[static_cast<std::size_t>(seat)] = players_->getSeatPos(seat);
  }
  for (int a = 0; a < kRules.areas; ++a) tip_->areaPoints[static_cast<std::size_t>(a)] = action_->getBetPos(a);
  tip_->jackpotPoint = action_->getRewardPos();
  return true;
}

void RQ_LhdRoom::onTableInfo(JsonView m, int, float) {
  // Areas 0 and 1 read "longhudouble" and area 2 reads "hedouble".
  for (int area = 0; area < kRules.areas; ++area) {
    dtViews_->updateXiaZhuAreaBeiShu(area, m[area < kMultipleSides ? "longhudouble" : "hedouble"].asInt());
  }
  // The list is replaced, not extended, so a repeated table message does not double the dots.
  // `stripValues` reads it back, so it must be filled before the strip is drawn.
  info()->deskTrend.clear();
  forEach(m["newcardtypes"], [](JsonView v) { info()->deskTrend.push_back(v.asInt()); });
  dtViews_->updateTableTrendInfo(info()->stripValues());
  RQ_ZJHModel* zm = model();
  zm->betFlag = m["betflag"].asInt64();
  // Only the first table message of this room object sets the big-chip flag; later ones change
  // `betFlag` alone. Money equal to the limit counts: 50,000,000 against a betflag of 50,000,000
  // gives 1, one coin less gives 0.
  if (firstTable_) {
    firstTable_ = false;
    bigChip_ = zm->money >= zm->betFlag ? 1 : 0;
  }
}

void RQ_LhdRoom::onTrend(JsonView m) {
  // Refilled whole for each reply, and before the window opens. If `open` returns null the list is
  // kept all the same.
  info()->trend.clear();
  forEach(m["trendCardlist"], [](JsonView v) { info()->trend.push_back(v.asInt()); });
  if (RQ_LhdTrend* dialog = RQ_LhdTrend::open()) dialog->refreshTabContent();
}

// Held trend units spare the trend request while a result shows; nothing of this room fills them.
bool RQ_LhdRoom::trendHeld() const { return !info()->getAllKillTrend().empty(); }

// What no path of the room calls.

void RQ_LhdRoom::closeDialog() {
  RQ_LhdReward::stop();
  // The two tagged dialogs are looked up among the running scene's own children, not the room's;
  // the others are closed through their static stop calls.
  if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
    for (int tag : {RQ_LhdTrend::kTag, hundred::RoomDialogs::kBankerTag})
      if (engine::Node* dialog = running->getChildByTag(tag)) dialog->removeFromParent();
  }
  rooms::RQ_RoomUserInfo::stopRoomUserInfo();
  RQ_CommAlert::stop();
  RQ_AllkillTalk::stop();
  RQ_FastBuy::stopRQ_FastBuy();
}

// Nothing goes to the server: a login reply with "ret" 1 is made up here and put through
// `handler_cmd`, so the base handles it as that command.
void RQ_LhdRoom::cancelCallbackAlert() {
  Json::Value refused(Json::objectValue);
  refused["cmd"] = hundred::cmdOf(kRules, hundred::Msg::LoginReply);
  refused["ret"] = 1;
  JPacket packet;
  packet.tojson() = refused;
  handler_cmd(packet);
}

void RQ_LhdRoom::alertCallback(int) { core::screens().openFirstScene(); }

// The packet passed in is ignored. A new one holding just the bust command takes its place, so the
// handler finds no other field in it.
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
  // The bool as fourth argument picks the shorter overload, which throws coins at full size with a
  // jump of 90, not the 0.8 and 50 of the own coins.
  tip_->showSendCoinEffect(seat, area, amount, true);
}

// Counts those queued ahead of the player: second in a queue of three gives 1. A player who is not
// queued gets the queue's length, here 3, so a result equal to the length means "not in the
// queue".
int RQ_LhdRoom::getBankerNum() const {
  const auto& queue = info()->bankerQueue;
  for (std::size_t i = 0; i < queue.size(); ++i)
    if (queue[i].uid == model()->uid) return static_cast<int>(i);
  return static_cast<int>(queue.size());
}

void RQ_LhdRoom::tabCallBack(int x) { info()->tabIndex = x; }
