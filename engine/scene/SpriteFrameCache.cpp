/*
 * Turns sheet documents into named frames and answers lookups by frame name or by picture file
 * name. First loads and reloads both go through loadSheet, which checks the whole document before
 * it changes a map. frames_ holds what is in memory, while sheetOfFrame_ outlives a dropped frame,
 * and from the difference lookUp knows which sheet brings a frame back. pictureOfSheet_ keeps the
 * caller's choice of picture for that reload. The index in sheetOfPicture_ is separate, and
 * readIndex has to run before it is consulted.
 */
#include "engine/scene/SpriteFrameCache.h"

#include <set>

#include "engine/base/JsonMember.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

struct FrameRect {
  std::string name;
  Rect rect;
};

/// The frames of a sheet; a frame is a rectangle of four numbers.
std::vector<FrameRect> readFrames(const JsonMember& frames) {
  std::vector<FrameRect> rects;
  for (const std::string& name : frames.keys()) {
    JsonMember frame = frames[name];
    if (!frame.object(true)) break;
    float value[4] = {};
    const char* keys[] = {"x", "y", "w", "h"};
    for (int i = 0; i < 4; ++i) {
      auto number = frame[keys[i]].number();
      if (!number) frame[keys[i]].fail();
      // The zero only fills the slot of a bad number: the fault is shared with loadSheet, which
      // rejects the whole sheet before any frame is made from this list.
      value[i] = static_cast<float>(number.value_or(0));
    }
    rects.push_back({name, Rect(value[0], value[1], value[2], value[3])});
  }
  return rects;
}

/// The picture that loading a sheet reads: the one given, else the one its document names (`named`), beside it; ""
/// when neither is there.
std::string pictureFor(std::string_view sheetPath, std::string_view texturePath, const std::string& named) {
  if (!texturePath.empty()) return std::string(texturePath);
  // A sheet ui/menu.json that names menu.png gives ui/menu.png, while a picture given by the
  // caller is used as it stands, not taken relative to the sheet.
  return named.empty() ? std::string() : folderOf(sheetPath) + named;
}

/// The sheet's document, or nothing when its file cannot be read or is not a document.
std::optional<Json::Value> readSheet(std::string_view sheetPath) {
  auto text = FileUtils::shared().read(sheetPath);
  return text ? parseJson(*text) : std::nullopt;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static SpriteFrameCache cache;
  return &cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view sheetPath) {
  return addSpriteFramesWithFile(sheetPath, {});
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view sheetPath, std::string_view texturePath) {
  return loadSheet(sheetPath, texturePath, false);
}

bool SpriteFrameCache::reloadSheet(const std::string& sheetPath, const Json::Value* document) {
  // The remembered picture is passed again, so that a sheet loaded with a caller's picture does
  // not come back with the one it names.
  return loadSheet(sheetPath, chosenPicture(sheetPath), true, document);
}

std::string_view SpriteFrameCache::chosenPicture(std::string_view sheetPath) const {
  auto picture = pictureOfSheet_.find(sheetPath);
  return picture == pictureOfSheet_.end() ? std::string_view() : picture->second;
}

// Reads the document unless the caller has it already, validates it, gets the texture and only
// then stores frames, so a failed load leaves the maps as they were. With `onlyDropped` it fills
// in just the frames that came from this sheet and are no longer held.
bool SpriteFrameCache::loadSheet(std::string_view sheetPath, std::string_view texturePath, bool onlyDropped,
                                 const Json::Value* document) {
  const std::string name(sheetPath);
  std::optional<Json::Value> read;
  if (!document) {
    auto text = FileUtils::shared().read(sheetPath);
    if (!text) return Missing::record(Missing::Kind::File, sheetPath);
    read = parseJson(*text);
    // The pointer aims into `read`, which is declared outside this block so that the document
    // lives to the end of the load.
    if (read) document = &*read;
  }
  if (!document) {
    logf("%s: not a sprite sheet", name.c_str());
    return false;
  }
  JsonFault fault;
  JsonMember sheet(*document, fault);
  const std::string picture = sheet["texture"].text("");
  // A sheet may leave out its texture only when the caller gives one.
  if (picture.empty() && texturePath.empty()) sheet["texture"].fail();
  const float texels = sheet["scale"].number(1);
  if (!(texels > 0)) sheet["scale"].fail();
  std::vector<FrameRect> rects = sheet["frames"].object(true) ? readFrames(sheet["frames"]) : std::vector<FrameRect>();
  if (fault.failed()) {
    logf("sheet %s: member %s is wrong", name.c_str(), fault.path().c_str());
    return false;
  }
  Texture* texture = TextureCache::getInstance()->addImage(pictureFor(sheetPath, texturePath, picture));
  if (!texture) return false;

  // An empty path also clears the choice of an earlier load, so that later reloads follow the
  // sheet's own picture again.
  if (texturePath.empty()) {
    pictureOfSheet_.erase(name);
  } else {
    pictureOfSheet_[name] = std::string(texturePath);
  }

  bool outside = false;
  for (const FrameRect& frame : rects) {
    const Rect& rect = frame.rect;
    // A rectangle may touch the border: in a texture 256 wide, x 200 with w 56 fits and w 57 does
    // not. Only the bad frame is skipped, so a true result does not promise that each listed frame
    // exists.
    if (rect.minX() < 0 || rect.minY() < 0 || rect.size.width <= 0 || rect.size.height <= 0 ||
        rect.maxX() > texture->width() || rect.maxY() > texture->height()) {
      outside = true;
      continue;
    }
    if (onlyDropped) {
      // Frames still held, and those another sheet has taken over since, stay as they are.
      auto origin = sheetOfFrame_.find(frame.name);
      // A frame put in by addSpriteFrame has no origin here, so a reload does not overwrite it.
      if (origin == sheetOfFrame_.end() || origin->second != name || frames_.contains(frame.name)) continue;
    }
    frames_[frame.name] = SpriteFrame::create(texture, rect, frame.name, texels);
    sheetOfFrame_[frame.name] = name;
  }
  if (outside && !onlyDropped) logf("%s: frames outside the picture were left out", name.c_str());
  return true;
}

