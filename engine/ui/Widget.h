#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

namespace engine {

/// Where a picture comes from: a file under the resource root, or a frame of a loaded sheet.
enum class ImageSource { File, Frame };

/// An element of a widget tree. Widgets hold three kinds of things apart: child widgets (`addChild`), attached
/// plain nodes (`addNode`; `removeAllNodes` spares the children), and the pictures and labels that draw the widget
/// itself, which are no one's children. Touch: a widget takes touches when it is touch enabled and it and all its
/// ancestors are visible; being untouchable does not pass to the children, and opacity plays no part. A disabled
/// widget still stops the touches that hit it but reports nothing.
class Widget : public Node {
 public:
  enum class TouchEventType { Began, Moved, Ended, Canceled };
  enum class BrightStyle { Normal, Highlight };
  using TouchCallback = Callback<void(Widget*, TouchEventType)>;

  static Widget* create();
  Widget();
  virtual bool init();

  /// A deep copy: child widgets and the touch listener are copied; attached nodes are not, for they may be anything.
  Widget* clone() const;

  // Look-ups among the direct children; the free `seekWidgetByName` searches a subtree.
  Widget* getChildByName(std::string_view name) const;
  Widget* getChildByTag(int tag) const;
  std::vector<Widget*> getChildWidgets() const;

  // Attached plain nodes.
  void addNode(Node* node, int z = 0, int tag = kNoTag);
  Node* getNodeByTag(int tag) const;
  const std::vector<Node*>& getNodes() const { return nodes_; }
  void removeNode(Node* node);
  void removeNodeByTag(int tag);
  void removeAllNodes();

  // Touch.
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  /// Replaces the listener; callbacks to a target that is gone do nothing.
  void addTouchEventListener(TouchCallback listener) { touchListener_ = std::move(listener); }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setBright(bool bright);
  bool isBright() const { return bright_; }
  void setBrightStyle(BrightStyle style);
  BrightStyle getBrightStyle() const { return brightStyle_; }
  bool isHighlighted() const { return brightStyle_ == BrightStyle::Highlight; }
  /// True when the point (in world space) lies in the widget's box in its parent's space.
  bool hitTest(Vec2 world) const;
  /// Clipping widgets only let touches through inside their own box.
  virtual bool clipsChildren() const { return false; }
  Vec2 getTouchBeganPosition() const { return touchBegan_; }
  Vec2 getTouchMovePosition() const { return touchMoved_; }
  Vec2 getTouchEndPosition() const { return touchEnded_; }

  // The touch, as the widget layer hands it over (world space).
  virtual void onTouchBegan(Vec2 world);
  virtual void onTouchMoved(Vec2 world);
  virtual void onTouchEnded(Vec2 world);
  virtual void onTouchCancelled(Vec2 world);
  /// Offered the touches of descendants, so that a scrolling container can take over a drag that began on a
  /// button; true takes the touch, and the descendant gets a cancel.
  virtual bool interceptTouch(TouchEventType, Widget* sender, Vec2 world);
  /// The mouse wheel over this widget; true when it was used.
  virtual bool scrollWheel(float) { return false; }

  // Looks: opacity and colour are the widget's own and do not reach its children.
  void setOpacity(uint8_t opacity) override;
  void setColor(Color3B color) override;
  void setContentSize(Size size) override;
  virtual void setFlippedX(bool flipped);
  virtual void setFlippedY(bool flipped);
  bool isFlippedX() const { return flipX_; }
  bool isFlippedY() const { return flipY_; }
  /// True once the size was set from outside; until then a widget with a picture takes the picture's size.
  bool hasCustomSize() const { return customSize_; }

  void removeChild(Node* child, bool cleanup = true) override;
  void draw(Renderer& renderer, const Affine& transform) override;

 protected:
  virtual Widget* createCloneInstance() const;
  /// Copies what is special to the type; `source` is of the same type.
  virtual void copyOwnProperties(const Widget* source);
  /// Copies the child widgets; containers with an inner container override it.
  virtual void copyClonedWidgetChildren(const Widget* source);
  /// Hooks for the types: the size, the looks or the state changed.
  virtual void onSizeChanged() {}
  virtual void onLooksChanged() {}
  virtual void onPressStateChanged() {}
  /// Takes the picture's size, unless a size was set from outside.
  void adaptSizeTo(Size pictureSize);
  void fire(TouchEventType type);

  // The nodes that draw the widget itself, drawn in this order before its children of z 0 and above.
  void addRenderer(Node* node);
  void removeRenderer(Node* node);
  /// Applies the widget's own opacity, colour and flips to one of its renderers.
  void applyLooks(Node* renderer) const;

 private:
  void copyProperties(const Widget* source);

  std::vector<RefPtr<Node>> renderers_;
  std::vector<Node*> nodes_;
  TouchCallback touchListener_;
  bool touchEnabled_ = false;
  bool enabled_ = true;
  bool bright_ = true;
  BrightStyle brightStyle_ = BrightStyle::Normal;
  bool flipX_ = false, flipY_ = false;
  bool customSize_ = false;
  bool sizing_ = false;
  Vec2 touchBegan_, touchMoved_, touchEnded_;
};

/// The first widget in the subtree (the root included, then depth first in drawing order) with the name; a miss is
/// recorded as a missing widget.
Widget* seekWidgetByName(Node* root, std::string_view name);
/// The same, but only a widget of type T counts: names repeat across kinds of widget.
template <class T>
T* seekWidgetByName(Node* root, std::string_view name);
Widget* seekWidgetByTag(Node* root, int tag);
/// As `seekWidgetByName`, for probing: a miss is not recorded.
Widget* findWidgetByName(Node* root, std::string_view name);

namespace detail {
Widget* seekWidget(Node* root, std::string_view name, bool (*accept)(Widget*), bool record);
}

template <class T>
T* seekWidgetByName(Node* root, std::string_view name) {
  return static_cast<T*>(detail::seekWidget(
      root, name, [](Widget* w) { return dynamic_cast<T*>(w) != nullptr; }, true));
}

}  // namespace engine
