/*
 * Draws the last results and the areas' multiples on widgets found by name in the layout. Both
 * methods do nothing when the strip is missing or the area is not one of the dragon-tiger areas.
 */
#include "rooms/hundred/RQ_LhdAction.h"

#include <string>

#include "RQ_MyGUI/base/Bind.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr const char* kResultPictures[] = {"longhuPk/lhd_blue.png", "longhuPk/lhd_red.png", "longhuPk/lhd_green.png"};

}  // namespace

void RQ_LhdAction::updateTableTrendInfo(const std::vector<int>& list) {
  engine::Widget* strip = kit::widget(layout(), "trend_bg");
  if (!strip) return;
  for (int i = 0; i < kTrendSlots; ++i) {
    auto* slot = kit::widget<engine::ImageView>(strip, "trend_" + std::to_string(i));
    if (!slot) continue;
    // Hiding comes first so that a shorter list clears old dots: with 10 results, slots 10 to 52
    // stay hidden.
    slot->setVisible(false);
    if (i >= static_cast<int>(list.size())) continue;
    const int value = list[static_cast<std::size_t>(i)];
    if (value >= 0 && value < static_cast<int>(std::size(kResultPictures)))
      slot->loadTexture(kResultPictures[value], engine::ImageSource::Frame);
    slot->setVisible(true);
  }
}

void RQ_LhdAction::updateXiaZhuAreaBeiShu(int area, int multiple) {
  if (!hundred::isArea(hundred::kDragonTiger, area)) return;
  kit::setText(areaWidget(area), "num", "x" + std::to_string(multiple));
}
