#include "skin/builder/Motion.h"

#include <json/json.h>

#include <set>
#include <sstream>

#include "skin/builder/Expression.h"
#include "skin/builder/JsonText.h"

namespace skin {

namespace {

const std::set<std::string> kEases{"linear", "sineIn", "sineOut", "sineInOut", "backOut", "hold"};

double number(const Line& line, const Word& word) {
  double value;
  if (!readNumber(unquote(word.value), value)) line.fail(word.key + " must be a number, not '" + word.value + "'");
  return value;
}

std::vector<std::string> list(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream in(unquote(text));
  for (std::string item; std::getline(in, item, ',');) {
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

Json::Value pair(double a, double b) {
  Json::Value value(Json::arrayValue);
  value.append(jsonNumber(a));
  value.append(jsonNumber(b));
  return value;
}

Json::Value key(int frame) {
  Json::Value value;
  value["f"] = frame;
  return value;
}

// The key frames of a preset on one bone. `amount` is the preset's one knob: the scale gained, the distance moved.
Json::Value presetTrack(const Line& line, const std::string& preset, int frames, double amount) {
  Json::Value track(Json::arrayValue);
  int half = frames / 2;
  if (preset == "pop") {
    Json::Value start = key(0), end = key(frames);
    start["scale"] = pair(0.3, 0.3);
    start["opacity"] = 0;
    start["ease"] = "backOut";
    end["scale"] = pair(1, 1);
    end["opacity"] = 255;
    track.append(start);
    track.append(end);
  } else if (preset == "pulse" || preset == "float") {
    for (int f : {0, half, frames}) {
      Json::Value k = key(f);
      double at = f == half ? amount : 0;
      if (preset == "pulse")
        k["scale"] = pair(1 + at, 1 + at);
      else
        k["y"] = at;
      if (f != frames) k["ease"] = "sineInOut";
      track.append(k);
    }
  } else if (preset == "shine") {
    Json::Value start = key(0), middle = key(half), end = key(frames);
    start["x"] = jsonNumber(-amount);
    start["opacity"] = 0;
    start["ease"] = "sineOut";
    middle["opacity"] = 255;
    middle["ease"] = "sineIn";
    end["x"] = jsonNumber(amount);
    end["opacity"] = 0;
    track.append(start);
    track.append(middle);
    track.append(end);
  } else if (preset == "spin") {
    Json::Value start = key(0), end = key(frames);
    start["rotation"] = 0;
    end["rotation"] = 360;
    track.append(start);
    track.append(end);
  } else {
    line.fail("unknown preset '" + preset + "' (pop, pulse, float, shine, spin)");
  }
  return track;
}

struct Defaults {
  int frames;
  bool loop;
  double amount;
};

Defaults presetDefaults(const std::string& preset) {
  if (preset == "pop") return {18, false, 0};
  if (preset == "pulse") return {48, true, 0.08};
  if (preset == "float") return {90, true, 8};
  if (preset == "shine") return {60, true, 60};
  return {90, true, 0};  // spin
}

}  // namespace

CompiledMotion compileMotion(const std::filesystem::path& file, const std::string& shown, const SheetFrames& sheets) {
  std::vector<Line> lines = readLines(file, shown);
  if (lines.empty()) throw SourceError(shown, 1, "empty motion file");
  CompiledMotion result;
  result.origin = lines[0];
  std::vector<Word> header = splitWords(lines[0]);
  if (header[0].value != "file" || header.size() < 2 || !header[1].key.empty()) {
    lines[0].fail("a motion file begins with 'file OUTPUT.ExportJson sheets=NAME_P.plist'");
  }
  result.path = unquote(header[1].value);
  std::string folder = std::filesystem::path(result.path).parent_path().string();
  Json::Value document;
  std::set<std::string> frames;
  document["sheets"] = Json::Value(Json::arrayValue);
  for (size_t i = 2; i < header.size(); ++i) {
    if (header[i].key != "sheets") lines[0].fail("unknown setting '" + header[i].key + "' (only sheets=...)");
    for (const std::string& sheet : list(header[i].value)) {
      std::vector<std::string> names;
      std::string path = folder.empty() ? sheet : folder + "/" + sheet;
      if (!sheets(path, names)) lines[0].fail("no recipe builds the sheet '" + path + "'");
      frames.insert(names.begin(), names.end());
      document["sheets"].append(sheet);
    }
  }

  Json::Value* armature = nullptr;
  Json::Value* movement = nullptr;
  std::set<std::string> bones;
  for (size_t i = 1; i < lines.size(); ++i) {
    const Line& line = lines[i];
    std::vector<Word> words = splitWords(line);
    const std::string& kind = words[0].value;
    if (!words[0].key.empty()) line.fail("a line begins with armature, bone, movement or key");
    if (kind == "armature") {
      if (words.size() != 2) line.fail("armature needs a name");
      Json::Value value;
      value["name"] = words[1].value;
      value["bones"] = Json::Value(Json::arrayValue);
      value["movements"] = Json::Value(Json::objectValue);
      armature = &document["armatures"].append(value);
      movement = nullptr;
      bones.clear();
    } else if (!armature) {
      line.fail("'" + kind + "' before any armature");
    } else if (kind == "bone") {
      if (words.size() < 2 || !words[1].key.empty()) line.fail("bone needs a name");
      Json::Value bone;
      bone["name"] = words[1].value;
      bone["z"] = static_cast<int>(bones.size());
      bone["x"] = 0;
      bone["y"] = 0;
      bone["display"] = "";
      for (size_t w = 2; w < words.size(); ++w) {
        const Word& word = words[w];
        if (word.key == "display") {
          std::string name = unquote(word.value);
          if (!frames.count(name)) line.fail("no frame '" + name + "' in the sheets of this file");
          bone["display"] = name;
        } else if (word.key == "parent") {
          if (!bones.count(word.value)) line.fail("parent '" + word.value + "' is not a bone listed before");
          bone["parent"] = word.value;
        } else if (word.key == "x" || word.key == "y" || word.key == "z") {
          bone[word.key] = jsonNumber(number(line, word));
        } else {
          line.fail("bone has no setting '" + word.key + "'");
        }
      }
      if (!bones.insert(words[1].value).second) line.fail("bone '" + words[1].value + "' twice");
      (*armature)["bones"].append(bone);
    } else if (kind == "movement") {
      if (words.size() < 2 || !words[1].key.empty()) line.fail("movement needs a name");
      std::string preset, frameCount, loop, amount;
      std::vector<std::string> targets;
      Json::Value value;
      value["fps"] = 60;
      for (size_t w = 2; w < words.size(); ++w) {
        const Word& word = words[w];
        if (word.key == "preset")
          preset = word.value;
        else if (word.key == "bones")
          targets = list(word.value);
        else if (word.key == "frames")
          frameCount = word.value;
        else if (word.key == "loop")
          loop = word.value;
        else if (word.key == "amount")
          amount = word.value;
        else if (word.key == "fps")
          value["fps"] = number(line, word);
        else
          line.fail("movement has no setting '" + word.key + "'");
      }
      Defaults defaults = preset.empty() ? Defaults{60, false, 0} : presetDefaults(preset);
      double n;
      if (!frameCount.empty() && (!readNumber(frameCount, n) || n < 1)) line.fail("frames must be a positive number");
      int count = frameCount.empty() ? defaults.frames : static_cast<int>(n);
      value["frames"] = count;
      value["loop"] = loop.empty() ? defaults.loop : loop == "true";
      value["tracks"] = Json::Value(Json::objectValue);
      if (!preset.empty()) {
        double knob = defaults.amount;
        if (!amount.empty() && !readNumber(amount, knob)) line.fail("amount must be a number");
        if (targets.empty()) line.fail("preset needs bones=...");
        for (const std::string& bone : targets) {
          if (!bones.count(bone)) line.fail("no bone '" + bone + "'");
          value["tracks"][bone] = presetTrack(line, preset, count, knob);
        }
      } else if (!targets.empty() || !amount.empty()) {
        line.fail("bones= and amount= belong to a preset");
      }
      movement = &((*armature)["movements"][words[1].value] = value);
    } else if (kind == "key") {
      if (!movement) line.fail("key before any movement");
      if (words.size() < 3 || !words[1].key.empty() || !words[2].key.empty()) line.fail("key needs a bone and a frame");
      if (!bones.count(words[1].value)) line.fail("no bone '" + words[1].value + "'");
      double f;
      if (!readNumber(words[2].value, f) || f < 0 || f > (*movement)["frames"].asDouble()) {
        line.fail("key frame must lie between 0 and the movement's frames");
      }
      Json::Value value = key(static_cast<int>(f));
      for (size_t w = 3; w < words.size(); ++w) {
        const Word& word = words[w];
        if (word.key == "x" || word.key == "y" || word.key == "rotation" || word.key == "opacity") {
          value[word.key] = jsonNumber(number(line, word));
        } else if (word.key == "scale") {
          double s = number(line, word);
          value["scale"] = pair(s, s);
        } else if (word.key == "display") {
          std::string name = unquote(word.value);
          if (!name.empty() && !frames.count(name)) line.fail("no frame '" + name + "' in the sheets of this file");
          value["display"] = name;
        } else if (word.key == "ease") {
          if (!kEases.count(word.value)) line.fail("unknown ease '" + word.value + "'");
          value["ease"] = word.value;
        } else {
          line.fail("key has no setting '" + word.key + "'");
        }
      }
      Json::Value& track = (*movement)["tracks"][words[1].value];
      if (!track.empty() && track[track.size() - 1]["f"].asInt() >= value["f"].asInt()) {
        line.fail("keys of a bone must come in frame order");
      }
      track.append(value);
    } else {
      line.fail("unknown line '" + kind + "' (armature, bone, movement, key)");
    }
  }
  if (!document.isMember("armatures")) lines[0].fail("no armature in this file");
  result.json = compactJson(document);
  return result;
}

}  // namespace skin
