#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

/// Turns straight-alpha RGBA into premultiplied, in place. Safe on any thread.
void premultiplyAlpha(std::vector<uint8_t>& rgba);
/// The same over `count` pixels from `rgba`.
void premultiplyPixels(uint8_t* rgba, std::size_t count);

/// A picture in memory, premultiplied RGBA, and its copy on the GPU once something has drawn it. The scene graph
/// works with textures without a GL context; only the back end uploads them. Once uploaded, a texture lets go of its
/// pixels: the GPU's copy is the one drawn, and the back end reads that one back when asked.
class Texture : public Ref {
 public:
  /// Takes straight-alpha RGBA pixels, top row first; null when the sizes do not match.
  static Texture* createFromPixels(int width, int height, std::vector<uint8_t> rgba, std::string path = {});
  /// Takes RGBA pixels that are premultiplied already.
  static Texture* createFromPremultiplied(int width, int height, std::vector<uint8_t> rgba, std::string path = {});
  /// A texture that lives on the GPU only and is drawn into, as render textures are.
  static Texture* createTarget(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  const std::string& path() const { return path_; }
  /// Premultiplied RGBA, top row first; empty for a target and for a texture that let go of them at its upload.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  bool isTarget() const { return target_; }

  /// Lets `writePixels` change the picture after its upload.
  void setWritable() { writable_ = true; }
  bool isWritable() const { return writable_; }
  /// Called by the back end once the GPU holds the picture: frees its pixels.
  void uploaded();

  /// Writes straight-alpha RGBA, top row first, over a rectangle of the picture (x, y from the top left corner):
  /// into its pixels before the upload, and after it, for a writable texture, straight into the GPU's copy. Pixels
  /// outside the picture are left out, and so is all of it when there is nothing to write into (one log line).
  void writePixels(int x, int y, int width, int height, const uint8_t* rgba);

  /// When the texture was last drawn or uploaded, in the back end's count of textures bound; 0 until then.
  uint64_t lastDrawn() const { return lastDrawn_; }
  void setLastDrawn(uint64_t when) { lastDrawn_ = when; }
  /// Bytes it takes on the GPU.
  std::size_t bytes() const { return static_cast<std::size_t>(width_) * height_ * 4; }

  /// How many of its rows, from the top, the GPU holds: a picture may be copied in bands over several frames
  /// (`RenderDevice::uploadRows`), and keeps its pixels until the last band is copied.
  int rowsOnGpu() const { return rowsOnGpu_; }
  void setRowsOnGpu(int rows) { rowsOnGpu_ = rows; }
  /// On the GPU in part: the back end copies the rest before it draws or reads it.
  bool partlyOnGpu() const { return handle_ && !target_ && rowsOnGpu_ < height_; }

  /// The back end's handle, 0 until uploaded. The back end frees it when the texture goes.
  uint32_t deviceHandle() const { return handle_; }
  void setDeviceHandle(uint32_t handle) { handle_ = handle; }
  /// A target's stencil buffer and frame buffer, kept by the back end.
  uint32_t deviceFramebuffer() const { return framebuffer_; }
  uint32_t deviceStencil() const { return stencil_; }
  void setDeviceFramebuffer(uint32_t framebuffer, uint32_t stencil) { framebuffer_ = framebuffer, stencil_ = stencil; }

 protected:
  Texture() = default;
  ~Texture() override;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  std::string path_;
  bool target_ = false;
  bool writable_ = false;
  uint64_t lastDrawn_ = 0;
  int rowsOnGpu_ = 0;
  uint32_t handle_ = 0;
  uint32_t framebuffer_ = 0;
  uint32_t stencil_ = 0;
};

}  // namespace engine
