/*
 * Runs a room with a red, a black and a lucky area on top of the shared round logic, which
 * receives this room's commands, timing and seats through the constructor. A round ends in settle:
 * it stores the result, pays the bettors, updates the jackpot and the trend, and then sends the
 * cards, each viewer's end message and his own information. The stored result also serves
 * tableInfo, which shows the hands again to somebody who asks while it is held. The trend list
 * feeds both the short strip and the longer trend reply.
 */
#include "practice/games/hundred/RedBlackRoom.h"

#include "practice/base/Json.h"
#include "practice/games/hundred/HundredProtocol.h"
#include "practice/games/hundred/RedBlackProtocol.h"

namespace practice::hundred {
using namespace protocol;
using namespace red_black;

namespace {

// HundredRoom holds its commands by reference, so this table has to outlive the rooms; at
// namespace scope it does. The features this room lacks, such as the banker queue and red packets,
// get kNoCommand.
constexpr HundredCommands kCommands{.login = kLogin,
                                    .ownInfo = kOwnInfo,
                                    .seats = kSeats,
                                    .tableInfo = kTableInfo,
                                    .unseatedAsk = kNoCommand,
                                    .unseated = kNoCommand,
                                    .bankerListAsk = kNoCommand,
                                    .bankerList = kNoCommand,
                                    .bankerApply = kNoCommand,
                                    .applied = kNoCommand,
                                    .bankerChanged = kNoCommand,
                                    .leaveBanker = kNoCommand,
                                    .leftBanker = kNoCommand,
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
                                    .bankerBust = kNoCommand,
                                    .refreshMoney = kNoCommand,
                                    .repeat = kRepeatBets,
                                    .repeated = kRepeated,
                                    .redPacket = kNoCommand,
                                    .redPacketTap = kNoCommand,
                                    .redPacketOpened = kNoCommand,
                                    .resync = kResync,
                                    .face = kFace,
                                    .faceShown = kFaceShown,
                                    .magic = kCardMagic,
                                    .magicCharged = kMagicCharged,
                                    .magicThrown = kMagicShown,
                                    .magicShownFrom = 1,
                                    .betCounter = "bets.Rb"};

// Six rich seats, then the crowd and the one a message is for; the house banks.
// Two rich seats stay free: the room asks to sit only on a seat that shows nobody.
constexpr HundredSeats kSeatsOfRoom{
    .rich = 6, .crowd = 6, .banker = -1, .own = 7, .namesEveryRefusal = true, .richBots = 4};
// Must not exceed kTrendLimit: the constructor does not trim the list, and settle drops one entry
// for the one it adds, so a longer list would never shrink.
constexpr int kPastRounds = 30;
constexpr int kWon = 0;
constexpr int kLost = 1;
constexpr int kTied = 2;

// A winner of -1 is a tie and is tested first; otherwise both sides would be reported as lost.
int sideFlag(const Result& result, int side) {
  if (result.winner == -1) return kTied;
  return result.winner == side ? kWon : kLost;
}

Json::Value handEntry(const char* key, int area, int flag, int type, const Json::Value& cards) {
  Json::Value entry;
  entry[key] = area;
  entry["flag"] = flag;
  entry["cardtype"] = type;
  entry["cards"] = cards;
  return entry;
}

// The hands, lucky area last: the room reads no further.
Json::Value handEntries(const Result& result, const char* key) {
  // The entries have to stand in the order of the area numbers, because tableInfo reads them back
  // with the area as the index.
  Json::Value entries(Json::arrayValue);
  entries.append(
      handEntry(key, kRed, sideFlag(result, kRed), static_cast<int>(zjh::handType(result.red)), cardList(result.red)));
  entries.append(handEntry(key, kBlack, sideFlag(result, kBlack), static_cast<int>(zjh::handType(result.black)),
                           cardList(result.black)));
  // The lucky area names the kind of the winning hand, whose line of multiples lights when it pays.
  entries.append(handEntry(key, kLucky, result.luckyMultiple > 0 ? kWon : kLost,
                           static_cast<int>(zjh::handType(result.winning)), Json::Value(Json::arrayValue)));
  return entries;
}

}  // namespace

// How many rounds ago the trend last held the code; "-" when it holds none.
std::string RedBlackRoom::roundsSince(int code) const {
  // Counts back from the newest entry at the end. With codes 1, 5, 2 from oldest to newest, code 2
  // gives "0", code 5 gives "1" and code 7 gives "-".
  for (std::size_t back = 0; back < trend_.size(); ++back) {
    if (trend_[trend_.size() - 1 - back].code == code) return std::to_string(back);
  }
  return "-";
}

RedBlackRoom::RedBlackRoom(const Venue& venue, Sessions& sessions, Wallet& wallet, uint64_t seed)
    : RoundRoom(venue, sessions, wallet, seed, kCommands, {kBetting, kSettling, kRest}, red_black::kAreas,
                kSeatsOfRoom) {
  // The table has been playing before anybody comes in: the strip and the trend hold earlier rounds.
  for (int past = 0; past < kPastRounds; ++past) {
    // Each earlier round is a fresh Round without bets, settled with the room's own generator.
    // Just its colour and code are kept, so neither the jackpot nor a player's gold changes.
    const Result result = red_black::Round{}.settle(random_);
    trend_.push_back({result.colour, result.code});
  }
}

// Requests that neither the shared part nor this switch knows are dropped without a reply.
void RedBlackRoom::handleGame(int uid, int cmd, const Json::Value& message) {
  switch (cmd) {
    case kTrendAsk: send(uid, trend()); break;
    case kCardFace: showFace(uid, message); break;
    default: break;
  }
}

void RedBlackRoom::settle(Time) {
  // The order of the steps below matters. The result is stored first because gameEnd dereferences
  // it; gold, jackpot and trend are updated before anything is sent, so that the messages show the
  // state after this round and the strip ends with it.
  result_ = round_.settle(random_);
  const Result& result = *result_;
  payBettors(result.payouts);
  jackpot_ += result.jackpotAdded;
  trend_.push_back({result.colour, result.code});
  if (trend_.size() > kTrendLimit) trend_.pop_front();

  Json::Value cards = command(kShowCards);
  cards["cardinfos"] = handEntries(result, "betid");
  sendAll(cards);
  sendEach([this](int uid) { return gameEnd(uid); });
  // The result names the user's win but not his gold: his own information follows with it.
  sendEach([this](int uid) { return ownInfo(uid); });
}

Json::Value RedBlackRoom::ownInfo(int uid) const {
  Json::Value info = playerKeys(uid);
  info["cmd"] = kOwnInfo;
  info["openautobet"] = 1;
  return info;
}

// Writes two parallel arrays, oldest round first, so that one index names the same round in both.
// With 30 rounds held and a count of 20, it starts at index 10 and sends 10 to 29.
void RedBlackRoom::appendResults(Json::Value& message, const char* colours, const char* codes,
                                 std::size_t count) const {
  // Set explicitly so that an empty trend is sent as empty arrays and not as null.
  message[colours] = Json::arrayValue;
  message[codes] = Json::arrayValue;
  // The comparison guards the unsigned subtraction, which would wrap to a huge index when fewer
  // rounds than `count` are held.
  const std::size_t first = trend_.size() > count ? trend_.size() - count : 0;
  for (std::size_t i = first; i < trend_.size(); ++i) {
    message[colours].append(trend_[i].colour);
    message[codes].append(trend_[i].code);
  }
}

Json::Value RedBlackRoom::tableInfo(int uid) const {
  Json::Value info = tableKeys(kTableInfo, uid, jackpot_);
  info["canbetmoney"].append(Json::Int64(kTopChip));
  info["betflag"] = Json::Int64(kBigChips);
  info["noSeatFlag"] = 0;
  const char* multiples[] = {"baozidouble", "shunjindouble", "jinhuadouble", "shunzidouble", "duizidouble"};
  // Names and multiples are paired by position: a change in the order or number of kLuckyMultiples
  // needs the same change in the names, or a multiple goes out under the wrong key.
  for (std::size_t kind = 0; kind < kLuckyMultiples.size(); ++kind) info[multiples[kind]] = kLuckyMultiples[kind];
  appendResults(info, "colors", "cardtypes", kStripLength);
  info["cardinfos"] = Json::arrayValue;
  // Without a held result the reply ends here, with an empty "cardinfos" and no "res" on the
  // areas.
  if (!result_) return info;
  // In the settling state the hands are shown again and each area's result with its totals.
  info["cardinfos"] = handEntries(*result_, "id");
  for (int area = 0; area < red_black::kAreas; ++area) info["betinfos"][area]["res"] = info["cardinfos"][area]["flag"];
  return info;
}

// Needs a stored result, so it may be called only after settle has set one. The jackpot and the
// strip are the same for everybody; the seats, "res" and "winmoney" depend on the viewer.
Json::Value RedBlackRoom::gameEnd(int viewer) const {
  const Result& result = *result_;
  Json::Value message = command(kGameEnd);
  message["seatbetinfos"] = seatResults(result.payouts, viewer);
  // A viewer without a payout entry did not bet: he gets kWatched and 0. A bettor gets kPlayed and
  // his net, even when that is a loss.
  const auto own = result.payouts.find(viewer);
  message["res"] = own == result.payouts.end() ? kWatched : kPlayed;
  message["winmoney"] = Json::Int64(own == result.payouts.end() ? 0 : own->second.net);
  message["openautobet"] = 1;
  message["jackpotmoney"] = Json::Int64(jackpot_);
  appendResults(message, "colors", "cardtypes", kStripLength);
  if (const Json::Value best = bestWinner(result.payouts); !best.isNull()) message["winmaxplayerinfo"] = best;
  return message;
}

Json::Value RedBlackRoom::trend() const {
  Json::Value message = command(kTrend);
  appendResults(message, "trendColorlist", "trendCardlist", kTrendLimit);
  // A round whose colour is neither red nor black counts for neither, so the two numbers may add
  // up to less than the length of the list.
  int red = 0;
  int black = 0;
  for (const Past& past : trend_) {
    red += past.colour == kRed ? 1 : 0;
    black += past.colour == kBlack ? 1 : 0;
  }
  message["redNum"] = red;
  message["blackNum"] = black;
  // The three kinds have consecutive codes starting at kFirstKindCode, so renumbering them would
  // change what these keys report. The values are strings because "-" stands for a kind the list
  // does not hold.
  message["baozitimeS"] = roundsSince(kFirstKindCode);
  message["shunjintimeS"] = roundsSince(kFirstKindCode + 1);
  message["jinhuatimeS"] = roundsSince(kFirstKindCode + 2);
  return message;
}

}  // namespace practice::hundred
