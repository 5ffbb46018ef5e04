#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/model/ChargeEvents.h"

/// The two halls are one implementation; this record is everything in which the review hall differs from the
/// normal one. A rule that is not a field here is the same in both.
namespace lobby {

/// Where the ZJH venue lists come from in the venue-list reply.
enum class ZjhListSource { ZjhMember, VenuesArray };  // `venue_zjh`, or the `venues` array

/// A refused entry offers the charge event of the venue's row; `withResult` gets its result back.
struct ChargeRow {
  std::array<int, 6> venues;  // 0 ends the list
  int event;
  bool withResult;
};

struct HallVariant {
  std::string_view name;
  std::string_view layout;
  bool hallSheets;           // the hall-animation sheets, or only the VIP and NiuNiu-common ones
  bool backgroundArmature;   // "nn_dh_dt_bg" behind everything
  bool gameChoiceFirst;      // the game buttons first, or the NiuNiu room page at once
  bool fullFrame;            // game buttons, rank strip, bank, activities, first pay, cards, gifts, friend rooms
  bool niuniuPageAddsCrazy;  // the NiuNiu page shows `venue_fknn` after `venue_nn`
  bool styledTiles;          // icons, room-type pictures, fonts and glints; else two plain labels
  bool crazyKindAboveFour;   // a NiuNiu-page tile above venue 4 enters as crazy NiuNiu
  bool quickStartButton;     // "fastbegin_btn" on the room page
  ZjhListSource zjhLists;
  int lastQuickEntryKind;  // quick entry takes kinds 2 up to this one
  std::span<const ChargeRow> chargeRows;
  int otherChargeEvent;              // for a venue in no row
  std::string_view bullVenue;        // the hundred-player bull button's venue member
  std::string_view redBlackVenue;    // the red-black button's venue member
  bool quickStartPageFromFastPoint;  // at set-up and after the look-up 3 wait; else 0 and 4
  bool fullRefresh;                  // diamonds, VIP text and progress, gifts, card badges
  int setupAvatarSize;
  bool mainPageTouchable;  // the room page is then not, and the other way round
  bool headOpensUserCentre;
  bool brokeInRoomOffersCharge;  // the relief check after a room left short of gold offers a charge first
  bool marqueeAtTopEdge;         // at the top edge, hiding itself without messages; else at y 619
  bool backKeySlidesPage;        // the back key on a room page slides back to the game choice
  bool clearsHallPageAtSetup;
  bool firstPayLookUpCharges;  // the goods look-up of the first-pay button ends in charge event 8
};

inline constexpr ChargeRow kNormalChargeRows[] = {
    {{1, 5, 18}, kChargeNoRoomFits, true},
    {{2, 6, 20}, kChargeRoomMinimumOther, false},
    {{3, 4, 7, 8, 22, 24}, kChargeRoomMinimumHigh, false},
};

inline constexpr ChargeRow kReviewChargeRows[] = {
    {{1, 20}, kChargeNoRoomFits, true},
    {{2, 21}, kChargeRoomMinimumOther, false},
    {{3, 4, 22, 23}, kChargeRoomMinimumHigh, false},
};

inline constexpr HallVariant kNormalHall{
    .name = "hall",
    .layout = "zjh_hall/game_hall_1.json",
    .hallSheets = true,
    .backgroundArmature = true,
    .gameChoiceFirst = true,
    .fullFrame = true,
    .niuniuPageAddsCrazy = true,
    .styledTiles = true,
    .crazyKindAboveFour = true,
    .quickStartButton = true,
    .zjhLists = ZjhListSource::ZjhMember,
    .lastQuickEntryKind = 6,
    .chargeRows = kNormalChargeRows,
    .otherChargeEvent = kChargeRoomMinimumOther,
    .bullVenue = "venue_brnn",
    .redBlackVenue = "venue_lhd",
    .quickStartPageFromFastPoint = false,
    .fullRefresh = true,
    .setupAvatarSize = 80,
    .mainPageTouchable = true,
    .headOpensUserCentre = true,
    .brokeInRoomOffersCharge = true,
    .marqueeAtTopEdge = false,
    .backKeySlidesPage = true,
    .clearsHallPageAtSetup = true,
    .firstPayLookUpCharges = true,
};

inline constexpr HallVariant kReviewHall{
    .name = "review-hall",
    .layout = "appstore_ciji_hall/game_hall_1.json",
    .hallSheets = false,
    .backgroundArmature = false,
    .gameChoiceFirst = false,
    .fullFrame = false,
    .niuniuPageAddsCrazy = false,
    .styledTiles = false,
    .crazyKindAboveFour = false,
    .quickStartButton = false,
    .zjhLists = ZjhListSource::VenuesArray,
    .lastQuickEntryKind = 5,
    .chargeRows = kReviewChargeRows,
    .otherChargeEvent = kChargeRoomMinimumOther,
    .bullVenue = "venue_allkill",
    .redBlackVenue = "venue_red_black",
    .quickStartPageFromFastPoint = true,
    .fullRefresh = false,
    .setupAvatarSize = 91,
    .mainPageTouchable = false,
    .headOpensUserCentre = false,
    .brokeInRoomOffersCharge = false,
    .marqueeAtTopEdge = true,
    .backKeySlidesPage = false,
    .clearsHallPageAtSetup = false,
    .firstPayLookUpCharges = false,
};

/// The charge event that a refused entry into this venue offers, and whether its result comes back.
inline ChargeRow chargeFor(const HallVariant& hall, int venueId) {
  for (const ChargeRow& row : hall.chargeRows) {
    for (int id : row.venues) {
      if (id != 0 && id == venueId) return row;
    }
  }
  return {{}, hall.otherChargeEvent, false};
}

}  // namespace lobby
