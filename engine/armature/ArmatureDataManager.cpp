/*
 * Reads armature files from JSON into shared, constant ArmatureData and keeps them by armature
 * name. The read functions fill in defaults and mark wrong members in one JsonFault instead of
 * returning errors. addArmatureFileInfo checks that fault once, after the whole file is read and
 * before it loads sheets or changes the registry, so a file with a wrong member leaves both as
 * they were.
 */
#include "engine/armature/ArmatureDataManager.h"

#include "engine/base/JsonMember.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

namespace {

// An unknown name counts as linear and is not reported as a fault.
KeyEase easeNamed(const std::string& name) {
  static const std::map<std::string, KeyEase, std::less<>> kNames = {
      {"linear", KeyEase::Linear},       {"sineIn", KeyEase::SineIn},   {"sineOut", KeyEase::SineOut},
      {"sineInOut", KeyEase::SineInOut}, {"backOut", KeyEase::BackOut}, {"hold", KeyEase::Hold}};
  auto it = kNames.find(name);
  return it == kNames.end() ? KeyEase::Linear : it->second;
}

/// A bone's keys, in the order of their frames; a member a key leaves out keeps the value of the key before.
std::vector<BoneKey> readTrack(const JsonMember& keys) {
  std::vector<BoneKey> track;
  if (!keys.array(true)) return track;
  BoneKey last;
  for (unsigned i = 0; i < keys.size(); ++i) {
    JsonMember k = keys[i];
    if (!k.object(true)) break;
    // Starting from the key before carries over its scale when this one gives none. Keys {f 0, x
    // 5} and {f 10, y 3} make the second key x 5, y 3. The ease is not carried over: without one,
    // a key is linear.
    BoneKey key = last;
    if (auto frame = k["f"].number()) {
      key.frame = static_cast<float>(*frame);
    } else {
      k["f"].fail();
    }
    key.x = k["x"].number(last.x);
    key.y = k["y"].number(last.y);
    if (auto scale = k["scale"].numbers(2, 2)) {
      key.scaleX = (*scale)[0];
      key.scaleY = (*scale)[1];
    }
    key.rotation = k["rotation"].number(last.rotation);
    key.opacity = k["opacity"].number(last.opacity);
    key.display = k["display"].text(last.display);
    key.ease = easeNamed(k["ease"].text("linear"));
    // Equal frames are allowed, falling ones are a fault: the search and the division in the
    // armature's key sampling rely on this order.
    if (!track.empty() && key.frame < track.back().frame) k["f"].fail();
    track.push_back(key);
    last = key;
  }
  return track;
}

MovementData readMovement(const std::string& name, const JsonMember& m) {
  MovementData movement;
  movement.name = name;
  if (!m.object(true)) return movement;
  // At least one frame, since the animation wraps a looping movement by subtracting its length
  // until the frame fits, which would never end with length 0.
  movement.frames = std::max(1, m["frames"].integer(1));
  movement.loop = m["loop"].flag(false);
  // Zero or a negative rate leaves the default of 60 in place.
  if (float fps = m["fps"].number(60); fps > 0) movement.fps = fps;
  JsonMember tracks = m["tracks"];
  if (tracks.object()) {
    // Tracks are matched to bones by name when posing, so a track for a name that no bone has is
    // kept but has no effect.
    for (const std::string& bone : tracks.keys()) movement.tracks[bone] = readTrack(tracks[bone]);
  }
  return movement;
}

BoneData readBone(const JsonMember& bone) {
  if (!bone.object(true)) return {};
  auto name = bone["name"].text();
  if (!name) bone["name"].fail();
  // The values follow the member order of BoneData; swapping two members of the same type there
  // would swap them here without a compile error.
  return {name.value_or(""),   bone["parent"].text(""), bone["z"].integer(0),
          bone["x"].number(0), bone["y"].number(0),     bone["display"].text("")};
}

ArmatureData readArmature(const JsonMember& a) {
  ArmatureData data;
  if (!a.object(true)) return data;
  auto name = a["name"].text();
  if (!name) a["name"].fail();
  data.name = name.value_or("");
  JsonMember bones = a["bones"];
  if (bones.array(true)) {
    for (unsigned i = 0; i < bones.size(); ++i) data.bones.push_back(readBone(bones[i]));
  }
  JsonMember movements = a["movements"];
  if (movements.object()) {
    // In the order of their names, which `playWithIndex` counts in.
    for (const std::string& movement : movements.keys()) {
      data.movements.push_back(readMovement(movement, movements[movement]));
    }
  }
  return data;
}

}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
  static ArmatureDataManager manager;
  return &manager;
}

bool ArmatureDataManager::addArmatureFileInfo(std::string_view path, const std::vector<std::string>& extraSheets) {
  const std::string file(path);
  auto text = FileUtils::shared().read(file);
  if (!text) return Missing::record(Missing::Kind::File, path);
  auto document = parseJson(*text);
  if (!document) {
    logf("cannot read armature file %s: not an armature file", file.c_str());
    return false;
  }
  JsonFault fault;
  JsonMember top(*document, fault);
  std::vector<ArmatureData> armatures;
  if (JsonMember list = top["armatures"]; list.array(true)) {
    for (unsigned i = 0; i < list.size(); ++i) armatures.push_back(readArmature(list[i]));
  }
  JsonMember sheets = top["sheets"];
  std::vector<std::string> sheetNames;
  if (sheets.array()) {
    for (unsigned i = 0; i < sheets.size(); ++i) {
      // Sheets named in the file are relative to the file's folder, while those from the caller
      // are passed on as given.
      if (auto sheet = sheets[i].text()) sheetNames.push_back(folderOf(file) + *sheet);
    }
  }
  if (fault.failed()) {
    logf("armature file %s: member %s is wrong", file.c_str(), fault.path().c_str());
    return false;
  }
  std::vector<SpriteFrameCache::SheetFile> files;
  for (const std::string& sheet : sheetNames) files.push_back({sheet, {}});
  for (const std::string& sheet : extraSheets) files.push_back({sheet, {}});
  // The sheets are loaded before the armatures are registered, so an armature is not offered
  // before its pictures have been asked for.
  SpriteFrameCache::getInstance()->addSpriteFramesWithFiles(files);
  for (ArmatureData& data : armatures) {
    // The name is copied out because data is moved from in the next statement. An armature of the
    // same name is replaced, even one from another file, and then belongs to this file: removing
    // the earlier file no longer removes it.
    std::string name = data.name;
    armatures_.insert_or_assign(std::move(name), Entry{std::make_shared<const ArmatureData>(std::move(data)), file});
  }
  return true;
}

// Compares the path as text, so it must be spelled as it was when registered.
void ArmatureDataManager::removeArmatureFileInfo(std::string_view path) {
  std::erase_if(armatures_, [&](const auto& entry) { return entry.second.file == path; });
}

// The caller shares ownership, which is what lets a living armature outlast removal or replacement
// of its entry. Null for an unknown name.
std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(std::string_view name) const {
  auto it = armatures_.find(name);
  return it == armatures_.end() ? nullptr : it->second.data;
}

void ArmatureDataManager::clear() { armatures_.clear(); }

}  // namespace engine
