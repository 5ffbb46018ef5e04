#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// Textures by path, loaded once.
class TextureCache {
 public:
  static TextureCache* getInstance();

  /// The texture of the picture at `path`; null (and one log line) when it is missing or not a picture.
  Texture* addImage(std::string_view path);
  Texture* getTextureForKey(std::string_view path) const;
  void removeTextureForKey(std::string_view path);
  void removeAllTextures();

 private:
  std::map<std::string, RefPtr<Texture>, std::less<>> textures_;
};

}  // namespace engine
