/*
 * Keeps the red-black table's state in one object for the whole process, so it outlives the scene
 * that shows it. The take functions copy server messages into plain fields, which the room and its
 * views read afterwards. Because nothing is rebuilt between visits, enterRoom and startBetting
 * have to drop the hands and the result of an earlier round.
 */
#include "rooms/hundred/RQ_PKRoomDataManager.h"

#include <algorithm>

#include "core/model/RQ_ZJHModel.h"
#include "rooms/hundred/Timeline.h"

namespace {

constexpr const hundred::RoomRules& kRules = hundred::kRedBlack;
constexpr int kAssumedSpeakerMinimum = 100'000;
// The flags count the other way round from a bool: 0 is a win, 1 is none.
constexpr int kNotWon = 1;

// The server's lists stand as they come: each message replaces them whole.
template <typename Deque>
void replaceWith(Deque& list, engine::JsonView values) {
  list.clear();
  hundred::forEach(values, [&](engine::JsonView value) { list.push_back(value.asInt()); });
}

}  // namespace

RQ_PKRoomDataManager::RQ_PKRoomDataManager() { init(); }

RQ_PKRoomDataManager* RQ_PKRoomDataManager::getInstance() {
  // Built on the first call, when the constructor runs init.
  static RQ_PKRoomDataManager manager;
  return &manager;
}

int RQ_PKRoomDataManager::init() {
  clear();
  ownSeat = kRules.ownSeat;
  stripColours.clear();
  stripTypes.clear();
  trendColours.clear();
  trendTypes.clear();
  speakerMinMoney = magicCost = heartbeatArmed = gameState = countdown = 0;
  redCount = blackCount = 0;
  betFlag = jackpot = 0;
  openAutoBet = 1;
  trendOpen = playerWon = false;
  return 0;
}

void RQ_PKRoomDataManager::enterRoom() {
  ownSeat = kRules.ownSeat;
  // Stands in until takeTable overwrites it with the server's value.
  speakerMinMoney = kAssumedSpeakerMinimum;
  heartbeatArmed = 0;
  // A round seen on an earlier visit, or half seen before a cut, must not be revealed again.
  lastHands = Json::Value();
  lastEnd = Json::Value();
  blackFlag = redFlag = kNotWon;
}

void RQ_PKRoomDataManager::startBetting() {
  lastHands = Json::Value();
  lastEnd = Json::Value();
}

void RQ_PKRoomDataManager::updateGameStateAndCdTime(int state, int seconds) {
  gameState = state;
  countdown = std::max(seconds, 0);  // a negative one from the server would underflow as it counts down
}

// Stops at zero: 1 becomes 0, and a further second leaves it at 0.
void RQ_PKRoomDataManager::updateGameCdTime() { countdown = std::max(0, countdown - 1); }

void RQ_PKRoomDataManager::updateMoneyInRedBlackRoom() { RQ_ZJHModel::getInstance()->updateMoneyInRedBlackRoom(); }

bool RQ_PKRoomDataManager::inRedBlackVenue() { return RQ_ZJHModel::getInstance()->inRedBlackVenue; }
void RQ_PKRoomDataManager::setInRedBlackVenue(bool entered) { RQ_ZJHModel::getInstance()->inRedBlackVenue = entered; }

void RQ_PKRoomDataManager::takeTable(engine::JsonView info) {
  // Goes through the shared setter so that a negative "cd" is stored as 0 here too.
  updateGameStateAndCdTime(info["state"].asInt(), info["cd"].asInt());
  speakerMinMoney = info["speakerminmoney"].asInt();
  magicCost = info["megiccost"].asInt();
  multiples = {.trips = info["baozidouble"].asInt(),
               .straightFlush = info["shunjindouble"].asInt(),
               .flush = info["jinhuadouble"].asInt(),
               .straight = info["shunzidouble"].asInt(),
               .pair = info["duizidouble"].asInt()};
  takeStrip(info["colors"], info["cardtypes"]);
  betFlag = info["betflag"].asInt64();
  // Read only when present, since a missing key would otherwise replace the current switch instead
  // of leaving it as it was.
  if (info.has("openautobet")) openAutoBet = info["openautobet"].asInt();
  jackpot = info["rewardmoney"].asInt64();
}

// Colours and types are parallel lists, one entry per round, so both are replaced in the same call
// to stay in step.
void RQ_PKRoomDataManager::takeStrip(engine::JsonView colours, engine::JsonView types) {
  replaceWith(stripColours, colours);
  replaceWith(stripTypes, types);
}

void RQ_PKRoomDataManager::takeTrend(engine::JsonView info) {
  redCount = info["redNum"].asInt();
  blackCount = info["blackNum"].asInt();
  tripsTime = info["baozitimeS"].asString();
  flushTime = info["jinhuatimeS"].asString();
  straightFlushTime = info["shunjintimeS"].asString();
  replaceWith(trendColours, info["trendColorlist"]);
  replaceWith(trendTypes, info["trendCardlist"]);
}
