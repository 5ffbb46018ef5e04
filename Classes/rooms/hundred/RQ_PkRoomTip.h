#pragma once

#include <array>
#include <cstdint>

#include "rooms/hundred/RQ_AllKillTip.h"

/// The effects of the red-black room on the layout's "tip_root": the dragon-tiger room's bet coins, bubbles, faces
/// and magic over its own seats (0-5 the rich seats, 6 the crowd, 7 the user), and its own coins to the winning side
/// and on to the winning seats, and the result's light. The result flags are black's, red's and the lucky
/// strike's from the round's hands; 0 means that side won. It decides nothing and reports nothing.
class RQ_PkRoomTip : public RQ_AllKillTip {
 public:
  static constexpr hundred::TipWidgets kWidgets{.totalFormat = "",
                                                .ownFormat = "",
                                                .unbetFormat = "",
                                                .clockPanel = "",
                                                .clockLabel = "",
                                                .labelInPanel = false,
                                                .bankerTerms = "",
                                                .coinRoot = "chip_root",
                                                .hiddenAtStart = "",
                                                .scatter = {{{120, 60, 40}, {120, 60, 40}, {100, 60, 40}, {0, 0, 0}}},
                                                .resetShowsUnbet = false,
                                                .seatLook = &rooms::kRedBlackSeatEffects,
                                                .bustArmatures = false,
                                                .coinRootZ = 2};
  static constexpr int kWinTag = 2000;
  static constexpr int kWinNumbers = 8;
  /// Where the winners' coins gather, and where the coins paid to the seats come from, by the winning side.
  static constexpr engine::Vec2 kBlackGather{471, 663};
  static constexpr engine::Vec2 kRedGather{804, 663};
  static constexpr engine::Vec2 kBlackPays{431, 663};
  static constexpr engine::Vec2 kRedPays{858, 663};

  static RQ_PkRoomTip* create(engine::Widget* layout) { return engine::createWith<RQ_PkRoomTip>(layout); }
  bool init(engine::Widget* layout);

  /// A bet's coins from a seat onto an area.
  void showSendNewCoinEffect(int seat, int area, int64_t amount, bool fly);
  /// Every coin on the table to the winning side.
  void showGoldToWinner(int black, int red, int lucky);
  /// Fifty coins from the winning side to a seat.
  void showGoldToSeat(int seat, float dt);
  void showWinEffect(int black, int red, int lucky);
  void removeAllAnim();
  void winEffectAnimCallback() { removeAllAnim(); }
  /// The magic face of kind 1-6 from one seat to another, in the thrower's voice; the first argument plays no part.
  void showBigFace(int n, int fromSeat, int toSeat, int kind, int sex) {
    RQ_AllKillTip::showBigFace(n, fromSeat, toSeat, kind, sex);
  }

  /// The gathering point of the winners' coins for these flags; (0, 0) when neither side won.
  static engine::Vec2 gatherPoint(int black, int red);
  /// The result light's movement for these flags; none when neither side won.
  static const char* winMovement(int black, int red, int lucky);

  // Kept with the view though the room shows its bets on the info panel and calls none of these: the areas' and
  // the user's amounts, the marks of areas not bet on and the pay-out texts on labels numbered from 1, a seat's
  // result number, and the banker's terms.
  void showTotalBetInfo(int area, int64_t amount);
  void showSelfBetInfo(int area, int64_t amount);
  void showDownALert();
  void showJieSuan(int area, int multiple, int64_t amount);
  void showResultNum(float delay, int index, int64_t amount);
  void updateZhuangInfo(int64_t amount);
  void updateShangZhuangCntVisible(bool shown);

  const std::array<engine::Vec2, kWinNumbers>& winNumberPoints() const { return winNumbers_; }
  engine::Armature* winArmature() const { return win_.get(); }

 private:
  /// "Label_<area + 1>_<kind>" of the tip layout.
  engine::Widget* areaLabel(int area, int kind) const;

  std::array<engine::Vec2, kWinNumbers> winNumbers_{};
  engine::RefPtr<engine::Armature> win_;
};
