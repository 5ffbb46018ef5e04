#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

/// Frames of the loaded sheets by name. A sheet is JSON: {"texture": picture beside it, "frames": {name: {"x",
/// "y", "w", "h"}}}. A later sheet with the same frame name replaces the frame.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();

  /// Loads a sheet and its picture; false, and one log line, when either is missing or malformed.
  bool addSpriteFramesWithFile(std::string_view sheetPath);
  /// The same with the picture given, which overrides the one the sheet names.
  bool addSpriteFramesWithFile(std::string_view sheetPath, std::string_view texturePath);
  void addSpriteFrame(SpriteFrame* frame, std::string_view name);

  /// Null, recorded as missing, when no sheet has the frame.
  SpriteFrame* getSpriteFrameByName(std::string_view name);
  /// Asks without recording a miss.
  SpriteFrame* findSpriteFrame(std::string_view name) const;
  bool hasFrame(std::string_view name) const { return findSpriteFrame(name) != nullptr; }

  void removeSpriteFramesFromFile(std::string_view sheetPath);
  /// Drops frames that only the cache holds.
  void removeUnusedSpriteFrames();
  void removeSpriteFrames();
  std::size_t size() const { return frames_.size(); }

 private:
  std::map<std::string, RefPtr<SpriteFrame>, std::less<>> frames_;
  /// The sheet each frame came from, so that unloading a sheet spares frames that a later one replaced.
  std::map<std::string, std::string, std::less<>> sheetOfFrame_;
};

}  // namespace engine
