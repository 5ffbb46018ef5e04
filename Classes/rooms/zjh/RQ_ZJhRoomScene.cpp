/*
 * Builds the room, holds the state of its hand and resets it. `init` prepares the shared model and
 * seats, makes the five views out of one layout, connects their callbacks, and only then asks for
 * the room information and starts two schedules: `updateGame`, and the money refresh once a
 * second. Records are kept by seat id while the views work by position, with `getPosBySeatid`
 * leading from one to the other. The model and the seat records are shared with the views, so a
 * change to them shows once the matching view is updated.
 */
#include "rooms/zjh/RQ_ZJhRoomScene.h"

#include <algorithm>
#include <iterator>

#include "RQ_MyGUI/base/Level.h"
#include "RQ_MyGUI/base/Sheets.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/RQ_Sound.h"
#include "engine/director/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetLayer.h"
#include "rooms/common/CardSheet.h"
#include "rooms/common/ChargeRules.h"
#include "rooms/common/RoomMenu.h"
#include "rooms/common/RoomPreparation.h"
#include "rooms/common/SeatEffects.h"
#include "rooms/zjh/RQ_ZjhRoomAction.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "rooms/zjh/RQ_ZjhRoomPlayerAndCard.h"
#include "rooms/zjh/RQ_ZjhRoomRaise.h"
#include "rooms/zjh/RQ_ZjhRoomTable.h"
#include "rooms/zjh/RQ_ZjhRoomTip.h"
#include "rooms/zjh/ZjhPopUps.h"
#include "rooms/zjh/ZjhProtocol.h"
#include "services/loudspeaker/RQ_Marquee.h"
#include "services/loudspeaker/RQ_WorldTalk.h"

namespace {

constexpr float kMoneyRefresh = 1.0f;
constexpr int kMarqueeZ = 80;
constexpr int kMarqueeMode = 3;
constexpr int kHeadPlaces = 6;

// The sheets that the room and its views draw from; most hold the effects of its messages.
constexpr const char* kSheets[] = {
    "zjh_comm/niuniu_common",  "zjh_comm/game_vip",         "nn_room/room_comm",
    "zjh_room/nn_dh_szc_hs_p", "zjh_room/douni_wenzi_lizi", "zjh_room/nn_dh_jhc_sl_p",
    "Room/Chat/roomChat",      "zjh_room/hg_dh0",           "zjh_room/hg_dh1",
    "zjh_comm/zjh_comm",       "brzjh_room/sscai_cardtype", "brzjh_room/zjh_dh_sscicon_p",
    "zjh_room/chip",           "brzjh_room/goldenfall1",    "brzjh_room/goldenfall2",
    "brzjh_room/goldenfall3",
};

// Sheets whose pictures are named apart from them.
constexpr rooms::NamedSheet kNamedSheets[] = {
    {"Common/game_bn.plist", "Common/game_bn.pvr.ccz"},
    {"zjh_talk/comm_face.plist", "zjh_talk/comm_face.png"},
};

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
RQ_ZjhRoomDataManager* data() { return RQ_ZjhRoomDataManager::getInstance(); }

void loadSheets() {
  // Sheets that were loaded ahead are claimed under the layout's path, the same key that `prepare`
  // passes; then nothing is left to load here.
  if (rooms::takeSheetsLoadedAhead(RQ_ZJhRoomScene::kLayout)) return;
  kit::loadSheets(kSheets);
  auto* frames = engine::SpriteFrameCache::getInstance();
  for (const auto& [sheet, picture] : kNamedSheets) frames->addSpriteFramesWithFile(sheet, picture);
}

}  // namespace

JPacket RQ_ZJhRoomScene::endJpacket;
JPacket RQ_ZJhRoomScene::bigFaceJpacket;

RQ_ZJhRoomScene::RQ_ZJhRoomScene() : pump_(rooms::kZjhPump, *this) {}

// Defined here because the header only declares the view classes that its `RefPtr` members hold,
// while here they are complete.
RQ_ZJhRoomScene::~RQ_ZJhRoomScene() = default;

std::vector<std::string> RQ_ZJhRoomScene::firstPictures() {
  // The sheet that the cards' pictures are on, the room's largest picture, and then the room's own sheets.
  std::vector<std::string> pictures{rooms::kCardSheet};
  std::ranges::move(kit::sheetPictures(kSheets), std::back_inserter(pictures));
  for (const rooms::NamedSheet& named : kNamedSheets) pictures.emplace_back(named.picture);
  // The faces, which the seats' effects load as they are made.
  pictures.emplace_back(rooms::kFacesPicture);
  return pictures;
}

engine::Preparation RQ_ZJhRoomScene::prepare() { return rooms::prepareRoom(kSheets, kNamedSheets, kLayout); }

engine::Scene* RQ_ZJhRoomScene::scene() {
  engine::Scene* scene = engine::Scene::create();
  // If the room can't be made, the caller still gets a scene, but an empty one.
  if (RQ_ZJhRoomScene* room = create()) scene->addChild(room);
  return scene;
}

