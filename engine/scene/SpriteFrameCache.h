#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

/// Frames of the loaded sheets by name. A sheet is JSON: {"texture": picture beside it, "frames": {name: {"x",
/// "y", "w", "h"}}, "scale": texture pixels per point [1]}. A later sheet with the same frame name replaces the frame.
///
/// Some pictures that the library loads by file name sit on sheets in place of their files, so that what is drawn
/// together shares one texture: the index `kPictureSheets` at the resource root lists each such sheet and the file
/// names it holds, and those frames are named by the file names.
class SpriteFrameCache {
 public:
  static constexpr const char* kPictureSheets = "picture_sheets.json";

  static SpriteFrameCache* getInstance();

  /// The frame that stands for the picture file `path`, loading its sheet when the frame is not in the cache; null,
  /// recording nothing, when no sheet of the index holds it (or its sheet cannot be read, which that records). The
  /// index is read again when the resource folders change.
  SpriteFrame* pictureOnSheet(std::string_view path);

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
  /// The index: picture file name -> the sheet that holds it, as read for these resource folders.
  std::map<std::string, std::string, std::less<>> sheetOfPicture_;
  std::string indexRoot_;
  std::vector<std::string> indexSearchPaths_;
  bool indexRead_ = false;
};

}  // namespace engine
