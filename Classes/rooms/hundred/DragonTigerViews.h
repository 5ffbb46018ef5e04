#pragma once

#include <vector>

/// What the dragon-tiger room asks of its views beyond what every room does: the two cards and the coins of the
/// settlement, the areas' multiples and the desk trend strip.
namespace hundred {

class DragonTigerTable {
 public:
  virtual ~DragonTigerTable() = default;
  /// The dragon's and the tiger's card turned, and the winner marked.
  virtual void playCardJieSuanAnim(int winner, int dragonCard, int tigerCard, bool animate) = 0;
  virtual void moveFailCoinToZhuang(int firstArea, int secondArea) = 0;
  virtual void moveZhuangCoinToWinArea(int area) = 0;
  /// The coins of the winning areas to the seats of the room data's winning seats.
  virtual void sendCoinToWinSeat() = 0;
  /// "x%d" on an area.
  virtual void updateXiaZhuAreaBeiShu(int area, int multiple) = 0;
  /// The strip of the last results: 0 dragon, 1 tiger, 2 tie, oldest first.
  virtual void updateTableTrendInfo(const std::vector<int>& list) = 0;
};

}  // namespace hundred
