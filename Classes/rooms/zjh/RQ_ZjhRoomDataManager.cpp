/*
 * Holds the state of the table in one object that is made and initialised on first use. After init
 * the seat map is empty, so newSeats has to run before seat can return a record. Positions on the
 * screen and seat ids are converted with ownSeat, so both conversions change their answers as soon
 * as ownSeat does.
 */
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"

#include <algorithm>

#include "core/model/RQ_ZJHModel.h"
#include "rooms/common/SeatMap.h"
#include "rooms/zjh/ZjhChips.h"

RQ_ZjhRoomDataManager* RQ_ZjhRoomDataManager::getInstance() {
  static RQ_ZjhRoomDataManager* instance = [] {
    auto* manager = new RQ_ZjhRoomDataManager();
    manager->init();
    return manager;
  }();
  return instance;
}

// Leaves ownSeat, curSeat, curBet, pot and ante as they were, so the caller sets these itself when
// it enters another table.
int RQ_ZjhRoomDataManager::init() {
  seats.clear();
  compareCandidates.clear();
  shownPositions.clear();
  shownTypes.clear();
  queuedReadySeats.clear();
  maxRound = 19;
  curRound = 0;
  choosingTarget = compareUnderWay = handRunning = readyAllowed = false;
  winnerPosition = -1;
  denominations = zjh::chipDenominations();
  return 0;
}

// Works on the records in place, so pointers from seat stay valid here, while newSeats and init
// destroy the records behind them.
void RQ_ZjhRoomDataManager::reset() {
  for (auto& [id, record] : seats) record->reset();
  choosingTarget = compareUnderWay = false;
}

void RQ_ZjhRoomDataManager::newSeats() {
  seats.clear();
  for (int id = 0; id < rooms::kTableSeats; ++id) {
    auto record = std::make_unique<RQ_PlayerModel>();
    record->seatid = id;
    seats[id] = std::move(record);
  }
}

RQ_PlayerModel* RQ_ZjhRoomDataManager::seat(int seatId) const {
  auto found = seats.find(seatId);
  return found == seats.end() ? nullptr : found->second.get();
}

int RQ_ZjhRoomDataManager::getSeatidByPos(int pos) const { return rooms::seatAt(pos, ownSeat); }

int RQ_ZjhRoomDataManager::getPosBySeatid(int seatId) const { return rooms::positionOf(seatId, ownSeat); }

bool RQ_ZjhRoomDataManager::checkContainChooseComparePlayer(int pos) const {
  return std::find(compareCandidates.begin(), compareCandidates.end(), pos) != compareCandidates.end();
}

// Both output vectors are overwritten, not appended to. The split depends on ante and the model's
// raise levels, so these must be set first.
void RQ_ZjhRoomDataManager::dealBetChouMa(int64_t amount, std::vector<int64_t>& amounts,
                                          std::vector<int64_t>& counts) const {
  zjh::ChipSplit split = zjh::splitIntoChips(amount, ante, RQ_ZJHModel::getInstance()->raiseLevels, denominations);
  amounts = std::move(split.amounts);
  counts = std::move(split.counts);
}

float RQ_ZjhRoomDataManager::getBetScaleFloat(int64_t amount) { return zjh::chipLabelScale(amount); }
