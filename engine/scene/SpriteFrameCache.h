#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

/// Frames of the loaded sheets by name. A sheet is JSON: {"texture": picture beside it, "frames": {name: {"x",
/// "y", "w", "h"}}, "scale": texture pixels per point [1]}. A later sheet with the same frame name replaces the frame.
///
/// Frames that `removeUnusedSpriteFrames` dropped are not forgotten: looking one up again loads its sheet anew, so
/// that callers may count on a sheet loaded once while the cache holds only what is shown.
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
  /// A sheet and its picture; an empty picture is the one the sheet names.
  struct SheetFile {
    std::string sheet;
    std::string picture;
  };
  /// Loads the sheets as `addSpriteFramesWithFile` would one after another, their pictures decoded side by side.
  void addSpriteFramesWithFiles(std::span<const SheetFile> sheets);
  /// Decodes side by side the pictures that loading these picture files and frames would decode one by one, so that
  /// a screen built from them finds them ready; loads no sheet and reports nothing itself.
  void preloadPictures(std::span<const std::string> files, std::span<const std::string> frames);
  /// The same, but only starts decoding them (`TextureCache::prefetch`) and returns at once, for a screen that is
  /// about to be built. The pictures it asked for.
  std::vector<std::string> prefetchPictures(std::span<const std::string> files, std::span<const std::string> frames);
  /// The pictures that loading these picture files and frames would decode: the files, or the sheets' pictures in
  /// place of those on a sheet, and the pictures of the sheets of the frames not loaded.
  std::vector<std::string> picturesToDecode(std::span<const std::string> files, std::span<const std::string> frames);
  /// Starts decoding the pictures that loading these sheets would read (`TextureCache::prefetch`), and returns at
  /// once; loads no sheet and reports nothing itself. The pictures it asked for.
  std::vector<std::string> prefetchSheets(std::span<const std::string> sheets);
  void addSpriteFrame(SpriteFrame* frame, std::string_view name);

  /// Null, recorded as missing, when no sheet has the frame.
  SpriteFrame* getSpriteFrameByName(std::string_view name);
  /// Asks without recording a miss. A frame dropped while unused whose sheet or picture has gone from the resource
  /// folders since is not there to this question; `getSpriteFrameByName` records what went.
  SpriteFrame* findSpriteFrame(std::string_view name);
  bool hasFrame(std::string_view name) { return findSpriteFrame(name) != nullptr; }

  /// Forgets the frames of a sheet: looking them up misses until the sheet is loaded again.
  void removeSpriteFramesFromFile(std::string_view sheetPath);
  /// Drops the frames that only the cache holds, and with them their sheets' textures once nothing else holds
  /// those; a frame dropped so comes back from its sheet when it is looked up.
  void removeUnusedSpriteFrames();
  void removeSpriteFrames();
  /// Frames held now.
  std::size_t size() const { return frames_.size(); }

 private:
  /// Puts back the frames of a loaded sheet that were dropped while unused; false when it cannot be read now.
  /// `document` is the sheet's, when it has been read already.
  bool reloadSheet(const std::string& sheetPath, const Json::Value* document = nullptr);
  SpriteFrame* lookUp(std::string_view name, bool reportMissing);
  /// The sheet's document when it and its picture can be read again, asked without recording anything.
  std::optional<Json::Value> readableSheet(const std::string& sheetPath) const;
  bool loadSheet(std::string_view sheetPath, std::string_view texturePath, bool onlyDropped,
                 const Json::Value* document = nullptr);
  /// The picture given for a loaded sheet in place of the one it names, or "".
  std::string_view chosenPicture(std::string_view sheetPath) const;
  /// The picture that loading the sheet would read, or "" when its file cannot be read now.
  std::string pictureOf(std::string_view sheetPath, std::string_view texturePath) const;
  /// Reads the index anew when the resource folders changed since it was read.
  void readIndex();

  std::map<std::string, RefPtr<SpriteFrame>, std::less<>> frames_;
  /// The sheet each frame came from, held or dropped while unused, so that unloading a sheet spares frames that a
  /// later one replaced and a dropped frame can be loaded again.
  std::map<std::string, std::string, std::less<>> sheetOfFrame_;
  /// The picture each loaded sheet was read with, when the caller chose it.
  std::map<std::string, std::string, std::less<>> pictureOfSheet_;
  /// The index: picture file name -> the sheet that holds it, as read for these resource folders.
  std::map<std::string, std::string, std::less<>> sheetOfPicture_;
  std::string indexRoot_;
  std::vector<std::string> indexSearchPaths_;
  bool indexRead_ = false;
};

}  // namespace engine
