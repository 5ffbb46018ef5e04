/*
 * Runs the dragon and tiger table on top of RoundRoom, which gets this game's command numbers,
 * phases and area count. The room adds the checks on whether a bet is covered, the settlement, and
 * the messages that are particular to this game. At settlement the round's result is kept in
 * result_, gold, jackpot, banker and trend are brought up to date, and only then are the messages
 * built, because they read that state. The trend and the jackpot also answer requests between
 * settlements.
 */
#include "practice/games/hundred/DragonTigerRoom.h"

#include "practice/base/Json.h"
#include "practice/games/hundred/DragonTigerProtocol.h"
#include "practice/games/hundred/HundredProtocol.h"

namespace practice::hundred {
using namespace protocol;
using namespace dragon_tiger;

namespace {

// Tells the shared room code which number this game uses for each role. Designated initialisers
// must follow the order in which HundredCommands declares its fields, so a new entry has to go in
// at its declared place.
constexpr HundredCommands kCommands{.login = kLogin,
                                    .ownInfo = kOwnInfo,
                                    .seats = kSeats,
                                    .tableInfo = kTableInfo,
                                    .unseatedAsk = kNoCommand,  // the room never asks for the players without a seat
                                    .unseated = kUnseated,
                                    .bankerListAsk = kBankerListAsk,
                                    .bankerList = kBankerList,
                                    .bankerApply = kBankerApply,
                                    .applied = kApplied,
                                    .bankerChanged = kBankerChanged,
                                    .leaveBanker = kLeaveBanker,
                                    .leftBanker = kLeftBanker,
                                    .bet = kBet,
                                    .betReply = kBetReply,
                                    .betBroadcast = kBetBroadcast,
                                    .sit = kSit,
                                    .sitReply = kSitReply,
                                    .stoodUp = kStoodUp,
                                    .state = kState,
                                    .leaveRoom = kLeaveRoom,
                                    .chat = kChat,
                                    .chatRefused = kChatRefused,
                                    .chatLine = kChatLine,
                                    .bankerBust = kBankerBust,
                                    .refreshMoney = kRefreshMoney,
                                    .repeat = kRepeatBets,
                                    .repeated = kRepeated,
                                    .redPacket = kRedPacket,
                                    .redPacketTap = kRedPacketTap,
                                    .redPacketOpened = kRedPacketOpened,
                                    .resync = kResync,
                                    .face = kFace,
                                    .faceShown = kFaceShown,
                                    .magic = kMagic,
                                    .magicCharged = kMagicCharged,
                                    .magicThrown = kMagicThrown,
                                    .betCounter = "bets.Lhd"};

// The game end's "res": only a win is announced with the gold; other results follow with the gold on its own.
constexpr int kWon = kPlayed;
constexpr int kLost = 1;
constexpr int64_t kBigChips = 50'000'000;

}  // namespace

// Each earlier result comes from a new round without bets, so filling the trend pays nobody.
DragonTigerRoom::DragonTigerRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed)
    : RoundRoom(venue, sessions, wallet, seed, kCommands, {kBetting, kSettling, kRest}, dragon_tiger::kAreas) {
  // The table has been playing before anybody comes in: the trend holds the results of earlier rounds.
  for (int past = 0; past < kPastRounds; ++past) trend_.push_back(dragon_tiger::Round{}.settle(random_).winner);
  seedJackpotWinners(kJackpotHands, jackpotShare, jackpot_);
}

// A bet can lose no more than its stake, which is taken when it is placed.
bool DragonTigerRoom::covers(int uid, const Bets& more) const { return sum(more) <= gold(uid); }

bool DragonTigerRoom::bankerCovers(const Bets& more) const {
  // The stakes are passed in the order dragon, tiger, tie, whatever the numbers of the area
  // constants. A risk exactly equal to the banker's stake is still covered.
  return round_.bankerRisk({more[kDragon], more[kTiger], more[kTie]}) <= banker_.stake;
}

// Answers the requests that belong to this game; none of them needs the message body, and an
// unknown command gets no reply.
void DragonTigerRoom::handleGame(int uid, int cmd, const Json::Value&) {
  switch (cmd) {
    case kTrendAsk: send(uid, trendList(kTrend, "trendCardlist")); break;
    case kJackpotAsk: send(uid, jackpotInfo()); break;
    case kResetBanker: {
      // The banker's account is his stake; there is nothing else to reset.
      Json::Value reset = command(kBankerReset);
      // Anyone may ask: the banker gets 0 and others get 1, and both replies carry the asker's
      // gold and the banker's stake.
      reset["res"] = uid == banker_.uid ? 0 : 1;
      reset["hasmoney"] = Json::Int64(gold(uid));
      reset["bankermoney"] = Json::Int64(banker_.stake);
      send(uid, reset);
      break;
    }
    default: break;
  }
}

