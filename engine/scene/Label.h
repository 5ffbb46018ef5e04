#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/render/TextPages.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;
class BitmapFont;

/// Text, anchored at its centre, whose content size is the size of the text as drawn. Three kinds: a system font
/// (every name but Smiley Sans falls back to one CJK font, so any text can be shown), a bitmap font file, and a
/// character map: a picture of equal glyphs in code order.
class Label : public Node {
 public:
  static Label* create();
  static Label* createWithSystemFont(std::string_view text, std::string_view fontName, float fontSize,
                                     Size dimensions = {0, 0}, HAlign hAlign = HAlign::Left,
                                     VAlign vAlign = VAlign::Top);
  /// Null, recorded as missing, when the font or its picture is missing or malformed.
  static Label* createWithBMFont(std::string_view fntPath, std::string_view text, HAlign hAlign = HAlign::Left);
  /// `firstChar` is the code of the picture's first glyph; null when the picture is missing.
  static Label* createWithCharMap(std::string_view picturePath, int glyphWidth, int glyphHeight, int firstChar);

  void setString(std::string_view text);
  const std::string& getString() const { return text_; }
  /// Whether a system-font text waits for its next draw to make its picture.
  bool waitsToBeDrawn() const { return stale_; }

  void setSystemFontName(std::string_view name);
  const std::string& getSystemFontName() const { return fontName_; }
  void setSystemFontSize(float size);
  float getSystemFontSize() const { return fontSize_; }
  /// A fixed box; a height of 0 keeps the width and lets the height follow the text, which wraps at the width.
  void setDimensions(float width, float height);
  Size getDimensions() const { return dimensions_; }
  void setWidth(float width) { setDimensions(width, dimensions_.height); }
  void setHorizontalAlignment(HAlign align);
  void setVerticalAlignment(VAlign align);
  void setAlignment(HAlign h, VAlign v);
  HAlign getHorizontalAlignment() const { return hAlign_; }
  VAlign getVerticalAlignment() const { return vAlign_; }

  /// The colour of a system-font text; the node's colour tints it further.
  void setTextColor(Color4B color);
  Color4B getTextColor() const { return textColor_; }
  /// System fonts only.
  void enableOutline(Color4B color, int size);
  Color4B getOutlineColor() const { return outlineColor_; }
  /// 0 without an outline.
  int getOutlineSize() const { return outlineSize_; }
  void enableShadow(Color4B color = {0, 0, 0, 128}, Size offset = {2, -2});
  void disableEffect();

  /// Swaps the bitmap font; false, keeping the old one, when the new one is missing or malformed.
  bool setBMFontFilePath(std::string_view fntPath);
  const std::string& getBMFontFilePath() const { return fntPath_; }

  /// The number of lines the text takes.
  int getLineCount() const { return lineCount_; }

  void setBlendMode(BlendMode blend);
  void draw(Renderer& renderer, const Affine& transform) override;

 protected:
  Label();
  ~Label() override;

 private:
  enum class Kind { System, Bitmap, CharMap };
  struct Glyph {
    Rect source;  // in the picture's pixels
    Rect place;   // in the label's space
  };
  void rebuild();
  void rebuildSystem();
  TextStyle systemStyle() const;
  /// Draws a system-font text that changed since it was last drawn.
  void renderSystem();
  void rebuildBitmap();
  void rebuildCharMap();

  Kind kind_ = Kind::System;
  std::string text_;
  std::string fontName_ = "Arial";
  float fontSize_ = 20;
  Size dimensions_;
  HAlign hAlign_ = HAlign::Left;
  VAlign vAlign_ = VAlign::Top;
  Color4B textColor_{255, 255, 255, 255};
  Color4B outlineColor_;
  int outlineSize_ = 0;
  bool shadow_ = false;
  Color4B shadowColor_;
  Size shadowOffset_;
  std::string fntPath_;
  std::shared_ptr<const BitmapFont> font_;
  int glyphWidth_ = 0, glyphHeight_ = 0, firstChar_ = 0;
  RefPtr<Texture> texture_;  // the rendered text, or the glyph picture
  TextSlot slot_;            // a system-font text on a shared page, when it fits one
  Rect textRect_;            // where the system-font text lies on its texture, in pixels
  Vec2 textureOrigin_;
  std::vector<Glyph> glyphs_;
  int lineCount_ = 0;
  // A system-font text is measured as its properties change and drawn into pixels only when it is first drawn, so
  // that a label set up in several steps, or never shown, is not drawn for each step.
  bool stale_ = false;
  BlendMode blend_;
};

}  // namespace engine
