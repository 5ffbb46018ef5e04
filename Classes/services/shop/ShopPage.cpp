/*
 * Loads a shop page's layout and hangs it on a touch layer under the page.
 */
#include "services/shop/ShopPage.h"

#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetLayer.h"

namespace services {

bool ShopPage::initPage(std::string_view layout) {
  if (!Layer::init()) return false;
  // root_ stays null when loading fails, so root() is usable only after success.
  root_ = engine::LayoutReader::widgetFromFile(layout);
  if (!root_) return false;
  engine::WidgetLayer* widgets = engine::WidgetLayer::create(kWidgetLevel, true, true);
  widgets->addWidget(root_);
  addChild(widgets);
  return true;
}

}  // namespace services
