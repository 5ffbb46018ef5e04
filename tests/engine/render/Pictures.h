/*
 * Gives a test a scratch folder in the system's temporary directory and ways to fill it with
 * generated files. Solid pictures go through the general PNG writer, and each writer returns the
 * full path, ready to hand to a loader. The folder and the shared caches are cleaned up when the
 * object is destroyed.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Missing.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine::testing {

/// A folder of pictures and sheets made for one test, and caches emptied around it.
class Pictures {
 public:
  // The process id keeps test processes running side by side apart. Two objects alive in one
  // process would share the folder, and the first destroyed would remove it for both.
  Pictures() : folder_(std::filesystem::temp_directory_path() / ("pictures-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    // The record is shared by the whole process, so entries left by an earlier test could
    // otherwise satisfy `missing`.
    Missing::clear();
  }
  ~Pictures() {
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    std::filesystem::remove_all(folder_);
  }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  /// A PNG whose every pixel is `paint(x, y)`, with y from the top.
  std::string png(const std::string& name, int width, int height, const std::function<Color4B(int, int)>& paint) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Color4B c = paint(x, y);
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
      }
    }
    writePng(path(name), width, height, rgba);
    return path(name);
  }
  std::string solid(const std::string& name, int width, int height, Color4B color) {
    return png(name, width, height, [color](int, int) { return color; });
  }

  std::string file(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  std::filesystem::path folder_;
};

inline bool missing(Missing::Kind kind, const std::string& name) {
  for (const auto& entry : Missing::entries()) {
    if (entry.kind == kind && entry.name == name) return true;
  }
  return false;
}

}  // namespace engine::testing
