/*
 * Draws one picture as up to nine quads, so that it can be resized without stretching its corners.
 * The factories find a frame or a texture, and usePicture records the texture, the rectangle in it
 * and its scale. The cap insets are then fitted to that picture, and draw derives the cuts from
 * them and the current content size. usePicture has to come before setCapInsets, which reads the
 * original size from the rectangle and scale just stored.
 */
#include "engine/scene/NineSlice.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Quads.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

NineSlice::~NineSlice() = default;

NineSlice* NineSlice::create(std::string_view picture, const Rect& capInsets) {
  SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  if (SpriteFrame* frame = frames->findSpriteFrame(picture)) return createWithSpriteFrame(frame, capInsets);
  if (SpriteFrame* frame = frames->pictureOnSheet(picture)) return createWithSpriteFrame(frame, capInsets);
  return createWithTexture(TextureCache::getInstance()->addImage(picture), capInsets);
}

NineSlice* NineSlice::createWithSpriteFrameName(std::string_view frameName, const Rect& capInsets) {
  return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName), capInsets);
}

NineSlice* NineSlice::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!frame) return nullptr;
  auto* slice = new NineSlice();
  slice->setAnchorPoint({0.5f, 0.5f});
  slice->usePicture(frame->getTexture(), frame->getRect(), frame->texelsPerPoint());
  slice->setCapInsets(capInsets);
  // Starts at the picture's size in points: a frame 200 texels wide at 2 texels per point gives a
  // width of 100.
  slice->setContentSize(slice->getOriginalSize());
  slice->frame_ = frame;
  return static_cast<NineSlice*>(slice->autorelease());
}

NineSlice* NineSlice::createWithTexture(Texture* texture, const Rect& capInsets) {
  if (!texture) return nullptr;
  auto* slice = new NineSlice();
  slice->initWithTexture(texture, Rect({}, texture->size()), capInsets);
  return static_cast<NineSlice*>(slice->autorelease());
}

bool NineSlice::initWithTexture(Texture* texture, const Rect& source, const Rect& capInsets) {
  setAnchorPoint({0.5f, 0.5f});
  usePicture(texture, source, 1);
  setCapInsets(capInsets);
  setContentSize(source.size);
  return true;
}

void NineSlice::usePicture(Texture* texture, const Rect& source, float texelsPerPoint) {
  texture_ = texture;
  source_ = source;
  texels_ = texelsPerPoint;
  markChanged();
}

// The stored rectangle is in points and is fitted to the current picture, so it has to be set
// again after each swap. An empty request on a 90 x 60 picture gives {30, 20, 30, 20}.
void NineSlice::setCapInsets(const Rect& insets) {
  const Size original = getOriginalSize();
  const float w = original.width, h = original.height;
  if (insets.size.width <= 0 || insets.size.height <= 0) {
    insets_ = {w / 3, h / 3, w / 3, h / 3};
  } else {
    // Keep the centre inside the picture whatever was asked.
    const float x = std::clamp(insets.minX(), 0.f, w), y = std::clamp(insets.minY(), 0.f, h);
    // The size is cut to what is left beyond the corner: on a picture 30 wide, x = 20 with a width
    // of 20 keeps a width of 10.
    insets_ = {x, y, std::min(insets.size.width, w - x), std::min(insets.size.height, h - y)};
  }
  markChanged();
}

bool NineSlice::setSpriteFrame(std::string_view frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) return false;
  setSpriteFrame(frame);
  return true;
}

void NineSlice::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  // The insets carried over are the ones already fitted to the old picture, not those first asked
  // for; setCapInsets fits them again to the new one.
  const Rect insets = insets_;
  const Size size = getContentSize();
  usePicture(frame->getTexture(), frame->getRect(), frame->texelsPerPoint());
  frame_ = frame;
  setCapInsets(insets);
  setContentSize(size);
}

bool NineSlice::setTexture(std::string_view path) {
  if (SpriteFrame* frame = SpriteFrameCache::getInstance()->pictureOnSheet(path)) {
    setSpriteFrame(frame);
    return true;
  }
  Texture* texture = TextureCache::getInstance()->addImage(path);
  if (!texture) return false;
  const Rect insets = insets_;
  usePicture(texture, Rect({}, texture->size()), 1);
  // The picture no longer comes from a frame, so the reference to the old one is dropped.
  frame_ = RefPtr<SpriteFrame>();
  setCapInsets(insets);
  return true;
}

void NineSlice::setBlendMode(BlendMode blend) {
  blend_ = blend;
  markChanged();
}

namespace {
/// The three spans of one axis: the caps keep their size, shrinking alike only when the whole is smaller.
void spans(float total, float lowCap, float highCap, float (&out)[4]) {
  const float caps = lowCap + highCap;
  // Caps of 20 and 40 in a total of 100 give cuts at 0, 20, 60, 100. In a total of 30 they are
  // halved, giving 0, 10, 10, 30, and the middle span is empty.
  const float scale = caps > total && caps > 0 ? total / caps : 1;
  out[0] = 0;
  out[1] = lowCap * scale;
  out[2] = total - highCap * scale;
  out[3] = total;
}
}  // namespace

void NineSlice::draw(Renderer& renderer, const Affine& transform) {
  if (!texture_) return;
  const Size size = getContentSize();
  const Size original = getOriginalSize();
  const float left = insets_.minX(), right = original.width - insets_.maxX();
  const float top = insets_.minY(), bottom = original.height - insets_.maxY();
  float xs[4], ys[4];
  spans(size.width, left, right, xs);
  // The node's y runs upwards, so the bottom cap is the low one here, while the insets count from
  // the top.
  spans(size.height, bottom, top, ys);
  // Source edges in the texture, x from the left, y from the top.
  const float t = texels_;
  const float sx[4] = {source_.minX(), source_.minX() + left * t, source_.minX() + insets_.maxX() * t, source_.maxX()};
  // Runs from the picture's bottom to its top, to pair with ys. A picture 30 high cut in thirds,
  // at the texture's top and one texel per point, gives 30, 20, 10, 0; a row's source therefore
  // starts at sy[row + 1].
  const float sy[4] = {source_.maxY(), source_.minY() + insets_.maxY() * t, source_.minY() + top * t, source_.minY()};
  const Color4B color = vertexColor(getColor(), getOpacity());
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect box(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
      // Empty spans arise when a cap is 0 or the caps fill the whole length; they need no quad.
      if (box.size.width <= 0 || box.size.height <= 0) continue;
      const Rect source(sx[column], sy[row + 1], sx[column + 1] - sx[column], sy[row] - sy[row + 1]);
      renderer.addQuad(makeQuad(transform, box, texCoordsOf(*texture_, source), color), texture_.get(), blend_);
    }
  }
}

}  // namespace engine
