/*
 * Declares a touchable widget that holds the pictures of its three states in one StatePictures and
 * its title in a separate label. The slicing flag, the insets and the title's size and colour are
 * fields of the button itself, so they have values before a picture or a label exists. Widget
 * reaches it through the protected overrides, which cover cloning, a new size and a change of
 * press state.
 */
#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

// A pointer and a RefPtr are the only uses of it here, so the name is enough.
class Label;

/// A button of three pictures (normal, pressed, disabled; the missing ones fall back to normal) with an optional
/// title. Touch enabled from the start. While pressed it may grow by its zoom scale.
class Button : public Widget {
 public:
  static Button* create();
  static Button* create(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {},
                        ImageSource source = ImageSource::File);
  bool init() override;

  void loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                    ImageSource source = ImageSource::File);
  bool loadTextureNormal(std::string_view name, ImageSource source = ImageSource::File);
  bool loadTexturePressed(std::string_view name, ImageSource source = ImageSource::File);
  bool loadTextureDisabled(std::string_view name, ImageSource source = ImageSource::File);
  const std::string& getNormalFile() const { return pictures_[kNormal].name(); }
  void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return sliced_; }
  void setCapInsets(const Rect& insets);

  void setTitleText(std::string_view text);
  std::string getTitleText() const;
  void setTitleFontName(std::string_view name);
  void setTitleFontSize(float size);
  // Answers from the button's own field, so it gives 24 on a new button that has no label yet.
  float getTitleFontSize() const { return fontSize_; }
  void setTitleColor(Color3B color);
  Color3B getTitleColor() const { return titleColor_; }
  void enableTitleOutline(Color4B color, int size);
  // A borrowed pointer, null while the button holds no label; title_ keeps the ownership.
  Label* getTitleRenderer() const { return title_.get(); }

  void setPressedActionEnabled(bool enabled);
  bool isPressedActionEnabled() const { return pressedAction_; }
  // Stores the number and nothing more: a call during a press does not itself resize what is
  // shown.
  void setZoomScale(float scale) { zoom_ = scale; }
  float getZoomScale() const { return zoom_; }
  /// The picture shown in the current state.
  Node* getShownPicture() const;

 protected:
  Widget* createCloneInstance() const override;
  void copyOwnProperties(const Widget* source) override;
  void onSizeChanged() override;
  void onPressStateChanged() override;

 private:
  using enum StatePictures::State;
  StatePictures::State state() const;
  bool load(int which, std::string_view name, ImageSource source);
  void ensureTitle();

  StatePictures pictures_;
  bool sliced_ = false;
  Rect insets_;
  RefPtr<Label> title_;
  std::string fontName_;
  float fontSize_ = 24;
  Color3B titleColor_;
  bool pressedAction_ = false;
  float zoom_ = 0.1f;
};

}  // namespace engine
