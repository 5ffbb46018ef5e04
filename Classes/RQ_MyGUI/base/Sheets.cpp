/*
 * Turns sheet names into plist and picture files and loads them into the sprite frame cache,
 * optionally starting the picture decoding earlier. Loading and prefetching both take their names
 * from `sheetPictures`, so they ask for the same files.
 */
#include "RQ_MyGUI/base/Sheets.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayoutReader.h"

namespace kit {

std::vector<std::string> sheetPictures(std::span<const char* const> sheets) {
  std::vector<std::string> pictures;
  pictures.reserve(sheets.size());
  for (const char* sheet : sheets) pictures.push_back(std::string(sheet) + ".png");
  return pictures;
}

void loadSheets(std::span<const char* const> sheets) {
  std::vector<std::string> pictures = sheetPictures(sheets);
  std::vector<engine::SpriteFrameCache::SheetFile> files;
  files.reserve(sheets.size());
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    // Entry i of both lists belongs to the same sheet, as `sheetPictures` keeps the order: "hall"
    // pairs "hall.plist" with "hall.png".
    files.push_back({std::string(sheets[i]) + ".plist", std::move(pictures[i])});
  }
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFiles(files);
}

void loadSheets(std::span<const char* const> sheets, std::string_view layout) {
  std::vector<std::string> pictures = sheetPictures(sheets);
  std::ranges::move(engine::LayoutReader::pictureFilesBeforeReading(layout), std::back_inserter(pictures));
  // Must come before the sheets are loaded, so that the layout's pictures are already decoding
  // meanwhile.
  engine::TextureCache::getInstance()->prefetch(pictures);
  loadSheets(sheets);
}

std::vector<std::string> prefetchSheets(std::span<const char* const> sheets) {
  std::vector<std::string> pictures = sheetPictures(sheets);
  engine::TextureCache::getInstance()->prefetch(pictures);
  return pictures;
}

}  // namespace kit
