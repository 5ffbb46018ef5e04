/*
 * Keeps the state of a NiuNiu table for the views and joins it to the niuniu rule functions. The
 * classic and the crazy table each have one shared instance, made on first use and picked by of.
 * Hands and card types are indexed by position as seen from the own seat, while seat records are
 * keyed by seat id, so ownSeat must be set before the two are converted. The hand checks work on
 * the stored cards, some also on selection, which liftBest rewrites.
 */
#include "rooms/niuniu/RQ_NiuNiuDataManager.h"

#include <algorithm>

#include "core/util/Utils.h"
#include "rooms/common/SeatMap.h"

namespace {

// Lets hand return a reference even for a position out of range; callers see an empty hand.
const std::vector<int> kNoCards;

}  // namespace

RQ_NiuNiuDataManager* RQ_NiuNiuDataManager::getInstance() {
  static RQ_NiuNiuDataManager* instance = [] {
    auto* manager = new RQ_NiuNiuDataManager(niuniu::Variant::Classic);
    manager->init();
    return manager;
  }();
  return instance;
}

RQ_NiuNiuDataManager* RQ_NiuNiuDataManager::of(niuniu::Variant variant) {
  if (variant == niuniu::Variant::Crazy) return RQ_FKDNDataManager::getInstance();
  return getInstance();
}

bool RQ_NiuNiuDataManager::init() {
  seats.clear();
  dealseatid = gameState = countdown = ownSeat = 0;
  grabMode = inGame = false;
  // Starting values, one for each of the bar's five multiple buttons; a power of 0 means not
  // grabbing.
  grabPowers = {0, 1, 2, 3, 4};
  grabFlags.assign(5, 0);
  betPowers = {5, 10, 15, 20, 25};
  betStates.clear();
  cardTypePowers.clear();
  hands.assign(rooms::kTableSeats, {});
  takingPart.clear();
  cardTypes.assign(rooms::kTableSeats, 0);
  shownum = 3;
  chatRecords.clear();
  return true;
}

// The record stays owned by seats, so the pointer is good only until init or newSeats clears the
// map. An unknown id gives null.
RQ_PlayerModel* RQ_NiuNiuDataManager::seat(int seatId) const {
  auto found = seats.find(seatId);
  return found == seats.end() ? nullptr : found->second.get();
}

void RQ_NiuNiuDataManager::newSeats() {
  seats.clear();
  for (int id = 0; id < rooms::kTableSeats; ++id) {
    auto record = std::make_unique<RQ_PlayerModel>();
    record->seatid = id;
    seats[id] = std::move(record);
  }
}

void RQ_NiuNiuDataManager::changeGameStateAndTime(int state, int seconds) {
  gameState = state;
  // A negative time counts as zero, and updateGameCdTime keeps it from falling below that.
  countdown = std::max(seconds, 0);
  Utils::log("niuniu state %d, %d s", state, seconds);
}

void RQ_NiuNiuDataManager::updateGameCdTime() { countdown = std::max(countdown - 1, 0); }

int RQ_NiuNiuDataManager::getPosBySeatid(int seatId) const { return rooms::positionOf(seatId, ownSeat); }

int RQ_NiuNiuDataManager::getSeatidByPos(int pos) const { return rooms::seatAt(pos, ownSeat); }

void RQ_NiuNiuDataManager::addChatRecord(std::string line) {
  // The newest line stands in front, so a full list drops its oldest line from the back before it
  // grows.
  if (chatRecords.size() >= kChatLines) chatRecords.pop_back();
  chatRecords.push_front(std::move(line));
}

void RQ_NiuNiuDataManager::resetCardState() { selection.assign(niuniu::kHandCards, 0); }

int RQ_NiuNiuDataManager::getSelectedCardCount() const { return niuniu::selectedCount(selection); }

const std::vector<int>& RQ_NiuNiuDataManager::hand(int pos) const {
  return pos >= 0 && pos < static_cast<int>(hands.size()) ? hands[pos] : kNoCards;
}

bool RQ_NiuNiuDataManager::isWuXiaoNiu(int pos) const { return niuniu::isFiveSmall(hand(pos)); }

bool RQ_NiuNiuDataManager::isWuHuaNiu(int pos) const { return niuniu::isFiveFlower(hand(pos)); }

bool RQ_NiuNiuDataManager::isSiZha(int pos) const { return niuniu::isBomb(hand(pos)); }

bool RQ_NiuNiuDataManager::isNiuNiu(int pos) const { return niuniu::isBullBull(hand(pos), selection); }

// The type depends on the lifted cards too, so the same hand can give another result after
// selection changes.
int RQ_NiuNiuDataManager::GetCardType(int pos) const { return niuniu::handType(hand(pos), selection, variant_); }

// Starts from an empty selection, so when no triple is found nothing stays lifted. A triple of 0,
// 2, 4 leaves chosenCards as 0, 2, 4 and selection as 1, 0, 1, 0, 1. The callback only logs and
// has no part in the choice.
std::optional<niuniu::Triple> RQ_NiuNiuDataManager::liftBest(niuniu::Hand cards, bool logTries) {
  chosenCards.clear();
  resetCardState();
  const std::optional<niuniu::Triple> triple = niuniu::searchTriples(cards, [&](const niuniu::Triple& t, bool) {
    if (!logTries) return;
    Utils::log("niuniu best cards: %d %d %d at %d %d %d", cards[t[0]], cards[t[1]], cards[t[2]], t[0], t[1], t[2]);
    Utils::log("niuniu best cards: type %d", niuniu::handType(cards, niuniu::liftedTriple(t), variant_));
  });
  if (!triple) return triple;
  for (int i : *triple) {
    chosenCards.push_back(i);
    selection[i] = 1;
  }
  return triple;
}

void RQ_NiuNiuDataManager::chooseBestCard() { liftBest(hand(0), true); }

void RQ_NiuNiuDataManager::sortPlayerCardByNiuNiu(int pos) {
  if (pos < 0 || pos >= static_cast<int>(hands.size())) return;
  std::vector<int>& cards = hands[pos];
  // Such a hand keeps its order, and selection is not touched. Otherwise liftBest overwrites the
  // shared selection, whichever position is sorted.
  if (niuniu::needsNoArrangement(cards)) return;
  if (const std::optional<niuniu::Triple> triple = liftBest(cards)) niuniu::layOutBull(cards, *triple);
}

RQ_FKDNDataManager* RQ_FKDNDataManager::getInstance() {
  static RQ_FKDNDataManager* instance = [] {
    auto* manager = new RQ_FKDNDataManager();
    manager->init();
    return manager;
  }();
  return instance;
}

bool RQ_FKDNDataManager::init() {
  // Seat ids start at 0, so -1 stands for no winner.
  winnerSeat = -1;
  return RQ_NiuNiuDataManager::init();
}
