#include "engine/armature/ArmatureData.h"

#include <cmath>
#include <numbers>

#include "engine/base/Json.h"

namespace engine {

const MovementData* ArmatureData::movement(std::string_view id) const {
  for (const MovementData& m : movements) {
    if (m.name == id) return &m;
  }
  return nullptr;
}

float easeKey(KeyEase ease, float t) {
  constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
  switch (ease) {
    case KeyEase::Linear: return t;
    case KeyEase::SineIn: return 1 - std::cos(t * kHalfPi);
    case KeyEase::SineOut: return std::sin(t * kHalfPi);
    case KeyEase::SineInOut: return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
    case KeyEase::BackOut: {
      constexpr float kOvershoot = 1.70158f;
      const float u = t - 1;
      return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
    }
    case KeyEase::Hold: return 0;
  }
  return t;
}

namespace {
KeyEase easeNamed(const std::string& name) {
  static const std::map<std::string, KeyEase, std::less<>> kNames = {
      {"linear", KeyEase::Linear},       {"sineIn", KeyEase::SineIn},   {"sineOut", KeyEase::SineOut},
      {"sineInOut", KeyEase::SineInOut}, {"backOut", KeyEase::BackOut}, {"hold", KeyEase::Hold}};
  auto it = kNames.find(name);
  return it == kNames.end() ? KeyEase::Linear : it->second;
}

float num(JsonView v, const char* key, float fallback) {
  return v[key].isNumber() ? static_cast<float>(v[key].asDouble()) : fallback;
}

bool readTrack(JsonView keys, std::vector<BoneKey>& track) {
  if (!keys.isArray()) return false;
  BoneKey last;
  for (unsigned i = 0; i < keys.size(); ++i) {
    JsonView k = keys[static_cast<int>(i)];
    if (!k.isObject() || !k["f"].isNumber()) return false;
    BoneKey key = last;
    key.frame = num(k, "f", 0);
    key.x = num(k, "x", last.x);
    key.y = num(k, "y", last.y);
    if (k["scale"].isArray()) {
      key.scaleX = k["scale"][0].isNumber() ? static_cast<float>(k["scale"][0].asDouble()) : last.scaleX;
      key.scaleY = k["scale"][1].isNumber() ? static_cast<float>(k["scale"][1].asDouble()) : last.scaleY;
    }
    key.rotation = num(k, "rotation", last.rotation);
    key.opacity = num(k, "opacity", last.opacity);
    if (k["display"].isString()) key.display = k["display"].asString();
    key.ease = k["ease"].isString() ? easeNamed(k["ease"].asString()) : KeyEase::Linear;
    if (!track.empty() && key.frame < track.back().frame) return false;
    track.push_back(key);
    last = key;
  }
  return true;
}
}  // namespace

std::optional<std::vector<ArmatureData>> readArmatures(const Json::Value& document, std::string& fault) {
  JsonView top(document);
  JsonView list = top["armatures"];
  if (!list.isArray()) return fault = "armatures", std::nullopt;
  std::vector<ArmatureData> armatures;
  for (unsigned i = 0; i < list.size(); ++i) {
    const std::string at = "armatures[" + std::to_string(i) + "]";
    JsonView a = list[static_cast<int>(i)];
    if (!a.isObject() || !a["name"].isString()) return fault = at + ".name", std::nullopt;
    ArmatureData data;
    data.name = a["name"].asString();
    JsonView bones = a["bones"];
    if (!bones.isArray()) return fault = at + ".bones", std::nullopt;
    for (unsigned b = 0; b < bones.size(); ++b) {
      JsonView bone = bones[static_cast<int>(b)];
      if (!bone.isObject() || !bone["name"].isString()) {
        return fault = at + ".bones[" + std::to_string(b) + "]", std::nullopt;
      }
      data.bones.push_back({bone["name"].asString(), bone["parent"].asString(), bone["z"].asInt(), num(bone, "x", 0),
                            num(bone, "y", 0), bone["display"].asString()});
    }
    JsonView movements = a["movements"];
    if (!movements.isNull() && !movements.isObject()) return fault = at + ".movements", std::nullopt;
    for (const std::string& name : movements.keys()) {
      JsonView m = movements[name];
      const std::string mAt = at + ".movements." + name;
      if (!m.isObject()) return fault = mAt, std::nullopt;
      MovementData movement;
      movement.name = name;
      movement.frames = std::max(1, m["frames"].isNumber() ? m["frames"].asInt() : 1);
      movement.loop = m["loop"].asBool();
      movement.fps = m["fps"].isNumber() && m["fps"].asDouble() > 0 ? static_cast<float>(m["fps"].asDouble()) : 60;
      JsonView tracks = m["tracks"];
      for (const std::string& bone : tracks.keys()) {
        if (!readTrack(tracks[bone], movement.tracks[bone])) return fault = mAt + ".tracks." + bone, std::nullopt;
      }
      data.movements.push_back(std::move(movement));
    }
    armatures.push_back(std::move(data));
  }
  return armatures;
}

}  // namespace engine
