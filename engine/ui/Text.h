#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows one label, centred.
class LabelWidget : public Widget {
 protected:
  /// Takes the label's size and centres it again.
  void follow();
  void onSizeChanged() override;

  RefPtr<Label> label_;
};

/// A line or block of text in a system font. Its size is the text's, or the text area when one is set; a set
/// size only gives the touch box.
class Text : public LabelWidget {
 public:
  static Text* create();
  static Text* create(std::string_view text, std::string_view fontName, float fontSize);
  bool init() override;

  void setString(std::string_view text);
  const std::string& getString() const { return label_->getString(); }
  /// Characters, not bytes.
  std::size_t getStringLength() const;
  void setFontName(std::string_view name);
  const std::string& getFontName() const { return label_->getSystemFontName(); }
  void setFontSize(float size);
  float getFontSize() const { return label_->getSystemFontSize(); }
  void setTextColor(Color4B color) { label_->setTextColor(color); }
  Color4B getTextColor() const { return label_->getTextColor(); }
  /// Wraps at the width; a height of 0 grows with the text.
  void setTextAreaSize(Size size);
  Size getTextAreaSize() const { return label_->getDimensions(); }
  void setTextHorizontalAlignment(HAlign align) { label_->setHorizontalAlignment(align); }
  void setTextVerticalAlignment(VAlign align) { label_->setVerticalAlignment(align); }
  HAlign getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }
  VAlign getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }
  void enableOutline(Color4B color, int size);
  Label* getLabel() const { return label_.get(); }

 protected:
  Widget* createCloneInstance() const override;
  void copyOwnProperties(const Widget* source) override;

 private:
  Color4B outline_;
  int outlineSize_ = 0;
};

/// Text in a bitmap font, which can be swapped while it shows.
class TextBMFont : public LabelWidget {
 public:
  static TextBMFont* create();
  static TextBMFont* create(std::string_view text, std::string_view fnt);

  /// False (keeping the old font) when the font cannot be read.
  bool setFntFile(std::string_view fnt);
  const std::string& getFntFile() const { return fnt_; }
  void setString(std::string_view text);
  const std::string& getString() const { return text_; }
  Label* getLabel() const { return label_.get(); }

 protected:
  Widget* createCloneInstance() const override;
  void copyOwnProperties(const Widget* source) override;

 private:
  std::string fnt_;
  std::string text_;
};

/// Digits and signs from a picture of equal cells, the first cell holding `startCharacter`.
class TextAtlas : public LabelWidget {
 public:
  static TextAtlas* create();
  static TextAtlas* create(std::string_view text, std::string_view charMap, int itemWidth, int itemHeight,
                           std::string_view startCharacter);

  bool setProperty(std::string_view text, std::string_view charMap, int itemWidth, int itemHeight,
                   std::string_view startCharacter);
  void setString(std::string_view text);
  const std::string& getString() const { return text_; }

 protected:
  Widget* createCloneInstance() const override;
  void copyOwnProperties(const Widget* source) override;

 private:
  std::string text_;
  std::string charMap_;
  int itemWidth_ = 0, itemHeight_ = 0;
  std::string start_;
};

}  // namespace engine
