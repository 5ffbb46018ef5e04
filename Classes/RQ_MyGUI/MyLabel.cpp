/*
 * Makes an autoreleased label whose text is broken into lines by column count before it is set.
 */
#include "RQ_MyGUI/MyLabel.h"

#include "RQ_MyGUI/base/TextWrap.h"

MyLabel* MyLabel::createWithSize(const std::string& text, const std::string& font, float size, int columns, int) {
  auto* label = new MyLabel();
  label->autorelease();
  label->setSystemFontName(font);
  label->setSystemFontSize(size);
  label->setString(kit::breakAfter(text, columns));
  return label;
}
