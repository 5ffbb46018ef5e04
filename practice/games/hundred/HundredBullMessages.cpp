/*
 * Turns the room's state and last result into JSON, much of it different for each viewer because
 * seats are numbered from his point of view. The table and own-info messages serve a login or a
 * resync, gameEnd() closes a round, and the trend and jackpot messages answer requests. Nothing
 * here changes the room, so the figures are right only if settle() has already moved the gold, the
 * jackpot and the banker's stake.
 */
#include "practice/base/Json.h"
#include "practice/games/hundred/BullProtocol.h"
#include "practice/games/hundred/HundredBullRoom.h"

// What the room says: its messages, built for the player who gets them.
namespace practice::hundred {

using namespace protocol;

Json::Value HundredBullRoom::ownInfo(int uid) const {
  Json::Value info = playerKeys(uid);
  info["cmd"] = kOwnInfo;
  info["openautobet"] = 1;
  return info;
}

Json::Value HundredBullRoom::tableInfo(int uid) const {
  Json::Value info = tableKeys(kTableInfo, uid, jackpot_);
  info["applybankermoney"] = Json::Int64(kApplyBanker);
  info["bankerminmoney"] = Json::Int64(kBankerMinimum);
  info["bankerinfo"] = bankerKeys();
  info["wuhuaniudouble"] = kMostMultiple;
  for (int area = 0; area < kAreas; ++area) {
    // tableKeys() has already appended one entry per area in area order, which is why they can be
    // indexed here. Before the first settlement there is no result and each area shows as lost.
    info["betinfos"][area]["res"] = result_ && result_->areaWins[static_cast<std::size_t>(area)] ? kAreaWon : kAreaLost;
  }
  if (result_) {
    // The loop runs one step past the areas: index kAreas stands for the banker's hand, which goes
    // last in the list.
    for (int area = 0; area <= kAreas; ++area) {
      const bool bankerHand = area == kAreas;
      Json::Value hand;
      hand["id"] = area;
      hand["cardtype"] = bankerHand ? result_->banker.type : result_->areas[static_cast<std::size_t>(area)].type;
      hand["cards"] = cardList(bankerHand ? result_->bankerCards : result_->areaCards[static_cast<std::size_t>(area)]);
      info["cardinfos"].append(hand);
    }
  }
  return info;
}

// Needs result_ to be set, as it is dereferenced without a check; settle() calls this after
// filling it.
Json::Value HundredBullRoom::gameEnd(int viewer) const {
  const RoundResult& result = *result_;
  Json::Value message = command(kGameEnd);
  message["jackpotmoney"] = Json::Int64(jackpot_);
  message["jackpotadd"] = Json::Int64(result.jackpotAdded);
  std::map<int, Payout> bySeat;
  int bestUid = 0;
  int64_t best = 0;
  for (const auto& [uid, payout] : result.payouts) {
    const int seat = seatSeenBy(uid, viewer);
    // Results are added up by the seat the viewer sees, so all the crowd's bettors share one
    // entry. A viewer without a rich seat is left out, because his own result goes in the
    // top-level keys below.
    if (seat != kOwnSeat) {
      bySeat[seat].net += payout.net;
      bySeat[seat].reward += payout.reward;
    }
    // The comparison is strict and starts from 0, so bestUid stays 0 when nobody came out ahead,
    // and of equal winners the first one met is kept.
    if (payout.net > best) {
      best = payout.net;
      bestUid = uid;
    }
  }
  message["seatbetinfos"] = Json::arrayValue;
  message["seatrewardinfo"] = Json::arrayValue;
  for (const auto& [seat, payout] : bySeat) {
    Json::Value entry;
    entry["seatid"] = seat;
    entry["winmoney"] = Json::Int64(payout.net);
    // The crowd is many players and has no gold of its own; the banker's seat shows the banker's gold.
    entry["hasmoney"] = Json::Int64(seat == kBankerSeat ? gold(banker_.uid) : seatGold(seat, viewer));
    message["seatbetinfos"].append(entry);
    if (payout.reward > 0) {
      Json::Value reward;
      reward["id"] = seat;
      reward["rewardmoney"] = Json::Int64(payout.reward);
      message["seatrewardinfo"].append(reward);
    }
  }
  const auto own = result.payouts.find(viewer);
  message["res"] = own == result.payouts.end() ? kWatched : kPlayed;
  message["winmoney"] = Json::Int64(own == result.payouts.end() ? 0 : own->second.net + own->second.reward);
  message["hasmoney"] = Json::Int64(gold(viewer));
  // A viewer on a rich seat already has his reward in the list under that seat; only one seen on
  // kOwnSeat was skipped above and needs this entry.
  if (own != result.payouts.end() && own->second.reward > 0 && !richSeatOf(viewer)) {
    Json::Value reward;
    reward["id"] = kOwnSeat;
    reward["rewardmoney"] = Json::Int64(own->second.reward);
    message["seatrewardinfo"].append(reward);
  }
  message["bankerinfo"]["money"] = Json::Int64(gold(banker_.uid));
  message["bankerinfo"]["hasmoney"] = Json::Int64(banker_.stake);
  if (bestUid != 0) {
    Json::Value winner = playerKeys(bestUid);
    winner["winmoney"] = Json::Int64(best);
    message["winmaxplayerinfo"] = winner;
  }
  return message;
}

Json::Value HundredBullRoom::trend() const {
  Json::Value message = command(kTrend);
  message["trendlist"] = Json::arrayValue;
  for (const auto& flags : trend_) {
    Json::Value round;
    for (int flag : flags) {
      Json::Value area;
      area["flag"] = flag;
      round["trendinfo"].append(area);
    }
    message["trendlist"].append(round);
  }
  return message;
}

Json::Value HundredBullRoom::jackpotInfo() const {
  Json::Value message = command(kJackpotInfo);
  message["jackpotmoney"] = Json::Int64(jackpot_);
  // The shares are percentages and go out as fractions, so 30 would be sent as 0.3.
  message["wxn_pro"] = jackpotPercent(kFiveSmall) / 100.0;
  message["whn_pro"] = jackpotPercent(kFiveFlower) / 100.0;
  message["zd_pro"] = jackpotPercent(kBomb) / 100.0;
  message["playerinfos"] = jackpotWinnerList();
  return message;
}

}  // namespace practice::hundred
