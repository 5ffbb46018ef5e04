#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A panel: a box for other widgets, anchored at its lower left corner, with an optional background colour and
/// picture, and optional clipping of its children to its box.
class Layout : public Widget {
 public:
  static Layout* create();
  bool init() override;

  void setBackGroundColor(Color4B color);
  void removeBackGroundColor();
  bool hasBackGroundColor() const { return colorLayer_.get() != nullptr; }
  Color4B getBackGroundColor() const { return background_; }
  void setBackGroundImage(std::string_view name, ImageSource source = ImageSource::File);
  const std::string& getBackGroundImageFile() const { return image_.name(); }
  void setBackGroundImageScale9Enabled(bool enabled);
  void setBackGroundImageCapInsets(const Rect& insets);
  void setClippingEnabled(bool enabled) { clipping_ = enabled; }
  bool isClippingEnabled() const { return clipping_; }
  bool clipsChildren() const override { return clipping_; }

  void visit(Renderer& renderer, const Affine& parentTransform) override;

 protected:
  Widget* createCloneInstance() const override;
  void copyOwnProperties(const Widget* source) override;
  void onSizeChanged() override;
  void onLooksChanged() override;

 private:
  void placeImage();

  RefPtr<LayerColor> colorLayer_;
  Color4B background_{0, 0, 0, 0};
  Picture image_;
  bool sliced_ = false;
  Rect insets_;
  bool clipping_ = false;
};

/// The name that layouts use for it.
using Panel = Layout;

}  // namespace engine
