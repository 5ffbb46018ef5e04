#include "rooms/common/RoomPreparation.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "RQ_MyGUI/base/Sheets.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayoutReader.h"

namespace rooms {
namespace {
// The layout of the room whose sheets were loaded ahead, empty for none.
std::string& sheetsLoadedFor() {
  static std::string layout;
  return layout;
}
}  // namespace

bool takeSheetsLoadedAhead(const char* layout) {
  if (sheetsLoadedFor() != layout) return false;
  sheetsLoadedFor().clear();
  return true;
}

engine::Preparation prepareRoom(std::span<const char* const> sheets, std::span<const NamedSheet> named,
                                const char* layout) {
  using Until = std::chrono::steady_clock::time_point;
  std::vector<engine::Preparation::Step> steps;
  for (const char* sheet : sheets) {
    steps.emplace_back([sheet](Until) {
      kit::loadSheets({sheet});
      return true;
    });
  }
  for (const NamedSheet& file : named) {
    steps.emplace_back([file](Until) {
      engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file.sheet, file.picture);
      return true;
    });
  }
  steps.emplace_back([layout](Until until) {
    sheetsLoadedFor() = layout;
    return engine::LayoutReader::readAhead(layout, until);
  });
  // The room is built in a frame of its own rather than after the last of these.
  steps.emplace_back([waited = false](Until) mutable { return std::exchange(waited, true); });
  engine::Preparation preparation({}, std::move(steps));
  preparation.whenDropped([] {
    sheetsLoadedFor().clear();
    engine::LayoutReader::dropReadAhead();
  });
  return preparation;
}

}  // namespace rooms
