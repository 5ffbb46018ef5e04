/*
 * Gives a widget an optional colour layer and an optional picture behind its children, and clips
 * the children to its box on request. Both backgrounds are renderers of the widget that follow its
 * size through onSizeChanged. The colour layer exists only while a background colour is set, and
 * its pointer is what tells whether there is one.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"

namespace engine {

Layout* Layout::create() { return createWith<Layout>(); }

bool Layout::init() {
  setAnchorPoint({0, 0});
  return true;
}

Widget* Layout::createCloneInstance() const { return Layout::create(); }

void Layout::copyOwnProperties(const Widget* source) {
  auto* from = static_cast<const Layout*>(source);
  // Goes through the setter, which makes the layer; copying background_ alone would show nothing.
  if (from->hasBackGroundColor()) setBackGroundColor(from->background_);
  sliced_ = from->sliced_;
  insets_ = from->insets_;
  // Comes after sliced_ and insets_, which the load reads.
  setBackGroundImage(from->image_.name(), from->image_.source());
  clipping_ = from->clipping_;
}

void Layout::setBackGroundColor(Color4B color) {
  background_ = color;
  if (!colorLayer_) {
    colorLayer_ = LayerColor::create(color, getContentSize().width, getContentSize().height);
    addRenderer(colorLayer_.get());
  }
  // Gives the layer its colour and scaled alpha, whether it was just made or was there before.
  onLooksChanged();
}

void Layout::removeBackGroundColor() {
  if (!colorLayer_) return;
  removeRenderer(colorLayer_.get());
  // background_ keeps its value, so getBackGroundColor still returns the last colour;
  // hasBackGroundColor tells whether it is shown.
  colorLayer_ = RefPtr<LayerColor>();
}

void Layout::setBackGroundImage(std::string_view name, ImageSource source) {
  if (image_.node()) removeRenderer(image_.node());
  image_.load(name, source, sliced_, insets_);
  if (image_.node()) addRenderer(image_.node());
  placeImage();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
  if (enabled == sliced_) return;
  sliced_ = enabled;
  setBackGroundImage(image_.name(), image_.source());
}

void Layout::setBackGroundImageCapInsets(const Rect& insets) {
  insets_ = insets;
  // Without slicing the insets are just stored, and take effect once slicing is switched on.
  if (sliced_) setBackGroundImage(image_.name(), image_.source());
}

void Layout::placeImage() { image_.fit(getContentSize()); }

void Layout::onSizeChanged() {
  if (colorLayer_) colorLayer_->setContentSize(getContentSize());
  placeImage();
}

void Layout::onLooksChanged() {
  // The background keeps its own colour; the panel's opacity scales its alpha.
  if (!colorLayer_) return;
  colorLayer_->setColor({background_.r, background_.g, background_.b});
  // Whole-number arithmetic that rounds down: an alpha of 128 under an opacity of 128 gives 16384
  // / 255, so 64.
  colorLayer_->setOpacity(static_cast<uint8_t>(background_.a * getOpacity() / 255));
}

void Layout::visit(Renderer& renderer, const Affine& parentTransform) {
  // A hidden panel takes this way too, so no scissor is pushed for it.
  if (!clipping_ || !isVisible()) {
    Widget::visit(renderer, parentTransform);
    return;
  }
  const Affine transform = nodeToParentTransform().then(parentTransform);
  renderer.pushScissor(transform.apply(Rect({}, getContentSize())));
  Widget::visit(renderer, parentTransform);
  // Must match the push above, or the scissor would go on cutting whatever is drawn after this
  // panel.
  renderer.popScissor();
}

}  // namespace engine