void SpriteFrameCache::readIndex() {
  const FileUtils& files = FileUtils::shared();
  if (!indexRead_ || files.resourceRoot() != indexRoot_ || files.searchPaths() != indexSearchPaths_) {
    // Set before the read, so that a missing or broken index is not tried again at each lookup,
    // only after the folders change.
    indexRead_ = true;
    indexRoot_ = files.resourceRoot();
    indexSearchPaths_ = files.searchPaths();
    sheetOfPicture_.clear();
    if (auto text = files.read(kPictureSheets)) {
      auto root = parseJson(*text);
      JsonFault fault;
      // Filled aside and moved in only when whole: a fault partway leaves the index empty rather
      // than half filled.
      std::map<std::string, std::string, std::less<>> index;
      if (root) {
        JsonMember sheets = JsonMember(*root, fault)["sheets"];
        if (sheets.object(true)) {
          for (const std::string& sheet : sheets.keys()) {
            JsonMember pictures = sheets[sheet];
            if (!pictures.array(true)) break;
            for (unsigned i = 0; i < pictures.size(); ++i) {
              if (auto name = pictures[i].text())
                index[*name] = sheet;
              else
                pictures[i].fail();
            }
          }
        }
      }
      if (!root || fault.failed()) {
        logf("%s: member %s is wrong; pictures are read from their files", kPictureSheets,
             root ? fault.path().c_str() : "root");
      } else {
        sheetOfPicture_ = std::move(index);
      }
    }
  }
}

void SpriteFrameCache::addSpriteFramesWithFiles(std::span<const SheetFile> sheets) {
  std::vector<std::string> pictures;
  for (const SheetFile& file : sheets) pictures.push_back(pictureOf(file.sheet, file.picture));
  // Decoding comes before the loop below, so that loadSheet can take the pictures from the texture
  // cache. The loop itself keeps the caller's order, because a later sheet replaces frames of the
  // same name.
  TextureCache::getInstance()->preload(pictures);
  for (const SheetFile& file : sheets) loadSheet(file.sheet, file.picture, false);
}

void SpriteFrameCache::preloadPictures(std::span<const std::string> files, std::span<const std::string> frames) {
  TextureCache::getInstance()->preload(picturesToDecode(files, frames));
}

std::vector<std::string> SpriteFrameCache::prefetchPictures(std::span<const std::string> files,
                                                            std::span<const std::string> frames) {
  std::vector<std::string> pictures = picturesToDecode(files, frames);
  TextureCache::getInstance()->prefetch(pictures);
  return pictures;
}

std::vector<std::string> SpriteFrameCache::prefetchSheets(std::span<const std::string> sheets) {
  std::vector<std::string> pictures;
  for (const std::string& sheet : sheets) pictures.push_back(pictureOf(sheet, chosenPicture(sheet)));
  TextureCache::getInstance()->prefetch(pictures);
  return pictures;
}

