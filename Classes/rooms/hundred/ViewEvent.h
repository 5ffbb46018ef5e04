#pragma once

#include "rooms/hundred/RoomRules.h"

/// What a hundred-player room's views report to the scene: the Part's int code, and what it stands for, read
/// through the room's rules row so that the scene never adds or subtracts a room's code bases.
namespace hundred {

struct ViewEvent {
  enum class Kind {
    Other,
    RichSeat,  // index: the seat
    Crowd,     // the players without a seat
    OwnHead,
    Chip,  // index: the chip; `byHand` when the user tapped it, else the view chose it for him
    Repeat,
    BankerHead,
    Area,  // index: the area
    Bar,   // any other button of the action bar
  };
  Kind kind = Kind::Other;
  int index = 0;
  int code = 0;
  bool byHand = true;
};

/// A code of the seats view, read by the room's rules.
constexpr ViewEvent seatEvent(const RoomRules& rules, int code, bool byHand = true) {
  using K = ViewEvent::Kind;
  if (code >= rules.firstSeatCode && code < rules.firstSeatCode + rules.richSeats)
    return {K::RichSeat, code - rules.firstSeatCode, code};
  if (code >= rules.firstChipCode && code < rules.firstChipCode + rules.chips)
    return {K::Chip, code - rules.firstChipCode, code, byHand};
  if (code == rules.crowdCode) return {K::Crowd, rules.crowdSeat, code};
  if (code == rules.ownHeadCode) return {K::OwnHead, rules.ownSeat, code};
  if (code == rules.repeatCode) return {K::Repeat, 0, code};
  if (code == rules.bankerHeadCode && rules.bankerSeat >= 0) return {K::BankerHead, rules.bankerSeat, code};
  return {K::Other, 0, code};
}

/// The action bar's codes: the areas, the other buttons as they are.
constexpr ViewEvent barEvent(const RoomRules& rules, int code) {
  if (const int area = areaOfBarCode(rules, code); area >= 0) return {ViewEvent::Kind::Area, area, code};
  return {ViewEvent::Kind::Bar, 0, code};
}

}  // namespace hundred