// The order matters. result_ is set first because gameEnd and endResult read it, and the payments,
// the banker's settlement and the new trend entry come before the messages, which report the gold,
// stake and trend as they stand after the round.
void DragonTigerRoom::settle(Time now) {
  result_ = round_.settle(random_, jackpot_);
  const Result& result = *result_;
  payBettors(result.payouts);
  // The callback ignores the uid because a round has a single jackpot hand, the same for
  // everybody.
  jackpotWinners_.record(
      result.payouts, [&result](int) { return result.jackpotHand; }, now);
  // Changed only after the round has been settled against the opening jackpot: 1,000 with 10 added
  // and 300 paid leaves 710.
  jackpot_ += result.jackpotAdded - result.jackpotPaid;
  settleBanker(result.bankerNet);
  trend_.push_back(result.winner);
  // The oldest result is at the front, so it is the one to go when the new one exceeds the limit.
  if (trend_.size() > kTrendLimit) trend_.pop_front();

  Json::Value cards = command(kShowCards);
  for (int area = 0; area < dragon_tiger::kAreas; ++area) {
    Json::Value hand;
    hand["betid"] = area;
    hand["flag"] = area == result.winner ? kAreaWon : kAreaLost;
    // Set for every area, so that the tie, which has no card of its own, still carries an empty
    // list.
    hand["cards"] = Json::arrayValue;
    if (area == kDragon) hand["cards"].append(result.dragonCard);
    if (area == kTiger) hand["cards"].append(result.tigerCard);
    cards["cardinfos"].append(hand);
  }
  sendAll(cards);
  sendEach([this](int uid) { return gameEnd(uid); });
  // The client takes a winner's gold from the game end at its pay-out step; any other result tells it apart.
  sendEach([this](int uid) {
    // A null value stands in for the money message here, since the winner's game end already holds
    // his gold in `hasmoney`.
    if (endResult(uid) == kWon) return Json::Value();
    Json::Value money = command(kMoney);
    money["money"] = Json::Int64(gold(uid));
    return money;
  });
}

Json::Value DragonTigerRoom::ownInfo(int uid) const {
  Json::Value info = playerKeys(uid);
  info["cmd"] = kOwnInfo;
  // The two counts from playerKeys go out a second time under these names; the first names stay in
  // the message.
  info["total_win"] = info["wintimes"];
  info["total_board"] = info["totaltimes"];
  info["openautobet"] = 1;
  return info;
}

Json::Value DragonTigerRoom::jackpotInfo() const {
  Json::Value info = command(kJackpotInfo);
  info["jackpotmoney"] = Json::Int64(jackpot_);
  // Dividing by 100.0 turns percent into a fraction, so a share of 30 goes out as 0.3; an integer
  // divisor would cut it to 0.
  info["rewardpro"]["AAA"] = jackpotShare(kAces) / 100.0;
  info["rewardpro"]["baozi"] = jackpotShare(kLeopard) / 100.0;
  info["rewardpro"]["shunjin"] = jackpotShare(kStraightFlush) / 100.0;
  info["playerinfos"] = jackpotWinnerList();
  return info;
}

// Lists the winning areas from the oldest to the newest, as an empty list when there are none. It
// builds a whole message, but tableInfo and gameEnd take only the list out of it, so the command
// they pass does not reach the client.
Json::Value DragonTigerRoom::trendList(int cmd, const char* key) const {
  Json::Value message = command(cmd);
  message[key] = Json::arrayValue;
  for (int winner : trend_) message[key].append(winner);
  return message;
}

Json::Value DragonTigerRoom::tableInfo(int uid) const {
  // The keys common to the tables come first; the lines below add this game's limits, multiples
  // and trend to them.
  Json::Value info = tableKeys(kTableInfo, uid, jackpot_);
  info["newcardtypes"] = trendList(kTableInfo, "newcardtypes")["newcardtypes"];
  info["applybankermoney"] = Json::Int64(kApplyBanker);
  info["bankerminmoney"] = Json::Int64(kBankerMinimum);
  info["longhudouble"] = kSideMultiple;
  info["hedouble"] = kTieMultiple;
  info["bankerinfo"] = bankerKeys();
  info["wuhuaniudouble"] = 1;
  info["betflag"] = Json::Int64(kBigChips);
  return info;
}

// Needs a settled round in result_. The jackpot reward counts towards the result: a net of -100
// with a reward of 250 is a win, while a sum of exactly 0 is reported as lost. A viewer without a
// payout entry placed no bet and has only watched.
int DragonTigerRoom::endResult(int viewer) const {
  const auto own = result_->payouts.find(viewer);
  if (own == result_->payouts.end()) return kWatched;
  return own->second.net + own->second.reward > 0 ? kWon : kLost;
}

Json::Value DragonTigerRoom::gameEnd(int viewer) const {
  const Result& result = *result_;
  Json::Value message = command(kGameEnd);
  message["seatbetinfos"] = seatResults(result.payouts, viewer);
  const auto own = result.payouts.find(viewer);
  message["res"] = endResult(viewer);
  // The same sum that endResult judges, so a win always shows an amount above 0; a viewer who did
  // not bet gets 0.
  message["winmoney"] = Json::Int64(own == result.payouts.end() ? 0 : own->second.net + own->second.reward);
  message["hasmoney"] = Json::Int64(gold(viewer));
  message["bankerinfo"]["money"] = Json::Int64(gold(banker_.uid));
  // For the banker `hasmoney` is the stake left after the round and `money` his gold, whereas the
  // viewer's `hasmoney` above is gold.
  message["bankerinfo"]["hasmoney"] = Json::Int64(banker_.stake);
  message["winmaxplayerinfo"] = bestWinner(result.payouts);
  message["newcardtypes"] = trendList(kGameEnd, "newcardtypes")["newcardtypes"];
  message["doubleinfos"] = Json::arrayValue;
  // Who bet may repeat his bets in the next round.
  if (result.payouts.contains(viewer)) message["openautobet"] = 1;
  return message;
}

}  // namespace practice::hundred
