/*
 * Shows one picture node inside a widget and swaps it when the file, the slicing or the insets in
 * use change. These changes all go through loadTexture, which reads the slicing fields, so they
 * must be set before it runs.
 */
#include "engine/ui/ImageView.h"

namespace engine {

ImageView* ImageView::create() { return createWith<ImageView>(); }

ImageView* ImageView::create(std::string_view name, ImageSource source) {
  ImageView* view = create();
  view->loadTexture(name, source);
  return view;
}

bool ImageView::loadTexture(std::string_view name, ImageSource source) {
  // The old node is detached first, because picture_ may hold another one, or none, after the
  // load.
  if (picture_.node()) removeRenderer(picture_.node());
  const bool found = picture_.load(name, source, sliced_, insets_);
  if (picture_.node()) {
    addRenderer(picture_.node());
    // A plain picture passes its own size on to the widget; a sliced one is fitted to the box that
    // is already there.
    if (!sliced_) adaptSizeTo(picture_.size());
  }
  picture_.fit(getContentSize());
  return found;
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
  // Written straight to the fields, since the setters could each load the old picture again before
  // the right one is named.
  sliced_ = from->sliced_;
  insets_ = from->insets_;
  loadTexture(from->picture_.name(), from->picture_.source());
}

}  // namespace engine
