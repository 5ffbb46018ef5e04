#include "engine/armature/ArmatureDataManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

ArmatureDataManager* ArmatureDataManager::getInstance() {
  static ArmatureDataManager manager;
  return &manager;
}

bool ArmatureDataManager::addArmatureFileInfo(std::string_view path, const std::vector<std::string>& extraSheets) {
  const std::string file(path);
  // Through the file lookup, so that the resource root and the search paths count.
  const std::string text = FileUtils::shared().readText(file);
  if (text.empty()) return Missing::record(Missing::Kind::File, path);
  auto document = parseJson(text);
  if (!document) {
    logf("cannot read armature file %s: not an armature file", file.c_str());
    return false;
  }
  std::string fault;
  auto armatures = readArmatures(*document, fault);
  if (!armatures) {
    logf("armature file %s: member %s is wrong", file.c_str(), fault.c_str());
    return false;
  }
  const auto folder = std::filesystem::path(file).parent_path();
  JsonView sheets = JsonView(*document)["sheets"];
  for (unsigned i = 0; i < sheets.size(); ++i) {
    if (sheets[static_cast<int>(i)].isString()) {
      SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
          (folder / sheets[static_cast<int>(i)].asString()).string());
    }
  }
  for (const std::string& sheet : extraSheets) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  for (ArmatureData& data : *armatures) {
    std::string name = data.name;
    armatures_.insert_or_assign(std::move(name), Entry{std::make_shared<const ArmatureData>(std::move(data)), file});
  }
  return true;
}

void ArmatureDataManager::removeArmatureFileInfo(std::string_view path) {
  std::erase_if(armatures_, [&](const auto& entry) { return entry.second.file == path; });
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(std::string_view name) const {
  auto it = armatures_.find(name);
  return it == armatures_.end() ? nullptr : it->second.data;
}

void ArmatureDataManager::clear() { armatures_.clear(); }

}  // namespace engine