RQ_ZJhRoomScene* RQ_ZJhRoomScene::create() { return engine::createWith<RQ_ZJhRoomScene>(); }

bool RQ_ZJhRoomScene::init() {
  RQ_ZJHModel* m = model();
  m->inRoom = true;
  m->backgroundInRoom = false;
  m->inHall = false;
  m->roomHeartTime = 0;
  m->purchaseState = -1;
  setInHand(false);
  m->tookPart = false;
  m->reset();
  lastAnte_ = -1;
  switchAllowed_ = true;
  data()->set_hasExecuteJiaSuan(false);

  if (!Layer::init()) return false;
  setName("RQ_ZJhRoomScene");
  m->setRoomSelector(this, &RQ_ZJhRoomScene::observerRoomUpdateState);
  setKeypadEnabled(true);
  RQ_Sound::StopBgRQ_Sound();
  Level::getInstance()->setLevel(0);
  loadSheets();

  // The first money refresh, at the end of `init`, looks up the own record through `ownSeat`, so
  // the seats and the seat number are set well before it.
  data()->newSeats();
  data()->ownSeat = 0;

  layout_ = engine::LayoutReader::widgetFromFile(kLayout);
  if (!layout_) return false;
  engine::WidgetLayer* widgets = engine::WidgetLayer::create(0, true, true);
  widgets->addWidget(layout_);
  addChild(widgets);
  auto child = [this](const char* name) { return engine::seekWidgetByName(layout_, name); };
  table_ = RQ_ZjhRoomTable::create(child("table_layout"));
  raise_ = RQ_ZjhRoomRaise::create(child("raise_root"));
  action_ = RQ_ZjhRoomAction::create(child("action_root"));
  seats_ = RQ_ZjhRoomPlayerAndCard::create(child("card_player_root"));
  tip_ = RQ_ZjhRoomTip::create(child("tip_root"));
  // All five are checked together, because the code below and the refresh that runs each second
  // use them without a null check.
  if (!table_ || !raise_ || !action_ || !seats_ || !tip_) return false;
  raise_->setSelector({this, &RQ_ZJhRoomScene::raiseCallBack});
  action_->setSelector(this, &RQ_ZJhRoomScene::zjhRoomActionCallBack);
  seats_->setSelector({this, &RQ_ZJhRoomScene::zjhRoomCardPlayerCallBack});
  // Pushed in order from 0 to 5, so the index in the tip's list is the seat's position.
  for (int pos = 0; pos < kHeadPlaces; ++pos) tip_->headPlaces().push_back(seats_->getPlayerHeadViewPos(pos));

  if (m->labaSwitch == 1) {
    m->marqueeMode = kMarqueeMode;
    if (RQ_Marquee* marquee = RQ_Marquee::create()) {
      marquee->setSelfHideWhenNoMsg(true);
      marquee->setBgVisible(true);
      const engine::Size win = engine::Director::getInstance()->getWinSize();
      // The anchor is the middle of the marquee's top edge, so it hangs centred from the top of
      // the window: at 1280 by 720 it is placed at (640, 720).
      marquee->setAnchorPoint({0.5f, 1});
      marquee->setPosition(win.width / 2, win.height);
      marquee->setSelector(this, &RQ_ZJhRoomScene::talkCallBack);
      addChild(marquee, kMarqueeZ, kMarqueeTag);
    }
    // Paying for a loudspeaker line takes gold: the room asks for its figure again.
    m->setSelector(this, &RQ_ZJhRoomScene::updateFromBuyMoney);
  }

  // Asked for after the views and callbacks are in place, since the answer is played on them.
  send_enter_pk_roomInfo();
  schedule(&RQ_ZJhRoomScene::updateGame);
  // Called once by hand, so the figures are filled now and not a second later. The argument is not
  // used.
  updateClientUserMoney(0);
  schedule(&RQ_ZJhRoomScene::updateClientUserMoney, kMoneyRefresh);
  return true;
}

void RQ_ZJhRoomScene::onEnter() {
  // The priority is the negated level: level 0 gives 0, and level 150 would give -150.
  registerTouches(-Level::getInstance()->getLevel(), true);
  Layer::onEnter();
}

void RQ_ZJhRoomScene::onExit() {
  unregisterTouches();
  setKeypadEnabled(false);
  Layer::onExit();
}

// Touches that no widget or pop-up above took end here.
bool RQ_ZJhRoomScene::ccTouchBegan(engine::Touch*) { return true; }

// The back key does nothing while a compare is being chosen or played. Otherwise it opens the
// menu, whose choice reaches the same callback as the action bar's buttons.
void RQ_ZJhRoomScene::keyBackClicked() {
  if (data()->choosingTarget || data()->compareUnderWay) return;
  RQ_ZJhRoomBack::open({this, &RQ_ZJhRoomScene::zjhRoomActionCallBack});
}

