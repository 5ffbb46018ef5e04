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
  const std::string& getTextureFile() const { return picture_.name(); }
  void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return sliced_; }
  void setCapInsets(const Rect& insets);
  const Rect& getCapInsets() const { return insets_; }
  Node* getPictureRenderer() const { return picture_.node(); }

 protected:
  Widget* createCloneInstance() const override;
  void copyOwnProperties(const Widget* source) override;
  void onSizeChanged() override { picture_.fit(getContentSize()); }

 private:
  Picture picture_;
  bool sliced_ = false;
  Rect insets_;
};

}  // namespace engine
