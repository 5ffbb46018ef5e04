/*
 * Records subtrees into a private renderer and draws them to the texture in one go at `end`; the
 * node then shows that texture through a sprite. The order is `begin`, any number of `render`
 * calls, `end`; `render` and `end` do nothing while no pass is open.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  auto* target = new RenderTexture();
  target->init(width, height);
  return static_cast<RenderTexture*>(target->autorelease());
}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::init(int width, int height) {
  texture_ = Texture::createTarget(width, height);
  sprite_ = Sprite::createWithTexture(texture_.get());
  const Size size = texture_->size();
  // The sprite is anchored at its centre, so this puts its lower left corner on the node's own.
  sprite_->setPosition(size.width / 2, size.height / 2);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(size);
  return true;
}

void RenderTexture::begin() {
  pass_.begin(Rect({}, texture_->size()));
  clear_.reset();
  open_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
  pass_.begin(Rect({}, texture_->size()));
  clear_ = Color4F{r, g, b, a};
  // Outside a pass, the clear opens one and closes it at once, since `end` ignores a pass that is
  // not open.
  if (!open_) {
    open_ = true;
    end();
  }
}

void RenderTexture::render(Node* node) {
  if (open_ && node) node->visit(pass_, Affine::identity());
}

void RenderTexture::end() {
  if (!open_) return;
  open_ = false;
  if (RenderDevice* device = RenderDevice::current()) {
    device->drawToTexture(*texture_, pass_, clear_);
  } else {
    // The static initialiser runs once, so the message is logged a single time however many passes
    // end here.
    static const bool logged = (logLine("render textures stay clear without a GL back end"), true);
    (void)logged;
  }
  // Drops the recorded pass once it has been used, then asks for a redraw since the shown picture
  // may differ.
  pass_.begin({});
  markChanged();
}

bool RenderTexture::saveToFile(const std::string& path) {
  RenderDevice* device = RenderDevice::current();
  std::vector<uint8_t> pixels = device ? device->readTexture(*texture_) : std::vector<uint8_t>();
  if (pixels.empty()) {
    logf("%s: the render texture cannot be read without a GL back end", path.c_str());
    return false;
  }
  // PNG holds straight alpha.
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    // Divides the colour by alpha, rounding to nearest: 100 at alpha 128 becomes 199. Alpha 0
    // would divide by zero and 255 changes nothing; the cap stops a channel above its alpha from
    // wrapping. Only the copy read back is altered.
    const unsigned a = pixels[i + 3];
    if (a == 0 || a == 255) continue;
    for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<uint8_t>(std::min(255u, (pixels[i + c] * 255 + a / 2) / a));
  }
  return writePng(path, texture_->width(), texture_->height(), pixels);
}

void RenderTexture::draw(Renderer& renderer, const Affine& transform) { sprite_->visit(renderer, transform); }

}  // namespace engine
