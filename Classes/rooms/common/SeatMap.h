#pragma once

/// The five-seat tables number their seats 0 to 4 in messages and 0 to 4 on the screen from the own seat, which is
/// always position 0; the others follow in seat order.
namespace rooms {

inline constexpr int kTableSeats = 5;
inline constexpr int kOwnPosition = 0;

inline bool isTableSeat(int seat) { return seat >= 0 && seat < kTableSeats; }

/// The screen position of a seat.
inline int positionOf(int seat, int ownSeat) {
  const int difference = seat - ownSeat;
  return difference < 0 ? difference + kTableSeats : difference;
}

/// The seat at a screen position.
inline int seatAt(int position, int ownSeat) {
  const int seat = position + ownSeat;
  return seat > kTableSeats - 1 ? seat - kTableSeats : seat;
}

}  // namespace rooms
