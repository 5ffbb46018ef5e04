/*
 * Stateless helpers that turn a point, a card type, a score or a turn length into the slot number,
 * text or timer steps that the seats and tips then put on screen.
 */
#include "sidegames/ppl/PplRules.h"

#include <cstdio>

namespace ppl {

int slotUnder(engine::Vec2 point, const std::vector<engine::Vec2>& slots) {
  for (std::size_t i = 0; i < slots.size() && i < kSlots; ++i) {
    const engine::Vec2 p = slots[i];
    if (p.x - kDropReach < point.x && point.x < p.x + kDropReach && p.y - kDropReach < point.y &&
        point.y < p.y + kDropReach)
      return static_cast<int>(i);
  }
  return -1;
}

std::string columnTypeText(int type) {
  switch (type) {
    case 1: return "豹子";
    case 2: return "顺金";
    case 3: return "金花";
    case 4: return "顺子";
    case 5: return "对子";
    default: return "散牌";
  }
}

std::string totalScoreText(int bonus, int total) {
  char text[64];
  if (bonus >= 1) {
    std::snprintf(text, sizeof text, "得分+%d(全胜+%d)", total, bonus);
  } else {
    std::snprintf(text, sizeof text, "得分+%d", total);
  }
  return text;
}

std::string endScoreText(int score) { return (score > 0 ? "+" : "") + std::to_string(score); }

TimerSteps timerSteps(int turnSeconds) {
  const int third = turnSeconds / 3;
  TimerSteps steps;
  // For 15 seconds a third is 5, so yellowStep is 15 - 10 + 1 = 6, greenStep 11 and fadeStep 51.
  // Seconds lost in the division, two of them for 17, go to the last stretch, when the red ring is
  // alone.
  steps.yellowStep = turnSeconds - 2 * third + 1;
  steps.greenStep = steps.yellowStep + third;
  // A turn of under three seconds has no third: both steps lie past the turn, so no ring fades.
  steps.fadeStep = third > 0 ? 255.0f / static_cast<float>(third) : 0;
  return steps;
}

}  // namespace ppl
