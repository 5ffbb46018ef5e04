#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A bar that shows a percentage by cutting its picture, from the left or from the right.
class LoadingBar : public Widget {
 public:
  enum class Direction { LeftToRight, RightToLeft };

  static LoadingBar* create();
  static LoadingBar* create(std::string_view name, float percent = 100);

  bool loadTexture(std::string_view name, ImageSource source = ImageSource::File);
  void setScale9Enabled(bool enabled);
  void setCapInsets(const Rect& insets);
  void setDirection(Direction direction);
  Direction getDirection() const { return direction_; }
  /// Clamped to 0 to 100.
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  const std::string& getTextureFile() const { return picture_.name(); }
  ImageSource getTextureSource() const { return picture_.source(); }
  /// The part of the picture shown, in the bar's space.
  Rect getShownRect() const { return shown_; }

 protected:
  Widget* createCloneInstance() const override;
  void copyOwnProperties(const Widget* source) override;
  void onSizeChanged() override { cut(); }

 private:
  void cut();

  Picture picture_;
  Rect fullRect_;  // the sprite's whole texture rectangle
  bool sliced_ = false;
  Rect insets_;
  Direction direction_ = Direction::LeftToRight;
  float percent_ = 100;
  Rect shown_;
};

}  // namespace engine
