#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

/// A picture in memory, premultiplied RGBA, and its copy on the GPU once something has drawn it. The scene graph
/// works with textures without a GL context; only the back end uploads them.
class Texture : public Ref {
 public:
  /// Takes straight-alpha RGBA pixels, top row first.
  static Texture* createFromPixels(int width, int height, std::vector<uint8_t> rgba, std::string path = {});

  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  const std::string& path() const { return path_; }
  /// Premultiplied RGBA, top row first.
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  /// The back end's handle, 0 until uploaded.
  uint32_t deviceHandle() const { return handle_; }
  void setDeviceHandle(uint32_t handle) { handle_ = handle; }

 protected:
  Texture() = default;
  ~Texture() override;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  std::string path_;
  uint32_t handle_ = 0;
};

}  // namespace engine
