#include "services/bank/LayoutPage.h"

#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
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

void LayoutPage::openDigitPad(engine::Widget* within, std::string_view name, const PadRule& rule) {
  padField_ = kit::widget<engine::TextField>(within, name);
  if (!padField_) return;
  padRule_ = rule;
  RQ_ZJHModel::getInstance()->setNumInputSelector(this, &LayoutPage::digitPadKey);
  AppInfo::showNumInputView();
}

void LayoutPage::digitPadKey(int key) {
  if (padField_) padField_->setString(padKey(padField_->getString(), key, padRule_));
}

}  // namespace bank
