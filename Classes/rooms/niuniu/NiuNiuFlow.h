#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rooms/niuniu/NiuNiuHands.h"

/// The NiuNiu game's course as the room scene times it, and the one record of where the crazy-NiuNiu room differs.
/// Plain values: the scene reads them, tests check them.
namespace niuniu {

/// Where the two rooms part; everything not named here they do alike.
struct RoomVariant {
  int gtype = 0;
  /// How the client reads a lifted hand.
  Variant evaluation = Variant::Classic;
  /// The venue where a bankruptcy grant comes before any offer; the two venues with charge events of their own.
  int grantVenue = 1;
  int smallOfferVenue = 2;
  /// Getting ready needs the entered venue's minimum rather than the table's.
  bool readyNeedsVenueMinimum = false;
  /// A lost game is followed by the money check.
  bool checksMoneyAfterLoss = false;
  /// 4015 is answered with the ready request; otherwise it shows the ready button and the start countdown.
  bool answersReadyAsk = true;
  /// 4062 and 4063 drive the start countdown.
  bool startCountdown = true;
  /// 4027 brings the server's own hand type with the cards.
  bool ownTypeWithCards = false;
  /// The grab voice plays for a grab above 0.
  bool grabVoice = true;
  /// The face-up count that a restore uses: 0 takes the server's `shownum`.
  int fixedFaceUp = 0;
  /// Card taps wait for the best-card hint, which lifts the best bull 1 s into arranging.
  bool bestCardHint = true;
  /// The opening leaves the banker's hand for last; otherwise hands open in the message's order.
  bool bankerOpensLast = true;
  /// The settlement pays one winner from every loser rather than the banker against each seat.
  bool oneWinner = false;
  /// Has-bull sends the server's own type once more than two cards are lifted, whatever they make.
  bool claimSendsServerType = false;
  /// The table information's progress lines go to the received-message log.
  bool logsTableInfo = true;
  /// The seats show who is ready.
  bool readyMarks = false;
  /// The banker's animation stands this far left of the seat.
  float bankerAnimShift = 6;
  /// The room's title picture, the venues of its four tiers, and the card-type panel's body.
  const char* title = "nn_room/nn_room_title.png";
  std::array<int, 4> tierVenues{1, 2, 3, 4};
  const char* cardTypeBody = "nn_bgView";
};

inline constexpr RoomVariant kNiuNiu{};
inline constexpr RoomVariant kCrazyNiuNiu{.gtype = 6,
                                          .evaluation = Variant::Crazy,
                                          .grantVenue = 18,
                                          .smallOfferVenue = 20,
                                          .readyNeedsVenueMinimum = true,
                                          .checksMoneyAfterLoss = true,
                                          .answersReadyAsk = false,
                                          .startCountdown = false,
                                          .ownTypeWithCards = true,
                                          .grabVoice = false,
                                          .fixedFaceUp = 5,
                                          .bestCardHint = false,
                                          .bankerOpensLast = false,
                                          .oneWinner = true,
                                          .claimSendsServerType = true,
                                          .logsTableInfo = false,
                                          .readyMarks = true,
                                          .bankerAnimShift = 0,
                                          .title = "nn_room/nn_room_fkdn_title.png",
                                          .tierVenues = {18, 20, 22, 24},
                                          .cardTypeBody = "fkdn_bgView"};

/// The charge event that the money check opens in the entered venue: 30, 14 or 15.
int chargeEvent(const RoomVariant& variant, int venueId);

/// The seconds between two hands opened one by one, by how many are opened.
float openingInterval(int hands);

/// The order in which the hands of a 4039 open, from the seats in the message's order.
std::vector<int> openingOrder(const RoomVariant& variant, const std::vector<int>& seats, int banker);

/// How many 0.1 s ticks the banker roulette runs: every candidate four times, then on to the banker. None when
/// one candidate is the banker, or when the banker is not among them: he is then shown at once.
int rouletteTicks(const std::vector<int>& candidates, int banker);

/// When the settlement's steps run, in seconds after 4040; a step that does not run is empty.
struct SettlementSteps {
  std::optional<float> lossGold;
  std::optional<float> winGold;
  std::optional<float> winnerAnim;
  float newMoney = 0;
  float reset = 0;
};

/// `anyLost` and `anyWon` count the seats other than the banker (in the crazy room, every seat).
SettlementSteps settlementSteps(const RoomVariant& variant, bool takingPart, bool anyLost, bool anyWon);

/// One entry of a settlement's `playercounts`.
struct SettledSeat {
  int seat = 0;
  int uid = 0;
  int iswin = 1;  // 0 won, 1 lost
  int64_t winmoney = 0;
};

/// What a settlement shows, by seat ids: who sends gold to whom, who plays the winner's animation.
struct SettlementView {
  bool ownEntry = false;  // the user's own entry is among those read
  bool ownWon = false;
  int64_t ownWinnings = 0;
  bool anyLost = false;                          // a seat other than the banker (crazy: any seat) lost
  bool anyWon = false;                           // a seat other than the banker (crazy: any seat) won
  std::optional<int> winnerSeat;                 // crazy: the last entry that did not lose
  std::vector<std::pair<int, int>> lossFlights;  // from, to
  std::vector<std::pair<int, int>> winFlights;   // from, to
  std::vector<int> winners;                      // every seat with `iswin` 0, the banker included
};

/// Entries whose seat id lies outside 0 to 4 are ignored.
SettlementView readSettlement(const RoomVariant& variant, const std::vector<SettledSeat>& entries, int banker,
                              int ownUid);

/// The arrangement calculator: the points of the lifted cards in card order, their sum, and its verdict: 31 when
/// exactly three are lifted and they make a multiple of ten or a type that needs no arrangement, else 32; none
/// when nothing is lifted.
struct Calculation {
  std::vector<int> points;
  int total = 0;
  std::optional<int> verdict;
};

Calculation calculate(const RoomVariant& variant, const std::vector<int>& hand, const std::vector<int>& selection);

/// What a claim of the arranging phase does: send 4043 with `type`, or show `toast`.
struct Claim {
  std::optional<int> type;
  std::string toast;
};

/// Has-bull: `serverType` is the own hand's type as the server told it, `liftedType` the client's reading of the
/// lifted cards, `lifted` how many there are.
Claim claimBull(const RoomVariant& variant, int serverType, int liftedType, int lifted);
/// No-bull.
Claim claimNoBull(int serverType);

}  // namespace niuniu