std::vector<std::string> SpriteFrameCache::picturesToDecode(std::span<const std::string> files,
                                                            std::span<const std::string> frames) {
  readIndex();
  std::vector<std::string> pictures;
  // A set, so that ten frames dropped from one sheet ask for its picture once.
  std::set<std::string, std::less<>> sheets;
  for (const std::string& path : files) {
    if (auto it = sheetOfPicture_.find(path); it == sheetOfPicture_.end()) {
      pictures.push_back(path);
    } else if (!frames_.contains(path)) {
      sheets.insert(it->second);
    }
  }
  // Frames dropped while unused come back from their sheets.
  for (const std::string& name : frames) {
    if (auto it = sheetOfFrame_.find(name); it != sheetOfFrame_.end() && !frames_.contains(name)) {
      sheets.insert(it->second);
    }
  }
  for (const std::string& sheet : sheets) pictures.push_back(pictureOf(sheet, chosenPicture(sheet)));
  return pictures;
}

// The sheet is read and parsed only when no picture is given, since a given one wins anyway.
std::string SpriteFrameCache::pictureOf(std::string_view sheetPath, std::string_view texturePath) const {
  if (!texturePath.empty()) return std::string(texturePath);
  auto root = readSheet(sheetPath);
  return root ? pictureFor(sheetPath, {}, JsonView(*root)["texture"].asString()) : std::string();
}

// Null from the index means that the picture has its own file. The first lookup serves frames that
// are held or were dropped; a sheet not loaded yet has no origins recorded, so it is loaded by its
// path and the lookup repeated. That can still miss, when the load fails or the sheet has no frame
// of this name.
SpriteFrame* SpriteFrameCache::pictureOnSheet(std::string_view path) {
  readIndex();
  auto it = sheetOfPicture_.find(path);
  if (it == sheetOfPicture_.end()) return nullptr;
  if (SpriteFrame* frame = findSpriteFrame(path)) return frame;
  addSpriteFramesWithFile(it->second);
  return findSpriteFrame(path);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
  if (!frame) return;
  frames_[std::string(name)] = frame;
  // The name stops belonging to its old sheet, so removing that sheet spares this frame. It also
  // means that lookUp cannot bring the frame back once it is dropped.
  if (auto it = sheetOfFrame_.find(name); it != sheetOfFrame_.end()) sheetOfFrame_.erase(it);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) {
  SpriteFrame* frame = lookUp(name, true);
  if (!frame) Missing::record(Missing::Kind::Frame, name);
  return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(std::string_view name) { return lookUp(name, false); }

// Tries the held frames, then the sheet the name came from. The reload refills all the dropped
// frames of that sheet that still fit, so its neighbours are found held afterwards. Without
// `reportMissing` the sheet is probed first, so that a vanished file gives null before loadSheet
// can record it.
SpriteFrame* SpriteFrameCache::lookUp(std::string_view name, bool reportMissing) {
  if (auto it = frames_.find(name); it != frames_.end()) return it->second.get();
  auto origin = sheetOfFrame_.find(name);
  if (origin == sheetOfFrame_.end()) return nullptr;
  const std::string sheet = origin->second;
  std::optional<Json::Value> document;
  if (!reportMissing) {
    document = readableSheet(sheet);
    if (!document) return nullptr;
  }
  if (!reloadSheet(sheet, document ? &*document : nullptr)) return nullptr;
  // Searched again because a reload can succeed without this frame, when the sheet no longer lists
  // it or its rectangle falls outside the picture.
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.get();
}

std::optional<Json::Value> SpriteFrameCache::readableSheet(const std::string& sheetPath) const {
  auto root = readSheet(sheetPath);
  if (!root) return std::nullopt;
  const std::string picture = pictureFor(sheetPath, chosenPicture(sheetPath), JsonView(*root)["texture"].asString());
  if (picture.empty()) return std::nullopt;
  // A texture still in memory is enough, even if its file has gone.
  if (!TextureCache::getInstance()->getTextureForKey(picture) && !FileUtils::shared().exists(picture)) {
    return std::nullopt;
  }
  return root;
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view sheetPath) {
  // Walks the origins rather than frames_, so that frames already dropped are forgotten too and
  // cannot be reloaded.
  for (auto it = sheetOfFrame_.begin(); it != sheetOfFrame_.end();) {
    if (it->second == sheetPath) {
      frames_.erase(it->first);
      it = sheetOfFrame_.erase(it);
    } else {
      ++it;
    }
  }
  if (auto it = pictureOfSheet_.find(sheetPath); it != pictureOfSheet_.end()) pictureOfSheet_.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  // A count of 1 is the map's own reference. sheetOfFrame_ is left alone on purpose, as lookUp
  // needs it to restore the frame.
  std::erase_if(frames_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void SpriteFrameCache::removeSpriteFrames() {
  // With the origins gone, a frame name misses until its sheet is loaded again. The picture index
  // stays, so pictureOnSheet can still load the sheets it lists.
  frames_.clear();
  sheetOfFrame_.clear();
  pictureOfSheet_.clear();
}

}  // namespace engine
