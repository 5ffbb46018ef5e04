/*
 * Fills the node's content rectangle with one colour, or with a shade between two, as a single
 * quad without a texture. Both layers are set up through initWithColor, which splits a colour into
 * the node's colour and opacity. Setters store a value and mark the change; the vertex colours are
 * worked out afresh in draw, so nothing has to be rebuilt.
 */
#include "engine/scene/LayerColor.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Quads.h"

namespace engine {

LayerColor* LayerColor::create() { return create({0, 0, 0, 0}); }

LayerColor* LayerColor::create(Color4B color) {
  const Size size = Director::getInstance()->getWinSize();
  return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
  auto* layer = new LayerColor();
  layer->initWithColor(color, width, height);
  return static_cast<LayerColor*>(layer->autorelease());
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
  Layer::init();
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  setContentSize({width, height});
  return true;
}

void LayerColor::setBlendMode(BlendMode blend) {
  blend_ = blend;
  markChanged();
}

void LayerColor::draw(Renderer& renderer, const Affine& transform) {
  const Size size = getContentSize();
  renderer.addQuad(makeQuad(transform, {0, 0, size.width, size.height}, {}, vertexColor(getColor(), getOpacity())),
                   nullptr, blend_);
}

LayerGradient* LayerGradient::create(Color4B start, Color4B end, Vec2 along) {
  auto* layer = new LayerGradient();
  const Size size = Director::getInstance()->getWinSize();
  // White at full opacity is the neutral tint: draw multiplies the shade by the node's colour, so
  // the two colours show as given until setColor or setOpacity is called.
  layer->initWithColor({255, 255, 255, 255}, size.width, size.height);
  layer->start_ = start;
  layer->end_ = end;
  layer->along_ = along;
  return static_cast<LayerGradient*>(layer->autorelease());
}

void LayerGradient::setStartColor(Color4B color) {
  start_ = color;
  markChanged();
}

void LayerGradient::setEndColor(Color4B color) {
  end_ = color;
  markChanged();
}

void LayerGradient::setVector(Vec2 along) {
  along_ = along;
  markChanged();
}

void LayerGradient::draw(Renderer& renderer, const Affine& transform) {
  const Size size = getContentSize();
  // Dividing by this sum keeps t within 0 to 1 at the corners. For {0, -1}, the top gives 0.5 -
  // 0.5 = 0 and the bottom 1. For {1, 1}, the other two corners get 0.5. A zero vector gives the
  // start colour everywhere.
  const float reach = std::abs(along_.x) + std::abs(along_.y);
  const auto at = [&](float cx, float cy) {
    // 0 at the corner the vector points away from, 1 at the one it points to.
    const float t = reach > 0 ? 0.5f + ((cx - 0.5f) * along_.x + (cy - 0.5f) * along_.y) / reach : 0;
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
    const Color4B straight{mix(start_.r, end_.r), mix(start_.g, end_.g), mix(start_.b, end_.b), mix(start_.a, end_.a)};
    const Color3B tint = getColor();
    return vertexColor(
        Color4B{static_cast<uint8_t>(straight.r * tint.r / 255), static_cast<uint8_t>(straight.g * tint.g / 255),
                static_cast<uint8_t>(straight.b * tint.b / 255), straight.a},
        getOpacity());
  };
  Quad quad = makeQuad(transform, {0, 0, size.width, size.height}, {}, {});
  // Bottom left, bottom right, top left, top right: the order has to match the quad's corners.
  const Color4B corners[4] = {at(0, 0), at(1, 0), at(0, 1), at(1, 1)};
  for (int i = 0; i < 4; ++i) {
    quad.corners[i].r = corners[i].r, quad.corners[i].g = corners[i].g;
    quad.corners[i].b = corners[i].b, quad.corners[i].a = corners[i].a;
  }
  renderer.addQuad(quad, nullptr, blend_);
}

}  // namespace engine
