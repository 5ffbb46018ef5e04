/*
 * Builds the hundred-player bull room on top of `HundredRoom`, and turns its table, phase and
 * trend messages into calls on the card view and the shared room info. `init` makes one view on
 * each named part of the layout, hands them to the base class, and then gives the tip the
 * positions that the player and action views measured. Cards are handled here through `cards_`,
 * which is not among the views passed to the base.
 */
#include "rooms/hundred/RQ_BRZjhRoom.h"

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/hundred/AllKillDialogs.h"
#include "rooms/hundred/RQ_AllKillAction.h"
#include "rooms/hundred/RQ_AllKillCard.h"
#include "rooms/hundred/RQ_AllKillChat.h"
#include "rooms/hundred/RQ_AllKillPlayers.h"
#include "rooms/hundred/RQ_AllKillRoomInfo.h"
#include "rooms/hundred/RQ_AllKillTip.h"
#include "rooms/hundred/RQ_AllKillTrend.h"

using engine::JsonView;
using hundred::forEach;

namespace {

constexpr float kMarqueeY = 595;
constexpr int64_t kSpeakerMinimum = 100000;

/// The sheets of this room alone; the hundred rooms' shared effects come with every one.
constexpr const char* kSheets[] = {
    "zjh_comm/niuniu_common",  "zjh_comm/game_vip",          "nn_room/room_comm",
    "brzjh_room/nn_dh_brdn_P", "brzjh_room/nn_dh_brc_dn_lz", "brzjh_room/brzjh_room_p",
};

/// Besides the sheets: the layout's background and the effects' sheets that the views load as they are built.
constexpr const char* kFirstPictures[] = {
    "brzjh_room/brzjh_room_bg.jpg",
    "brzjh_room/nn_dh_brc_hs_p.png",
    "brzjh_room/zjh_dh_baozhuang_p.png",
    "brzjh_room/zjh_dh_ym_p.png",
};

// The same object is given to the base class in the constructor, so both work on one set of lists.
RQ_AllKillRoomInfo* info() { return RQ_AllKillRoomInfo::getInstance(); }

}  // namespace

RQ_BRZjhRoom::RQ_BRZjhRoom() : HundredRoom(hundred::kBull, *info(), rooms::kHundredBullCard) {}

RQ_BRZjhRoom::~RQ_BRZjhRoom() = default;

engine::Scene* RQ_BRZjhRoom::scene() {
  engine::Scene* scene = engine::Scene::create();
  // The scene is returned even when the room could not be created; it is then empty.
  if (RQ_BRZjhRoom* room = create()) scene->addChild(room);
  return scene;
}

std::vector<std::string> RQ_BRZjhRoom::firstPictures() { return HundredRoom::firstPictures(kSheets, kFirstPictures); }

RQ_BRZjhRoom* RQ_BRZjhRoom::create() { return engine::createWith<RQ_BRZjhRoom>(); }

bool RQ_BRZjhRoom::init() {
  // Emptied before anything is built, so that no view or dialog meets the lists of an earlier
  // visit.
  info()->init();
  if (!initRoom("RQ_BRZjhRoom", kLayout, kSheets, kFirstPictures, kMarqueeY)) return false;
  RQ_ZJHModel::getInstance()->speakerMinMoney = kSpeakerMinimum;
  // Usable only after `initRoom`, which is given the layout these parts are looked up in.
  auto child = [this](const char* name) { return kit::widget(layout(), name); };
  action_ = RQ_AllKillAction::create(child("action"));
  players_ = RQ_AllKillPlayers::create(child("player"));
  cards_ = RQ_AllKillCard::create(child("card"));
  tip_ = RQ_AllKillTip::create(child("tip"));
  chat_ = RQ_AllKillChat::create(child("chat"));
  if (!action_ || !players_ || !cards_ || !tip_ || !chat_) return false;
  // Takes plain pointers, so the members above have to keep the views alive for as long as the set
  // is used.
  viewSet_ = std::make_unique<Views>(players_.get(), tip_.get(), action_.get(), chat_.get());
  setViews(viewSet_->views(), std::make_unique<hundred::DialogsOf<hundred::AllKillDialogTraits>>(), tip_.get());
  action_->setSelector({this, &RQ_BRZjhRoom::actionCallback});
  players_->setSelector({this, &RQ_BRZjhRoom::playerCallback});
  for (int seat = 0; seat < RQ_AllKillPlayers::kRichSeats; ++seat) players_->resetTuhaoSeat(seat);
  players_->updateClientInfo();
  // The tip cannot place anything by itself: its anchors are zero until these loops copy them,
  // which needs the player and action views to exist.
  for (int seat = 0; seat < RQ_AllKillTip::kSeats; ++seat) {
    tip_->seatPoints[static_cast<std::size_t>(seat)] = players_->getSeatPos(seat);
  }
  for (int a = 0; a < RQ_AllKillTip::kAreas; ++a) tip_->areaPoints[static_cast<std::size_t>(a)] = action_->getBetPos(a);
  tip_->jackpotPoint = action_->getRewardPos();
  return true;
}

// Puts up the cards for a table found in the middle of a round. Betting passes false to
// `sendCard`, where `onPhase` passes true for a phase that starts while the user is in the room.
void RQ_BRZjhRoom::onTableInfo(JsonView m, int state, float) {
  cards_->removeAllCardTypeAnim();
  switch (static_cast<hundred::RoundState>(state)) {
    case hundred::RoundState::None: cards_->reset(); break;
    case hundred::RoundState::Betting: cards_->sendCard(false); break;
    default: {
      // A round joined after its hands were turned shows them at once, each with the result of its area.
      std::array<int, hundred::bull::kBankerHand + 1> results{0, 0, 0, 0, 2};
      std::size_t j = 0;
      forEach(m["betinfos"], [&](JsonView entry) {
        if (j < results.size()) results[j++] = entry["res"].asInt() != 1 ? 1 : 0;
      });
      cards_->reset();
      std::size_t k = 0;
      forEach(m["cardinfos"], [&](JsonView entry) {
        std::vector<int> hand;
        forEach(entry["cards"], [&](JsonView c) { hand.push_back(c.asInt()); });
        // A hand beyond the known results is shown with 0.
        const int result = k < results.size() ? results[k] : 0;
        ++k;
        cards_->showCard(entry["id"].asInt(), hand, entry["cardtype"].asInt(), result, false);
      });
      break;
    }
  }
}

// The other phases leave the cards on the table as they are.
void RQ_BRZjhRoom::onPhase(int state) {
  switch (static_cast<hundred::RoundState>(state)) {
    case hundred::RoundState::Rest: cards_->reset(); break;
    case hundred::RoundState::Betting: cards_->sendCard(true); break;
    default: break;
  }
}

void RQ_BRZjhRoom::onTrend(JsonView m) {
  // A message carries the whole list, so the old one goes first; adding to it would repeat rounds.
  info()->cleanAllKillTrend();
  forEach(m["trendlist"], [](JsonView round) {
    AllKillTrendUnit unit;
    for (int k = 0; k < 4; ++k) unit.flags[static_cast<std::size_t>(k)] = round["trendinfo"][k]["flag"].asInt();
    info()->recordAllKillTrend(unit);
  });
  // An open dialog has to be told to redraw. One opened later reads the new list by itself.
  if (RQ_AllKillTrend* dialog = RQ_AllKillTrend::open()) dialog->initContent();
}

// False after room entry and also after a message with no rounds, since only the list itself is
// looked at.
bool RQ_BRZjhRoom::trendHeld() const { return !info()->getAllKillTrend().empty(); }
