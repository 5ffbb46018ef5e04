#include "engine/ui/ImageView.h"

#include <optional>

#include "engine/scene/SpriteFrameCache.h"

namespace engine {

ImageView* ImageView::create() { return createWith<ImageView>(); }

ImageView* ImageView::create(std::string_view name, ImageSource source) {
  ImageView* view = create();
  view->loadTexture(name, source);
  return view;
}

bool ImageView::loadTexture(std::string_view name, ImageSource source) {
  if (picture_.node()) removeRenderer(picture_.node());
  const bool found = picture_.load(name, source, sliced_, insets_);
  if (picture_.node()) {
    addRenderer(picture_.node());
    if (!sliced_) adaptSizeTo(picture_.size());
  }
  picture_.fit(getContentSize());
  return found;
}

void ImageView::loadTextureWhenShown(std::string_view name) {
  std::optional<Size> size = sliced_ ? std::nullopt : SpriteFrameCache::getInstance()->sizeToCome(name);
  if (!size) {
    loadTexture(name);
    return;
  }
  if (picture_.node()) removeRenderer(picture_.node());
  picture_.putOff(name, ImageSource::File, *size);
  adaptSizeTo(*size);
}

void ImageView::loadPutOff() {
  if (picture_.isPutOff()) loadTexture(picture_.name(), picture_.source());
}

Node* ImageView::getPictureRenderer() {
  loadPutOff();
  return picture_.node();
}

void ImageView::draw(Renderer& renderer, const Affine& transform) {
  loadPutOff();
  Widget::draw(renderer, transform);
}

void ImageView::setScale9Enabled(bool enabled) {
  if (enabled == sliced_) return;
  sliced_ = enabled;
  loadTexture(picture_.name(), picture_.source());
}

void ImageView::setCapInsets(const Rect& insets) {
  insets_ = insets;
  if (sliced_) loadTexture(picture_.name(), picture_.source());
}

Widget* ImageView::createCloneInstance() const { return ImageView::create(); }

void ImageView::copyOwnProperties(const Widget* source) {
  auto* from = static_cast<const ImageView*>(source);
  sliced_ = from->sliced_;
  insets_ = from->insets_;
  loadTexture(from->picture_.name(), from->picture_.source());
}

}  // namespace engine
