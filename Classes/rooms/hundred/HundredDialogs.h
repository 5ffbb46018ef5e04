#pragma once

#include <json/value.h>

#include <functional>

#include "core/model/MSGDATA.h"
#include "engine/base/Callback.h"
#include "rooms/common/ChatPanel.h"
#include "rooms/common/RoomMenu.h"
#include "rooms/hundred/RoomRules.h"

class RQ_PlayerModel;
namespace rooms {
struct CardMessages;
}

namespace engine {
class Node;
}

/// What the hundred-player bull room opens beside its own dialogs, and the messages it keeps whole for later
/// steps: the last jackpot information and the last show-cards message.
namespace hundred {

/// The bull room's rows of the slide-down menu: leave, help and the winners board.
rooms::MenuRules allKillMenuRules();
void openRoomMenu(engine::Callback<void(int)> onCode);
/// The bull room's rows of the chat panel, and its typed line: the automatic mode's commands, then the checks.
rooms::ChatRules allKillChatRules(const RoomRules& room = kBull);
rooms::LineVerdict allKillLine(const std::string& typed);
/// The automatic mode's settings, which live in the model between rooms.
struct AutoSettings;
AutoSettings savedAutoSettings();
void saveAutoSettings(const AutoSettings& settings);
void openChatPanel(engine::Node* room, const RoomRules& rules = kBull);
/// The player card of a seat, sending faces with the room's messages.
void openPlayerCard(const RQ_PlayerModel& seat, int seatId, engine::Node* tipNode, const rooms::CardMessages& messages);
/// The helps that the application hands the room: the bull page of the games' help (menu code 24) and the hall's
/// game help (code 25).
enum class Help { Game, Hall };
/// The game help opens on the room's page of the games' help.
void setHelp(Help help, std::function<void(int page)> opener);
void openHelp(Help help, int page = 0);

void keepJackpotInfo(const Json::Value& message);
Json::Value& lastJackpotInfo();
void keepShowCards(const Json::Value& message);
const Json::Value& keptShowCards();

}  // namespace hundred

/// The bull room's chat panel.
struct RQ_AllKillNewTalk {
  static rooms::ChatPanel* create() { return rooms::ChatPanel::create(hundred::allKillChatRules()); }
};

/// The bull room's menu; the arguments play no part.
struct RQ_AllKillBack {
  static rooms::RoomMenu* startRQ_AllKillBack(int, int) { return rooms::RoomMenu::start(hundred::allKillMenuRules()); }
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

/// The winners board of today and yesterday.
class RQ_WinMoneyRank {
 public:
  static constexpr int kTag = 2247;
  static void start();
};

/// The bet reward tiers with their claim, from the reply of the reward request.
class RQ_AllkillBetReward {
 public:
  static constexpr int kTag = 2584;
  static void start();
};

/// The old chat dialog that no screen opens; closing all dialogs still asks it to go.
class RQ_AllkillTalk {
 public:
  static constexpr int kTag = 2583;
  static void stop();
};
