#include "services/bank/LayoutPage.h"

#include "engine/platform/FileUtils.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextField.h"

namespace bank {

bool LayoutPage::initPage(std::string_view layout) {
  if (!Layer::init()) return false;
  std::string text = engine::FileUtils::shared().readText(layout);
  if (text.empty()) return false;
  root_ = engine::LayoutReader::widgetFromText(text, layout);
  if (!root_) return false;
  root_->setTouchEnabled(false);
  engine::WidgetLayer* widgets = engine::WidgetLayer::create(kLevel, true, true);
  widgets->addWidget(root_);
  addChild(widgets);
  setAnchorPoint({0, 0});
  return true;
}

std::string LayoutPage::fieldText(engine::Node* within, std::string_view name) {
  auto* field = kit::widget<engine::TextField>(within, name);
  return field ? field->getString() : std::string();
}

}  // namespace bank
