#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How values move from one key to the next.
enum class KeyEase { Linear, SineIn, SineOut, SineInOut, BackOut, Hold };

/// A bone's pose at one frame of a movement. Members a key leaves out keep the value of the key before.
struct BoneKey {
  float frame = 0;
  float x = 0, y = 0;
  float scaleX = 1, scaleY = 1;
  float rotation = 0;
  float opacity = 255;
  /// The frame shown from this key on; empty keeps the bone's picture.
  std::string display;
  KeyEase ease = KeyEase::Linear;
};

struct MovementData {
  std::string name;
  int frames = 1;
  bool loop = false;
  float fps = 60;
  std::map<std::string, std::vector<BoneKey>, std::less<>> tracks;
};

struct BoneData {
  std::string name;
  std::string parent;
  int z = 0;
  float x = 0, y = 0;
  std::string display;
};

struct ArmatureData {
  std::string name;
  std::vector<BoneData> bones;
  /// In the order of their names, which `playWithIndex` counts in.
  std::vector<MovementData> movements;
  const MovementData* movement(std::string_view id) const;
};

/// The eased share of the way, 0 to 1.
float easeKey(KeyEase ease, float share);

}  // namespace engine
