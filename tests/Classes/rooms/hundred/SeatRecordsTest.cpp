/*
 * Feeds JSON seat entries to SeatRecords and reads the player models back by seat number. A
 * rich-seat list replaces the one before it and also decides which seat is the user's own, while
 * fill and fillOwn write a single record. The room's rules supply the fallback own seat and the
 * keys for the user's game counts.
 */
#include <gtest/gtest.h>

#include "rooms/hundred/SeatRecords.h"

namespace hundred {
namespace {

Json::Value seat(int seatId, int uid) {
  Json::Value entry;
  entry["seatid"] = seatId;
  entry["uid"] = uid;
  // The amount is beyond 32 bits, so a narrowing anywhere on the way to the model would show.
  entry["money"] = Json::Int64(5'000'000'000);
  entry["name"] = "阿杰";
  entry["wintimes"] = 3;
  entry["totaltimes"] = 9;
  entry["avatar"] = "a.png";
  return entry;
}

TEST(SeatRecords, TheRichSeatsAreTakenAnewFromEachList) {
  SeatRecords seats(kBull, [](const Json::Value& p) { return "picked " + p["avatar"].asString(); });
  Json::Value list;
  list.append(seat(2, 77));
  list.append(seat(5, 42));
  list.append(seat(8, 43));
  list.append(seat(-1, 44));
  EXPECT_TRUE(seats.takeRichSeats(list, 42));
  EXPECT_EQ(seats.ownSeat(), 5);
  EXPECT_TRUE(seats.onRichSeat());
  const RQ_PlayerModel& other = *seats.record(2);
  EXPECT_TRUE(other.seated);
  EXPECT_EQ(other.money, 5'000'000'000);
  EXPECT_EQ(other.avatar, "picked a.png");
  EXPECT_EQ(other.totalWin, 3) << "where the player card reads it";
  EXPECT_EQ(other.totalBoard, 9);
  EXPECT_FALSE(seats.record(8)->seated) << "the crowd is no rich seat";

  // The user (uid 42) is missing from this list, so seat 5 is emptied and ownSeat falls back to
  // the room's own.
  Json::Value later;
  later.append(seat(2, 77));
  EXPECT_FALSE(seats.takeRichSeats(later, 42));
  EXPECT_EQ(seats.ownSeat(), kBull.ownSeat);
  EXPECT_FALSE(seats.record(5)->seated);
  EXPECT_EQ(seats.record(11), nullptr);
  // Seats 12 and -1 have no record; both calls must return without touching one.
  seats.fill(12, seat(12, 1));
  seats.setMoney(-1, 5);
}

TEST(SeatRecords, TheOwnInfoNamesItsGamesAsTheRoomDoes) {
  Json::Value own = seat(10, 42);
  own["total_win"] = 4;
  own["total_board"] = 11;
  struct Case {
    const RoomRules& rules;
    int wins;
    int games;
  };
  for (const Case& c : {Case{kBull, 3, 9}, Case{kDragonTiger, 4, 11}}) {
    // No avatar picker is given, so filling has to work without one although the entry names an
    // avatar.
    SeatRecords seats(c.rules, nullptr);
    seats.fillOwn(own);
    EXPECT_EQ(seats.record(10)->totalWin, c.wins);
    EXPECT_EQ(seats.record(10)->totalBoard, c.games);
    seats.fill(9, own);
    EXPECT_EQ(seats.record(9)->totalWin, 3) << "other player objects keep the common keys";
  }
}

}  // namespace
}  // namespace hundred
