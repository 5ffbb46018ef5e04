#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture from a file or a sheet frame, swappable, drawn at its own size or as a 9-slice stretched to the box.
class ImageView : public Widget {
 public:
  static ImageView* create();
  static ImageView* create(std::string_view name, ImageSource source = ImageSource::File);

  /// False when the picture is missing; the widget stays, showing nothing.
  bool loadTexture(std::string_view name, ImageSource source = ImageSource::File);
  /// The same for a widget not shown yet: a picture file on a sheet that is still being decoded ahead is loaded when
  /// the widget is first drawn, or its picture asked for, with its size known from the start
  /// (`SpriteFrameCache::sizeToCome`); any other is loaded now.
  void loadTextureWhenShown(std::string_view name);
  const std::string& getTextureFile() const { return picture_.name(); }
  void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return sliced_; }
  void setCapInsets(const Rect& insets);
  const Rect& getCapInsets() const { return insets_; }
  Node* getPictureRenderer();

 protected:
  Widget* createCloneInstance() const override;
  void copyOwnProperties(const Widget* source) override;
  void onSizeChanged() override { picture_.fit(getContentSize()); }
  void draw(Renderer& renderer, const Affine& transform) override;

 private:
  /// Loads the picture `loadTextureWhenShown` put off, if any.
  void loadPutOff();

  Picture picture_;
  bool sliced_ = false;
  Rect insets_;
};

}  // namespace engine