void RQ_ZJhRoomScene::updateClientUserMoney(float) {
  // The model's money overwrites the own record's here, while `syncPlayerInfo` carries figures
  // from the record to the model. A sum written to the record alone therefore lasts only until the
  // next refresh.
  if (RQ_PlayerModel* own = ownRecord()) own->money = model()->money;
  seats_->updateClientPlayerInfo();
  action_->updateBtnState();
  table_->updateCurTime();
}

void RQ_ZJhRoomScene::talkCallBack(int) {
  // Both flags are cleared first, so they are clear even when the chat can't be made.
  model()->marqueeTapBlocked = false;
  model()->worldChatOpen = false;
  if (RQ_WorldTalk* talk = RQ_WorldTalk::create()) addChild(talk, RQ_WorldTalk::kZOrder, kWorldChatTag);
}

void RQ_ZJhRoomScene::resetGame() {
  foldSent_ = ownReady_ = handStarted_ = false;
  followOn_ = followArmed_ = followActing_ = false;
  allInFlag_ = 0;
  // The bar keeps its own follow flag apart from `followOn_`, so it has to be switched off as
  // well.
  action_->setGenDaoDiBtnEnable(false, false, false);
  setInHand(false);
  model()->tookPart = false;
  pump_.rearm();
  leaveChosen_ = false;
  pump_.setPaused(false);
  action_->resetAllBtnState(false);
  seats_->resetAllCard();
  seats_->removeAllChip();
  tip_->resetOperateTip();
  seats_->changeClientCardMengBanVisible(false, 0);
  seats_->removeAllTypeAnim();
  // These figures must be 0 before `updateTableLabels` reads them below.
  data()->curRound = 0;
  data()->curBet = 0;
  data()->pot = 0;
  model()->totalBet = 0;
  updateTableLabels();
  resetPlayer();
  syncPlayerInfo();
  // Runs last, so that the ready logic meets cleared flags, figures and records.
  if (data()->handRunning) dealReadyLogic();
}

// Clears what a seat gathered during a hand, both in its record and at its place on the table. The
// players stay seated and their money is untouched.
void RQ_ZJhRoomScene::resetPlayer() {
  for (auto& [seatId, record] : data()->seats) {
    record->roundValues[kComparableFrom] = 0;
    record->roundValues[kDouble] = 0;
    record->roundValues[kDoubleKept] = 0;
    record->roundValues[kChange] = 0;
    record->bet = 0;
    seats_->updateTouZhuInfo(false, getPosBySeatid(seatId), 0);
  }
  seats_->stopPlayerTimer();
}

void RQ_ZJhRoomScene::syncPlayerInfo() {
  RQ_PlayerModel* own = ownRecord();
  RQ_ZJHModel* m = model();
  // `ownSeat` starts as 0 before the real seat is known, so the record found there may be another
  // player's. Comparing the ids keeps his gold out of the model.
  if (!own || own->uid != m->uid) return;
  m->setCommonMoney(own->money);
  m->rmb = own->rmb;
  m->coin = own->coin;
  m->matchStake = own->matchStake;
}

void RQ_ZJhRoomScene::initRaise() {
  // When the venue is not in the list, the earlier raise levels stay.
  if (const RQ_RoomModel* venue = enteredVenue()) model()->raiseLevels = venue->info;
}

const RQ_RoomModel* RQ_ZJhRoomScene::enteredVenue() { return rooms::enteredVenue(); }

// Only draws: the single bet and the round come from the room data and the total from the model,
// so callers change those first.
void RQ_ZJhRoomScene::updateTableLabels() {
  table_->updateDanZhu(data()->curBet);
  table_->updateCurRound(data()->curRound);
  table_->updateTotalZhu(model()->totalBet);
}

// The model holds this in two flags, and setting them together keeps them equal. The action bar
// reads `inHand` before it lets the player switch follow to the end.
void RQ_ZJhRoomScene::setInHand(bool inHand) {
  model()->zjhRoundActive = inHand;
  model()->inHand = inHand;
}

// Null while the own seat has no record, so callers check the result.
RQ_PlayerModel* RQ_ZJhRoomScene::ownRecord() const { return data()->seat(data()->ownSeat); }

bool RQ_ZJhRoomScene::isMyPlayer(int seatId) const { return seatId == data()->ownSeat; }
int RQ_ZJhRoomScene::getPosBySeatid(int seatId) const { return data()->getPosBySeatid(seatId); }
int RQ_ZJhRoomScene::getSeatidByPos(int pos) const { return data()->getSeatidByPos(pos); }

// A seat without a record gives 0.
int RQ_ZJhRoomScene::getSexBySeatid(int seatId) const {
  const RQ_PlayerModel* record = data()->seat(seatId);
  return record ? record->sex : 0;
}

bool RQ_ZJhRoomScene::isState(int state) const { return model()->tableState == state; }

// Counts the seats whose `betting` is exactly 1: values of 1, 0, 2 and 1 give 2.
int RQ_ZJhRoomScene::bettingCount() const {
  int count = 0;
  for (const auto& [seatId, record] : data()->seats) count += record->betting == 1 ? 1 : 0;
  return count;
}
