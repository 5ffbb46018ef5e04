#pragma once

#include <vector>

#include "rooms/hundred/RQ_AllKillTip.h"

/// The effects of the dragon-tiger room on the layout's "tip_root": the bull room's clock, totals, bubbles, faces and
/// bet coins under its own names, and its own coin moves between the areas, the banker and the winners, and the two
/// cards dealt and turned at the centre. It decides nothing and reports nothing the room listens to.
class RQ_LhdTip : public RQ_AllKillTip {
 public:
  static constexpr hundred::TipWidgets kWidgets{.totalFormat = "bet%d_total",
                                                .ownFormat = "bet%d_per",
                                                .unbetFormat = "unxiazhu%d",
                                                .clockPanel = "timer",
                                                .clockLabel = "label",
                                                .labelInPanel = true,
                                                .bankerTerms = "shangzhuang_tip",
                                                .coinRoot = "",
                                                .hiddenAtStart = "",
                                                .scatter = {{{110, 80, 110}, {110, 80, 110}, {110, 23, 23}, {0, 0, 0}}},
                                                .resetShowsUnbet = true,
                                                .seatLook = &rooms::kDragonTigerSeatEffects};
  static constexpr int kResultTag = 2000;

  static RQ_LhdTip* create(engine::Widget* layout) { return engine::createWith<RQ_LhdTip>(layout); }
  bool init(engine::Widget* layout) { return RQ_AllKillTip::init(layout, hundred::kDragonTiger, kWidgets); }

  void reset();
  /// The user's own bet: smaller coins, lower jumps.
  void showSendCoinEffect(int seat, int area, int64_t amount, int chip, bool fly);
  /// Another seat's bet.
  void showSendCoinEffect(int seat, int area, int64_t amount, bool fly);
  void moveFailCoinToZhuang(int areaA, int areaB);
  void moveZhuangCoinToWinArea(int area);
  void sendCoinToWinSeat();
  /// The winners take shares of the coins: the last one takes what the others leave.
  static std::vector<std::size_t> shares(std::size_t coins, std::size_t winners);

  /// Deals the dragon's and the tiger's card and turns them with the result: 0 dragon, 1 tiger, 2 tie.
  void playCardJieSuanAnim(int result, int dragonCard, int tigerCard, bool deal);
  void showWinEffect(int result);
  /// A magic face of kind 0 to 4, as the dragon-tiger messages count them; the sex plays no part.
  void showBigFace(int n, int fromSeat, int toSeat, int kind) {
    RQ_AllKillTip::showBigFace(n, fromSeat, toSeat, kind, 0);
  }
  void showBigFace(int n, int fromSeat, int toSeat, int kind, int) { showBigFace(n, fromSeat, toSeat, kind); }

  /// The card-turning armature on show, for the tests.
  engine::Armature* result() const { return result_.get(); }

 private:
  engine::Armature* cardArmature(int dragonCard, int tigerCard, bool both);
  void dealt(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);
  void dropDeal();

  engine::RefPtr<engine::Armature> result_;
  engine::RefPtr<engine::Armature> dragonDeal_;
  engine::RefPtr<engine::Armature> tigerDeal_;
  int dragonCard_ = 0;
  int tigerCard_ = 0;
  int reveal_ = 0;
};
