#include "RQ_MyGUI/base/Sheets.h"

#include <string>

#include "engine/scene/SpriteFrameCache.h"

namespace kit {

void loadSheets(std::span<const char* const> sheets) {
  auto* frames = engine::SpriteFrameCache::getInstance();
  for (const char* sheet : sheets) {
    frames->addSpriteFramesWithFile(std::string(sheet) + ".plist", std::string(sheet) + ".png");
  }
}

}  // namespace kit
