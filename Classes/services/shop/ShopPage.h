#pragma once

#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace engine {
class WidgetLayer;
}

namespace services {

/// One page of the shop window: a layer that shows its layout on a widget layer of the shop's touch level.
class ShopPage : public engine::Layer {
 public:
  static constexpr int kWidgetLevel = 50;

  engine::Widget* root() const { return root_; }

 protected:
  /// Loads the layout; false when it cannot be read.
  bool initPage(std::string_view layout);

 private:
  engine::Widget* root_ = nullptr;
};

}  // namespace services
