#pragma once

#include <json/value.h>

#include <functional>

#include "RQ_MyGUI/base/ModalLayer.h"
#include "core/model/MSGDATA.h"
#include "core/model/ModelChat.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/base/Callback.h"
#include "rooms/common/ChatPanel.h"
#include "rooms/common/RoomMenu.h"
#include "rooms/hundred/AutoMode.h"
#include "rooms/hundred/HundredTable.h"
#include "rooms/hundred/OldChatWindow.h"
#include "rooms/hundred/RoomRules.h"

class RQ_PlayerModel;
namespace rooms {
struct CardMessages;
}

namespace engine {
class ListView;
class Node;
class Scene;
}  // namespace engine

/// What the hundred-player bull room opens beside its own dialogs, and the messages it keeps whole for later
/// steps: the last jackpot information and the last show-cards message.
namespace hundred {

/// The bull room's rows of the slide-down menu: leave, help and the winners board.
rooms::MenuRules allKillMenuRules();
void openRoomMenu(engine::Callback<void(int)> onCode);
/// The bull room's rows of the chat panel, and its typed line: the automatic mode's commands, then the checks.
rooms::ChatRules allKillChatRules();
/// A room's chat panel rows: its messages, its phrases, the record of its table and its remembered tab.
rooms::ChatRules roomChatRules(const RoomRules& room, const HundredTable& table, const TalkList& talks, int* tab);
rooms::LineVerdict allKillLine(const std::string& typed, const CommandRules& commands = kPanelCommands);
/// The dragon-tiger room's rows of the chat panel: its messages, its nine phrases, its record and its tab.
rooms::ChatRules dragonTigerChatRules();
/// The automatic mode's settings, which live in the model between rooms.
AutoSettings savedAutoSettings();
void saveAutoSettings(const AutoSettings& settings);
void openChatPanel(engine::Node* room);
/// The player card of a seat, sending faces with the room's messages.
void openPlayerCard(const RQ_PlayerModel& seat, int seatId, engine::Node* tipNode, const rooms::CardMessages& messages);
/// The helps that the application hands the room: the bull page of the games' help (menu code 24) and the hall's
/// game help (code 25).
enum class Help { Game, Hall };
/// The game help opens on the room's page of the games' help.
void setHelp(Help help, std::function<void(int page)> opener);
void openHelp(Help help, int page = 0);

/// The last jackpot information and show-cards messages of each room, kept for the process.
void keepJackpotInfo(const Json::Value& message, const RoomRules& rules = kBull);
Json::Value& lastJackpotInfo(const RoomRules& rules = kBull);
void keepShowCards(const Json::Value& message, const RoomRules& rules = kBull);
const Json::Value& keptShowCards(const RoomRules& rules = kBull);

/// Where a winners board keeps the last good reply between its openings, and how big it draws the avatars.
struct BoardLook {
  CCHttpPacket RQ_ZJHModel::*kept = &RQ_ZJHModel::winnersBoardReply;
  float avatar = 76;
  bool headsTakeTouches = false;  // each row's frame takes touches, tagged with the row, and does nothing with them
};

/// The winners board of today and yesterday of a room: its lists of the rank reply by the room's rules row, filled
/// once a board from the reply the model keeps, which a fresh reply replaces.
class WinnersBoard : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "zjh_rank/zjh_rank_layer.json";
  static constexpr int kTag = 2247;
  static constexpr int kLevel = 50;

  void keyBackClicked() override;
  void closeCallBack() { keyBackClicked(); }
  void touchHeadKuangEvent() {}
  int tab() const { return tab_; }

 protected:
  bool initBoard(const RoomRules& rules, BoardLook look = {});
  void delayShowAlert();
  void update(float dt) override;
  void initTitle(int tab);
  void initContent(int tab);
  void touchJinBiBangBtnEvent() { showTab(0); }
  void touchYingLiBangBtnEvent() { showTab(1); }
  void touchCloseEvent();

 private:
  void fill(engine::ListView* list, const char* member);
  void showTab(int tab);

  CCHttpPacket& kept() const;

  const RoomRules* rules_ = &kBull;
  BoardLook look_;
  engine::RefPtr<engine::Widget> pattern_;
  int tab_ = 0;
};

}  // namespace hundred

/// The bull room's chat panel.
struct RQ_AllKillNewTalk {
  static rooms::ChatPanel* create() { return rooms::ChatPanel::create(hundred::allKillChatRules()); }
};

/// The dragon-tiger room's chat panel: the bull room's with the room's own messages, phrases, record and tab.
struct RQ_LhdNewTalk {
  static rooms::ChatPanel* create() { return rooms::ChatPanel::create(hundred::dragonTigerChatRules()); }
};

/// The bull room's menu; the arguments play no part.
struct RQ_AllKillBack {
  static rooms::RoomMenu* startRQ_AllKillBack(int, int) { return rooms::RoomMenu::start(hundred::allKillMenuRules()); }
};

/// The dragon-tiger room's menu, the same in every respect.
struct RQ_LhdBack {
  static rooms::RoomMenu* startRQ_LhdBack(int, int) { return rooms::RoomMenu::start(hundred::allKillMenuRules()); }
};

/// The jackpot of the bull room: the pool, the three top hands' shares and the last winners.
class RQ_AllKillReward {
 public:
  static constexpr int kTag = 2237;
  /// Nonzero when one is open already.
  static int start(Json::Value& reply);
  static void refresh(Json::Value& reply);
  static void stop();
};

/// The dragon-tiger room's jackpot: the pool, the shares of AAA, 豹子 and 顺金, and the last payouts. It shows the
/// busy indicator until a reply fills it.
class RQ_LhdReward {
 public:
  static constexpr int kTag = 2237;
  static int start(const Json::Value& reply);
  static void refresh(const Json::Value& reply);
  static void stop();
};

/// The bull room's winners board.
class RQ_WinMoneyRank : public hundred::WinnersBoard {
 public:
  static void start();
  static engine::Scene* scene();
  bool init() override { return initBoard(hundred::kBull); }
  void initRQ_WinMoneyRankTitle(int tab) { initTitle(tab); }
  void initRQ_WinMoneyRankCnt(int tab) { initContent(tab); }
  void initYingJiaRQ_WinMoneyRank() { initContent(0); }
  void initZuoRiRQ_WinMoneyRank() { initContent(1); }
  void initChongZhiRQ_WinMoneyRank() {}
};

/// The dragon-tiger room's winners board.
class RQ_LhdRank : public hundred::WinnersBoard {
 public:
  static void start();
  static engine::Scene* scene();
  bool init() override { return initBoard(hundred::kDragonTiger); }
  void initRQ_LhdRankTitle(int tab) { initTitle(tab); }
  void initRQ_LhdRankCnt(int tab) { initContent(tab); }
  void initChongZhiRQ_LhdRank() {}
};

/// The bet reward tiers with their claim, from the reply of the reward request.
class RQ_AllkillBetReward {
 public:
  static constexpr int kTag = 2584;
  static void start();
};

/// The dragon-tiger room's bet reward: its own requests, alike otherwise.
class RQ_LhdBetReward {
 public:
  static constexpr int kTag = RQ_AllkillBetReward::kTag;
  static void start();
};
