/*
 * Loads a page's layout, reads its text fields and passes digit pad keys to one of them. initPage
 * must succeed first, since widget lookups start from the root it sets.
 */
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

void LayoutPage::openDigitPad(engine::Widget* within, std::string_view name, const kit::PadRule& rule) {
  // The field and its rule are remembered because digitPadKey receives nothing but the key.
  padField_ = kit::widget<engine::TextField>(within, name);
  if (!padField_) return;
  padRule_ = rule;
  kit::openDigitPad(this, &LayoutPage::digitPadKey);
}

void LayoutPage::digitPadKey(int key) { kit::padInto(padField_, key, padRule_); }

}  // namespace bank
