#include "RQ_MyGUI/CursorTextField.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "RQ_MyGUI/base/HitTest.h"
#include "engine/action/Actions.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace {

engine::Sprite* whiteBar(int width, int height) {
  std::vector<uint8_t> white(static_cast<std::size_t>(width) * height * 4, 255);
  engine::Texture* texture = engine::Texture::createFromPixels(width, height, std::move(white));
  return texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
}

}  // namespace

CursorTextField* CursorTextField::textFieldWithPlaceHolder(std::string_view placeholder, std::string_view fontName,
                                                           float fontSize) {
  auto* field = new CursorTextField();
  field->autorelease();
  field->initWithPlaceHolder(placeholder, fontName, fontSize);
  field->cursor_ = whiteBar(static_cast<int>(kCursorWidth), std::max(1, static_cast<int>(fontSize)));
  field->cursor_->setPosition(0, field->getContentSize().height / 2);
  field->cursor_->setVisible(false);
  field->cursor_->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds))));
  field->addChild(field->cursor_);

  engine::TouchListener* listener = engine::TouchListener::create();
  listener->setPriority(0);
  listener->setSwallowTouches(false);
  listener->onBegan = [field](engine::Touch* touch) { return field->began(touch); };
  listener->onEnded = [field](engine::Touch* touch) { field->ended(touch); };
  field->addTouchListener(listener);
  return field;
}

bool CursorTextField::began(engine::Touch* touch) {
  began_ = touch->getLocation();
  tracking_ = true;
  return true;
}

void CursorTextField::ended(engine::Touch* touch) {
  engine::Vec2 at = touch->getLocation();
  if (!tracking_ || std::abs(std::trunc(at.x - began_.x)) >= 1 || std::abs(std::trunc(at.y - began_.y)) >= 1) {
    tracking_ = false;
    return;
  }
  tracking_ = false;
  if (kit::touchInside(*this, *touch)) {
    attachWithIME();
  } else {
    detachWithIME();
  }
}

void CursorTextField::moveCursor() { cursor_->setPositionX(text_.empty() ? 0 : getContentSize().width); }

void CursorTextField::didAttach() {
  cursor_->setVisible(true);
  if (!text_.empty()) moveCursor();
}

void CursorTextField::didDetach() { cursor_->setVisible(false); }

void CursorTextField::insertText(std::string_view text) {
  TextFieldTTF::insertText(text);
  moveCursor();
}

void CursorTextField::deleteBackward() {
  TextFieldTTF::deleteBackward();
  moveCursor();
}
