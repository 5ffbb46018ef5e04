#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace engine {

class TouchListener;
class Touch;

/// The touch layer of a widget tree, made with (level n, targeted, swallow). Targeted, it registers when it enters
/// the scene at priority -(n) - 1, swallowing when asked; otherwise at the engine's default priority 0 without
/// swallowing. Either way it claims a touch only when the touch hits one of its interactive widgets (touch enabled,
/// visible with all its ancestors), the topmost one, which then gets the touch's events. So a touchable full-screen
/// root is what makes a dialog modal.
class WidgetLayer : public Layer {
 public:
  static constexpr int kDefaultPriority = 0;

  static WidgetLayer* create(int level = 0, bool targeted = true, bool swallow = true);
  WidgetLayer();
  using Layer::init;
  bool init(int level, bool targeted, bool swallow);

  void addWidget(Widget* widget);
  void removeWidget(Widget* widget);
  /// The first widget added.
  Widget* getRootWidget() const;
  Widget* getWidgetByName(std::string_view name) const {
    return seekWidgetByName(const_cast<WidgetLayer*>(this), name);
  }

  int getPriority() const { return priority_; }
  bool isSwallowing() const { return swallow_; }
  /// The topmost interactive widget at the point, in world space.
  Widget* widgetAt(Vec2 world) const;

  void onExit() override;

 protected:
  ~WidgetLayer() override;

 private:
  struct Claim {
    int touch;
    RefPtr<Widget> target;
  };
  bool began(const Touch& touch);
  void moved(const Touch& touch);
  void ended(const Touch& touch, bool cancelled);
  bool scrolled(Vec2 world, float delta);
  Claim* claimOf(int touch);
  std::vector<Widget*> ancestorsOf(Widget* widget) const;

  RefPtr<TouchListener> listener_;
  std::vector<Claim> claims_;
  int priority_ = kDefaultPriority;
  bool swallow_ = false;
};

}  // namespace engine
