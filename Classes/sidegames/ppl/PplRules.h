#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

/// What the PPL table decides before it shows anything: the drop slot under a point, the column texts and the
/// fading of the turn timer's rings.
namespace ppl {

inline constexpr int kSlots = 6;
inline constexpr int kColumns = 3;
inline constexpr int kHandPlaces = 4;
inline constexpr float kDropReach = 38;

/// The first slot whose position lies within the reach on both axes (strictly), or -1.
int slotUnder(engine::Vec2 point, const std::vector<engine::Vec2>& slots);

/// A column's card type as the table writes it; "散牌" for anything but 1 to 5.
std::string columnTypeText(int type);
/// "得分+%d(全胜+%d)", or without the full-win part when the bonus is below 1.
std::string totalScoreText(int bonus, int total);
/// The end score as the moving label shows it on arrival.
std::string endScoreText(int score);
/// The slots of a column: own slot 2k - 2 for the own side, the opponent's 2k - 1 (k from 1).
inline int winSlot(int column, bool ownWon) { return ownWon ? 2 * column - 2 : 2 * column - 1; }

/// When the turn timer's rings fade: the yellow ring goes at `yellowStep` seconds left, the green one at
/// `greenStep`; each loses `fadeStep` of its opacity a second before.
struct TimerSteps {
  int yellowStep = 0;
  int greenStep = 0;
  float fadeStep = 0;
};
TimerSteps timerSteps(int turnSeconds);

}  // namespace ppl
