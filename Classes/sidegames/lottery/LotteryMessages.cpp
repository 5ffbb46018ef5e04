// What the lottery's data manager keeps of each server message, before the window gets it.
#include "core/model/RQ_ZJHModel.h"
#include "net/socket/JPacket.h"
#include "sidegames/lottery/LotteryCardTypes.h"
#include "sidegames/lottery/LotteryCommands.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"

using engine::JsonView;

using lottery::isBetId;

// Stores a message's values by its cmd and forwards the packet last, so an attached window already
// finds the manager's fields up to date. A cmd without a case changes nothing here but is still
// forwarded.
void RQ_LotteryDataManager::handler_lottery_cmd(JPacket& packet) {
  JsonView message(packet.tojson());
  switch (message["cmd"].asInt()) {
    case lottery::kTableInfo:
      takeBigWinner(message["bigplayerinfo"]);
      countdown = message["cd"].asInt();
      jackpot = message["rewardmoney"].asInt64();
      jackpotTime = message["rewardtimeStr"].asString();
      // curbet is optional; without it the chip chosen so far stays.
      if (message.has("curbet")) currentChip = message["curbet"].asInt();
      takeBetInfos(message["betinfos"], true);
      tableKnown = true;
      break;
    case lottery::kBetAnswer:
      // A refused bet or an id outside 0 to 5 leaves the stakes alone. The answer's money replaces
      // the stored stake and is not added: with 200 stored, an answer of 500 leaves 500.
      if (message["res"].asInt() == 0 && isBetId(message["betid"].asInt())) {
        ownBets[message["betid"].asInt()] = message["money"].asInt64();
        hasRoundBets = true;
      }
      break;
    case lottery::kAllBets:
      state = lottery::kBetting;
      takeBetInfos(message["betinfos"], false);
      break;
    case lottery::kPhaseChange: changePhase(message); break;
    case lottery::kAutoFollowAnswer:
    case lottery::kTableState:
      // A refusal or an empty list keeps the stored stakes, but autoFollowAnswered is set either
      // way and stays set until the next phase change.
      if (message["res"].asInt() == 0 && message["lastBetMoneys"].size() > 0) {
        takeLastBets(message["lastBetMoneys"]);
        if (message["cmd"].asInt() == lottery::kTableState) hasRoundBets = true;
      }
      autoFollowAnswered = true;
      break;
    case lottery::kSettlement:
      takeBigWinner(message["bigplayerinfo"]);
      lastCardType = message["cardinfos"]["cardtype"].asInt();
      jackpot = message["rewardmoney"].asInt64();
      jackpotTime = message["rewardtimeStr"].asString();
      tableKnown = true;
      break;
    case lottery::kHeartbeat: handler_server_heart(packet); break;
    default: break;
  }
  if (LotteryWindow* window = attachedWindow()) window->handler_lottery_cmd(packet);
}

void RQ_LotteryDataManager::changePhase(JsonView message) {
  state = message["state"].asInt();
  countdown = message["cd"].asInt();
  autoFollowAnswered = false;
  if (state == lottery::kSettling) {
    // Overrides the cd just read. The stakes are kept while settling and cleared only when betting
    // opens again.
    countdown = 0;
    betPlaced = false;
  } else if (state == lottery::kBetting) {
    hasRoundBets = false;
    ownBets.clear();
    totalBets.clear();
  }
  repeatDone = 0;
}

void RQ_LotteryDataManager::takeBigWinner(JsonView player) {
  // Once a winner is known, only a real win takes his place.
  if (bigWinner.uid != 0 && player["money"].asInt64() <= 0) return;
  // Also reached with no money while the stored uid is 0, so the first message fills these fields
  // whatever its amount.
  bigWinner.uid = player["uid"].asInt();
  bigWinner.money = player["money"].asInt64();
  bigWinner.vipLevel = player["viplevel"].asInt();
  bigWinner.name = player["name"].asString();
  bigWinner.sex = player["sex"].asInt();
  bigWinner.avatar =
      RQ_ZJHModel::getInstance()->getRightAvatar(player["avatar"].asString(), player["avatar_1"].asString());
}

void RQ_LotteryDataManager::takeBetInfos(JsonView entries, bool withOwn) {
  lottery::forEachBet(entries, [&](int betId, JsonView entry) {
    if (withOwn) ownBets[betId] = entry["mybet"].asInt64();
    totalBets[betId] = entry["totalbet"].asInt64();
  });
}

// The position in the list is the bet id: 100, 0, 50 sets ids 0, 1 and 2. Entries from the seventh
// on are ignored, and ids past the end of a shorter list keep their stake.
void RQ_LotteryDataManager::takeLastBets(JsonView stakes) {
  for (unsigned i = 0; i < stakes.size() && isBetId(static_cast<int>(i)); ++i)
    ownBets[static_cast<int>(i)] = stakes[static_cast<int>(i)].asInt64();
}
