#include "engine/scene/Sprite.h"

#include "engine/base/Missing.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

// A minimal sprite until the renderer's own lands: it keeps its picture and size and draws nothing.
Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }
Sprite::~Sprite() = default;

Sprite* Sprite::create() { return static_cast<Sprite*>((new Sprite())->autorelease()); }

Sprite* Sprite::create(std::string_view path) {
  Texture* texture = TextureCache::getInstance()->addImage(path);
  if (!texture) {
    Missing::record(Missing::Kind::File, path);
    return nullptr;
  }
  return createWithTexture(texture);
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view frameName) {
  return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

bool Sprite::init() { return true; }

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return false;
  setSpriteFrame(frame);
  return true;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return nullptr;
  Sprite* sprite = createWithTexture(frame->getTexture(), frame->getRect());
  if (sprite) sprite->frame_ = frame;
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  return texture ? createWithTexture(texture, Rect({}, texture->size())) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
  auto* sprite = new Sprite();
  sprite->initWithTexture(texture, rect);
  sprite->autorelease();
  return sprite;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
  texture_ = texture;
  setTextureRect(rect);
  return true;
}

bool Sprite::setTexture(std::string_view path) {
  Texture* texture = TextureCache::getInstance()->addImage(path);
  if (!texture) return Missing::record(Missing::Kind::File, path);
  setTexture(texture);
  return true;
}

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  frame_ = RefPtr<SpriteFrame>();
  if (texture) setTextureRect(Rect({}, texture->size()));
}

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  setContentSize(rect.size);
}

bool Sprite::setSpriteFrame(std::string_view frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) return false;
  setSpriteFrame(frame);
  return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  frame_ = frame;
  texture_ = frame->getTexture();
  setTextureRect(frame->getRect());
}

void Sprite::setFlippedX(bool flipped) { flipX_ = flipped; }
void Sprite::setFlippedY(bool flipped) { flipY_ = flipped; }
void Sprite::setBlendMode(BlendMode blend) { blend_ = blend; }
void Sprite::setShader(Shader* shader) { shader_ = shader; }
Shader* Sprite::getShader() const { return shader_.get(); }
void Sprite::draw(Renderer&, const Affine&) {}

}  // namespace engine
