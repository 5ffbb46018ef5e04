#include "RQ_MyGUI/BlurSprite.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace {

/// A T made with `init()` and then given its picture by `load`; null when the picture is missing.
template <class T, class Load>
T* made(Load load) {
  T* sprite = engine::createWith<T>();
  return sprite && load(sprite) ? sprite : nullptr;
}

}  // namespace

// This platform keeps its graphics context across the background, so nothing posts the return to the foreground
// and the shaders are built once; `listenBackToForeground` is there for a context that is made anew.

BlurSprite* BlurSprite::create(std::string_view file) {
  return made<BlurSprite>([&](BlurSprite* sprite) { return sprite->setTexture(file) && sprite->setUp(); });
}

BlurSprite* BlurSprite::createWithTexture(engine::Texture* texture) {
  return made<BlurSprite>([&](BlurSprite* sprite) {
    if (!texture) return false;
    sprite->setTexture(texture);
    return sprite->setUp();
  });
}

bool BlurSprite::setUp() {
  setBlurSize(1);
  listenBackToForeground();
  return true;
}

void BlurSprite::setBlurSize(float size) {
  engine::Texture* texture = getTexture();
  if (!texture || texture->width() == 0 || texture->height() == 0) return;
  blurStep_ = {size / static_cast<float>(texture->width()), size / static_cast<float>(texture->height())};
}

void BlurSprite::listenBackToForeground() {
  // A missing shader file leaves the sprite plain.
  setShader(engine::Shader::createWithFragmentFile(kShaderFile));
}

void BlurSprite::draw(engine::Renderer& renderer, const engine::Affine& transform) {
  if (engine::Shader* shader = getShader()) {
    shader->setUniform("blurSize", blurStep_.x, blurStep_.y);
    shader->setUniform("substract", subtract_[0], subtract_[1], subtract_[2], subtract_[3]);
  }
  Sprite::draw(renderer, transform);
}

GraySprite* GraySprite::create(std::string_view file) {
  return made<GraySprite>([&](GraySprite* sprite) {
    if (!sprite->setTexture(file)) return false;
    sprite->listenBackToForeground();
    return true;
  });
}

void GraySprite::listenBackToForeground() { setShader(engine::Shader::grey()); }
