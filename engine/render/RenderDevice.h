#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Renderer;
class Shader;
class Texture;

/// The GPU side: replays quad lists. There is at most one, made by the window once it has a GL context; without
/// one, frames are still built but not shown.
class RenderDevice {
 public:
  static RenderDevice* current();

  virtual ~RenderDevice();

  /// Draws a list built in design points over the whole of the current framebuffer of `pixels` size.
  virtual void drawFrame(const Renderer& list, Size design, Size pixels) = 0;
  /// Draws a list built in the texture's pixels into the texture; `clear` first when given.
  virtual void drawToTexture(Texture& target, const Renderer& list, std::optional<Color4F> clear) = 0;
  /// The texture's pixels, premultiplied RGBA, top row first; empty on failure.
  virtual std::vector<uint8_t> readTexture(Texture& texture) = 0;
  /// Renders a design-sized list into an offscreen buffer of `pixels` and reads it, top row first.
  virtual std::vector<uint8_t> renderToPixels(const Renderer& list, Size design, int width, int height) = 0;
  /// Copies a picture to the GPU now rather than at its first draw, so that its pixels can go at once.
  virtual void upload(Texture& texture) = 0;
  /// Copies the picture's next `rows` rows to the GPU (`Texture::rowsOnGpu`), making room for all of it with the
  /// first; true once the GPU holds the whole picture, which then lets go of its pixels as after `upload`.
  virtual bool uploadRows(Texture& texture, int rows) = 0;
  /// Copies premultiplied RGBA, top row first, over a rectangle of a texture the GPU holds (x, y from its top left).
  virtual void writeTexture(Texture& texture, int x, int y, int width, int height, const uint8_t* rgba) = 0;
  /// Frees what the back end holds for a texture that goes.
  virtual void releaseTexture(Texture& texture) = 0;
  virtual void releaseShader(Shader& shader) = 0;

 protected:
  RenderDevice();
};

}  // namespace engine
