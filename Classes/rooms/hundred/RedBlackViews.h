#pragma once

/// What the red-black room asks of its views beyond what every room does: the two hands, the info panel's state,
/// lucky lines and result strip, the areas' titles, the lottery button, and the settlement's light and coins.
namespace hundred {

class RedBlackTable {
 public:
  virtual ~RedBlackTable() = default;
  // The hands: 0 red, 1 black.
  virtual void resetCards() = 0;
  virtual void sendNewCard(bool animated) = 0;
  virtual void openTwoCard(int area, int c0, int c1, int c2, bool animated) = 0;
  virtual void openLastCardAndType(int area, int type, float delay, bool animated, int flag) = 0;
  // The info panel.
  virtual void updateGameStateInfo(int state, int countdown) = 0;
  virtual void updateLuckBeiShu(int trips, int straightFlush, int flush, int straight, int pair) = 0;
  virtual void updateLuckBeiWinEffect(int type, int flag) = 0;
  virtual void resetXiaZhuInfo() = 0;
  /// Both strips of the table's last results, from the room's data.
  virtual void updateTableTrend() = 0;
  // The action bar.
  virtual void updateBetLabel(int area, int flag) = 0;
  virtual void resetBetLabel() = 0;
  virtual void updateShiShiCaiView() = 0;
  // The effects; each flag 0 where that side won.
  virtual void showWinEffect(int black, int red, int lucky) = 0;
  virtual void showGoldToWinner(int black, int red, int lucky) = 0;
  virtual void showGoldToSeat(int seat) = 0;
  virtual void removeAllAnim() = 0;
  /// The effects over the cards, or under them.
  virtual void effectsOverCards(bool over) = 0;
};

}  // namespace hundred
