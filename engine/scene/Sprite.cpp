/*
 * Shows a rectangle of a texture, taken either from a whole picture or from a sprite frame. The
 * ways of changing the picture lead to `show`, which replaces texture, frame and scale together
 * and then sets the rectangle, from which the content size follows. `draw` turns that state into
 * one textured quad.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Quads.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }
Sprite::~Sprite() = default;

Sprite* Sprite::create() { return static_cast<Sprite*>((new Sprite())->autorelease()); }

Sprite* Sprite::create(std::string_view path) {
  // A picture packed on a sheet is preferred to a file of its own; null comes back when neither
  // can be had.
  if (SpriteFrame* frame = SpriteFrameCache::getInstance()->pictureOnSheet(path)) return createWithSpriteFrame(frame);
  Texture* texture = TextureCache::getInstance()->addImage(path);
  return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view frameName) {
  // An unknown name may be passed on as null, which `createWithSpriteFrame` returns as null.
  return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return nullptr;
  auto* sprite = new Sprite();
  sprite->initWithSpriteFrame(frame);
  return static_cast<Sprite*>(sprite->autorelease());
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  return texture ? createWithTexture(texture, Rect({}, texture->size())) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
  if (!texture) return nullptr;
  auto* sprite = new Sprite();
  sprite->initWithTexture(texture, rect);
  return static_cast<Sprite*>(sprite->autorelease());
}

bool Sprite::init() { return true; }

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
  show(texture, rect, nullptr);
  return true;
}

void Sprite::show(Texture* texture, const Rect& rect, SpriteFrame* frame) {
  // Holds the incoming frame before the members change, so that releasing the old texture or frame
  // cannot end it.
  RefPtr<SpriteFrame> keep(frame);
  texture_ = texture;
  frame_ = keep;
  // Must come before `setTextureRect`, which divides by it: a 200 by 100 rectangle at 2 texels per
  // point gives a size of 100 by 50.
  texels_ = frame ? frame->texelsPerPoint() : 1;
  setTextureRect(rect);
  markChanged();
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return false;
  setSpriteFrame(frame);
  return true;
}

bool Sprite::setTexture(std::string_view path) {
  if (SpriteFrame* frame = SpriteFrameCache::getInstance()->pictureOnSheet(path)) {
    setSpriteFrame(frame);
    return true;
  }
  Texture* texture = TextureCache::getInstance()->addImage(path);
  // On failure the sprite keeps the picture it had.
  if (!texture) return false;
  setTexture(texture);
  return true;
}

// Null leaves an empty rectangle and a sprite that draws nothing. Any frame is dropped too, while
// flips, blend mode and shader stay.
void Sprite::setTexture(Texture* texture) { initWithTexture(texture, texture ? Rect({}, texture->size()) : Rect()); }

// Called directly, it keeps the texture, the frame and its texels per point, so the rectangle is
// in texels even when the size is not.
void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  setContentSize({rect.size.width / texels_, rect.size.height / texels_});
  markChanged();
}

bool Sprite::setSpriteFrame(std::string_view frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) return false;
  setSpriteFrame(frame);
  return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  // A null frame is ignored and the current picture stays.
  if (frame) show(frame->getTexture(), frame->getRect(), frame);
}

void Sprite::setFlippedX(bool flipped) {
  if (flipped == flipX_) return;
  flipX_ = flipped;
  markChanged();
}

void Sprite::setFlippedY(bool flipped) {
  if (flipped == flipY_) return;
  flipY_ = flipped;
  markChanged();
}

void Sprite::setBlendMode(BlendMode blend) {
  if (blend == blend_) return;
  blend_ = blend;
  markChanged();
}

void Sprite::setShader(Shader* shader) {
  shader_ = shader;
  markChanged();
}

Shader* Sprite::getShader() const { return shader_.get(); }

// An object that is not a SpriteFrame casts to null, so it too leaves the picture as it is.
void Sprite::showAnimationFrame(Ref* frame) { setSpriteFrame(dynamic_cast<SpriteFrame*>(frame)); }

// Null after a plain texture has been set, because `show` then stores no frame.
Ref* Sprite::animationFrame() const { return frame_.get(); }

void Sprite::draw(Renderer& renderer, const Affine& transform) {
  if (!texture_) return;
  TexCoords uv = texCoordsOf(*texture_, rect_);
  // Swapping the ends mirrors the picture within the same box, so position, size and anchor are
  // unaffected.
  if (flipX_) std::swap(uv.u0, uv.u1);
  if (flipY_) std::swap(uv.v0, uv.v1);
  const Size size = getContentSize();
  renderer.addQuad(makeQuad(transform, {0, 0, size.width, size.height}, uv, vertexColor(getColor(), getOpacity())),
                   texture_.get(), blend_, shader_.get());
}

}  // namespace engine
