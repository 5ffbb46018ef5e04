#include "services/bank/LayoutPage.h"

#include "engine/ui/TextField.h"

namespace bank {

bool LayoutPage::initPage(std::string_view layout) {
  if (!Layer::init()) return false;
  root_ = kit::hostLayout(this, layout, kLevel);
  if (!root_) return false;
  root_->setTouchEnabled(false);
  setAnchorPoint({0, 0});
  return true;
}

std::string LayoutPage::fieldText(engine::Node* within, std::string_view name) {
  auto* field = kit::widget<engine::TextField>(within, name);
  return field ? field->getString() : std::string();
}

}  // namespace bank
