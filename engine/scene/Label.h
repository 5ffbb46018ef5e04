#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class Texture;

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

/// Text in a system font, a bitmap font or a character atlas, anchored at its centre. Its content size is the size of
/// the text, or the fixed dimensions when they are set.
class Label : public Node {
 public:
  static Label* createWithSystemFont(std::string_view text, std::string_view fontName, float fontSize,
                                     Size dimensions = {}, TextHAlign hAlign = TextHAlign::Left,
                                     TextVAlign vAlign = TextVAlign::Top);
  /// Null (and recorded as missing) when the font cannot be read.
  static Label* createWithBMFont(std::string_view fnt, std::string_view text);
  static Label* createWithCharMap(std::string_view png, int itemWidth, int itemHeight, int firstChar);

  void setString(std::string_view text);
  const std::string& getString() const { return text_; }
  void setDimensions(float width, float height);
  Size getDimensions() const { return dimensions_; }
  void setSystemFontName(std::string_view name) { fontName_ = name; }
  const std::string& getSystemFontName() const { return fontName_; }
  void setSystemFontSize(float size);
  float getSystemFontSize() const { return fontSize_; }
  void setHorizontalAlignment(TextHAlign align) { hAlign_ = align; }
  void setVerticalAlignment(TextVAlign align) { vAlign_ = align; }
  TextHAlign getHorizontalAlignment() const { return hAlign_; }
  TextVAlign getVerticalAlignment() const { return vAlign_; }
  void setTextColor(Color4B color) { textColor_ = color; }
  Color4B getTextColor() const { return textColor_; }
  void enableOutline(Color4B color, int size);
  /// Swaps the bitmap font; false (keeping the old) when it cannot be read.
  bool setBMFontFilePath(std::string_view fnt);
  const std::string& getBMFontFilePath() const { return fnt_; }

 private:
  Label() { setAnchorPoint({0.5f, 0.5f}); }
  void measure();

  std::string text_;
  std::string fontName_;
  float fontSize_ = 24;
  Size dimensions_;
  TextHAlign hAlign_ = TextHAlign::Left;
  TextVAlign vAlign_ = TextVAlign::Top;
  Color4B textColor_;
  std::string fnt_;
  std::map<uint32_t, float> advances_;
  float lineHeight_ = 0;
  RefPtr<Ref> atlas_;
  int itemWidth_ = 0, itemHeight_ = 0;
};

}  // namespace engine
