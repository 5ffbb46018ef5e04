/*
 * Runs the bull game on top of the shared room: it supplies the message numbers and timing,
 * decides whether a bet can be covered, and settles a round when the base room enters the settling
 * phase. settle() deals, pays the bettors, then updates the jackpot, the banker and the trend, and
 * only then sends the cards and each player's result. That order matters, because the messages
 * read the balances that the earlier steps change.
 */
#include "practice/games/hundred/HundredBullRoom.h"

#include <algorithm>

#include "practice/base/Json.h"
#include "practice/games/hundred/BullProtocol.h"

namespace practice::hundred {
using namespace protocol;

namespace {

// The shared room compares incoming commands with these numbers and stamps them on its replies. A
// field that is not named here keeps the default from HundredCommands.
constexpr HundredCommands kCommands{.login = kLogin,
                                    .ownInfo = kOwnInfo,
                                    .seats = kSeats,
                                    .tableInfo = kTableInfo,
                                    .unseatedAsk = kUnseatedList,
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
                                    .face = kFaceAsk,
                                    .faceShown = kFaceShown,
                                    .magic = kMagicAsk,
                                    .magicCharged = kMagicCharged,
                                    .magicThrown = kMagicThrown,
                                    .betCounter = "bets.Brnn"};

}  // namespace

HundredBullRoom::HundredBullRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed)
    : RoundRoom(venue, sessions, wallet, seed, kCommands, {kBetting, kSettling, kRest}, kAreas) {
  // The table has been playing before anybody comes in: the trend holds the hands of earlier rounds.
  for (int past = 0; past < kPastRounds; ++past) {
    // These rounds have no bets and no jackpot, so they move no gold; only the won areas are kept.
    // They draw from random_, so changing kPastRounds changes every later deal for the same seed.
    const RoundResult result = BullRound{}.settle(random_, 0);
    std::array<int, kAreas> flags{};
    for (std::size_t a = 0; a < kAreas; ++a) flags[a] = result.areaWins[a] ? kAreaWon : kAreaLost;
    trend_.push_front(flags);
  }
  constexpr std::array<int, 3> kJackpotHands{kFiveSmall, kFiveFlower, kBomb};
  // This relies on the bots, which the base constructor has already created.
  seedJackpotWinners(kJackpotHands, jackpotPercent, jackpot_);
}

// A bettor must be able to lose the most any hand takes, and so must the banker pay.
bool HundredBullRoom::covers(int uid, const Bets& more) const {
  // gold() no longer holds the stakes already placed, so they are added back. With a multiple of
  // 5, 900 gold left, 100 staked and 50 more, the test is 150 * 5 = 750 against 1,000, and the bet
  // passes.
  const int64_t staked = sum(betsOf(uid));
  return (staked + sum(more)) * kMostMultiple <= gold(uid) + staked;
}

bool HundredBullRoom::bankerCovers(const Bets& more) const {
  // Takes the worst case, with the banker losing every area at the highest multiple, so stakes on
  // different areas do not offset each other.
  return (round_.total() + sum(more)) * kMostMultiple <= banker_.stake;
}

void HundredBullRoom::handleGame(int uid, int cmd, const Json::Value&) {
  if (cmd == kJackpotAsk) send(uid, jackpotInfo());
  if (cmd == kTrendAsk) send(uid, trend());
}

void HundredBullRoom::settle(Time now) {
  result_ = round_.settle(random_, jackpot_);
  const RoundResult& result = *result_;
  // Must run while round_ still holds this round's bets, since a player without any is counted as
  // idle.
  standIdlePlayers();
  // Kept for repeatBets(). Only those who bet are overwritten, so a player who sat a round out can
  // still repeat his earlier bets.
  for (const auto& [uid, bets] : round_.bets()) lastBets_[uid] = {bets.begin(), bets.end()};
  for (const auto& [uid, payout] : result.payouts) {
    const AreaBets bets = round_.betsOf(uid);
    int64_t staked = 0;
    for (int64_t bet : bets) staked += bet;
    payOut(uid, staked, payout.net, payout.reward);
  }
  // A winner's hand is the best of the won areas he bet on.
  jackpotWinners_.record(
      result.payouts,
      [this, &result](int uid) {
        const AreaBets bets = round_.betsOf(uid);
        // std::min picks the lowest type number, so a lower number counts as the better hand here.
        // kNoBull is the starting value and stays if no won area beats it.
        int best = kNoBull;
        for (std::size_t a = 0; a < kAreas; ++a) {
          if (result.areaWins[a] && bets[a] > 0) best = std::min(best, result.areas[a].type);
        }
        return best;
      },
      now);
  jackpot_ += result.jackpotAdded - result.jackpotPaid;
  // Comes before the messages below, because gameEnd() reports the banker's gold and stake after
  // the round.
  settleBanker(result.bankerNet);
  std::array<int, kAreas> flags{};
  for (std::size_t a = 0; a < kAreas; ++a) flags[a] = result.areaWins[a] ? kAreaWon : kAreaLost;
  trend_.push_front(flags);
  // One round is added at a time, so dropping a single entry from the old end is enough to keep
  // the limit.
  if (trend_.size() > kTrendLimit) trend_.pop_back();

  Json::Value cards = command(kShowCards);
  cards["bankercardinfos"]["cardtype"] = result.banker.type;
  cards["bankercardinfos"]["cards"] = cardList(result.bankerCards);
  for (std::size_t a = 0; a < kAreas; ++a) {
    Json::Value hand;
    hand["seatid"] = static_cast<int>(a);
    hand["flag"] = flags[a];
    hand["fanbei"] = result.multiples[a];
    hand["cardtype"] = result.areas[a].type;
    hand["winmoney"] = Json::Int64(result.areaNet[a]);
    hand["cards"] = cardList(result.areaCards[a]);
    cards["cardinfos"].append(hand);
  }
  // Both messages go through the same outbox, so the cards arrive ahead of the results.
  sendAll(cards);
  sendEach([this](int uid) { return gameEnd(uid); });
}

}  // namespace practice::hundred
