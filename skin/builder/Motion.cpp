/*
 * Compiles the lines of a motion script into one compact JSON document of sheets, armatures and
 * movements. The header is read first because it collects the frame names that later display
 * settings are checked against. Each following line adds to the armature or movement opened last,
 * so the order of lines carries the nesting. A movement takes its key frames from a preset or from
 * the key lines after it. A fault stops the run at its line, so the caller gets a whole document
 * or an exception.
 */
#include "skin/builder/Motion.h"

#include <json/json.h>

#include <map>
#include <set>
#include <sstream>

#include "skin/builder/Expression.h"
#include "skin/builder/JsonText.h"

namespace skin {

namespace {

const std::set<std::string> kEases{"linear", "sineIn", "sineOut", "sineInOut", "backOut", "hold"};

// Relies on line.fail not returning, since value is still unset when readNumber refuses the text.
double number(const Line& line, const Word& word) {
  double value;
  if (!readNumber(unquote(word.value), value)) line.fail(word.key + " must be a number, not '" + word.value + "'");
  return value;
}

// Quotes come off before the split, so a quoted list works like a bare one. Empty items are
// dropped: a,,b gives a and b, and empty text gives an empty list.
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
  // Integer division puts the middle key of an odd length half a frame early: 45 frames give 22.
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
    // Goes out and back to the resting value. With the pulse defaults of 48 frames and 0.08, the
    // scale is 1 at frame 0, 1.08 at 24 and 1 at 48.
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
    // Crosses from -amount to amount while fading in and out. The middle key sets no x: with 60
    // frames and amount 60, x is given as -60 at frame 0 and 60 at frame 60, and opacity reaches
    // 255 at frame 30.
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
    // One full turn whatever the length; like pop, this preset does not use amount.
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

// An unknown name falls through to the last return and is turned down later by presetTrack, before
// readMovement stores the movement.
Defaults presetDefaults(const std::string& preset) {
  if (preset == "pop") return {18, false, 0};
  if (preset == "pulse") return {48, true, 0.08};
  if (preset == "float") return {90, true, 8};
  if (preset == "shine") return {60, true, 60};
  return {90, true, 0};  // spin
}

/// One motion file as it is read: the document so far, and the armature and movement that later lines add to.
class MotionFile {
 public:
  MotionFile(const std::vector<Line>& lines, const SheetFrames& sheets) : lines_(lines), sheets_(sheets) {}

  // Needs at least one line, which compileMotion checks. Call it once per object, since document_
  // and the name sets are not cleared at the start.
  CompiledMotion compile() {
    CompiledMotion result;
    result.origin = lines_[0];
    result.path = readHeader(lines_[0]);
    for (size_t i = 1; i < lines_.size(); ++i) readLine(lines_[i]);
    if (!document_.isMember("armatures")) lines_[0].fail("no armature in this file");
    result.json = compactJson(document_);
    return result;
  }

 private:
  /// `file OUTPUT sheets=...`: the output's path; the sheets' frames are what bones may show.
  std::string readHeader(const Line& line) {
    std::vector<Word> header = splitWords(line);
    if (header[0].value != "file" || header.size() < 2 || !header[1].key.empty()) {
      line.fail("a motion file begins with 'file OUTPUT.ExportJson sheets=NAME_P.plist'");
    }
    std::string path = unquote(header[1].value);
    std::string folder = std::filesystem::path(path).parent_path().string();
    document_["sheets"] = Json::Value(Json::arrayValue);
    for (size_t i = 2; i < header.size(); ++i) {
      if (header[i].key != "sheets") line.fail("unknown setting '" + header[i].key + "' (only sheets=...)");
      for (const std::string& sheet : list(header[i].value)) {
        std::vector<std::string> names;
        // A sheet is looked up in the output's folder but stored as written: for
        // ui/fx/a.ExportJson, sheets=b_P.plist is looked up as ui/fx/b_P.plist and stored as
        // b_P.plist.
        std::string sheetPath = folder.empty() ? sheet : folder + "/" + sheet;
        if (!sheets_(sheetPath, names)) line.fail("no recipe builds the sheet '" + sheetPath + "'");
        frames_.insert(names.begin(), names.end());
        document_["sheets"].append(sheet);
      }
    }
    return path;
  }

  void readLine(const Line& line) {
    std::vector<Word> words = splitWords(line);
    const std::string& kind = words[0].value;
    if (!words[0].key.empty()) line.fail("a line begins with armature, bone, movement or key");
    // Tested before the kind itself, so the readers below can use armature_ without a check of
    // their own.
    if (kind != "armature" && !armature_) line.fail("'" + kind + "' before any armature");
    if (kind == "armature") {
      readArmature(line, words);
    } else if (kind == "bone") {
      readBone(line, words);
    } else if (kind == "movement") {
      readMovement(line, words);
    } else if (kind == "key") {
      readKey(line, words);
    } else {
      line.fail("unknown line '" + kind + "' (armature, bone, movement, key)");
    }
  }

  void readArmature(const Line& line, const std::vector<Word>& words) {
    if (words.size() != 2) line.fail("armature needs a name");
    Json::Value value;
    value["name"] = words[1].value;
    value["bones"] = Json::Value(Json::arrayValue);
    value["movements"] = Json::Value(Json::objectValue);
    // The pointer must come from the stored copy, as the local value ends with this call. Clearing
    // the rest keeps bones and keys from referring to names of an earlier armature.
    armature_ = &document_["armatures"].append(value);
    movement_ = nullptr;
    bones_.clear();
  }

  void checkFrame(const Line& line, const std::string& name) const {
    if (!frames_.count(name)) line.fail("no frame '" + name + "' in the sheets of this file");
  }

  void readBone(const Line& line, const std::vector<Word>& words) {
    if (words.size() < 2 || !words[1].key.empty()) line.fail("bone needs a name");
    Json::Value bone;
    bone["name"] = words[1].value;
    // Counts the bones listed so far, so the first gets 0 and the third 2, unless z= replaces it.
    bone["z"] = static_cast<int>(bones_.size());
    bone["x"] = 0;
    bone["y"] = 0;
    bone["display"] = "";
    for (size_t w = 2; w < words.size(); ++w) {
      const Word& word = words[w];
      if (word.key == "display") {
        checkFrame(line, unquote(word.value));
        bone["display"] = unquote(word.value);
      } else if (word.key == "parent") {
        if (!bones_.count(word.value)) line.fail("parent '" + word.value + "' is not a bone listed before");
        bone["parent"] = word.value;
      } else if (word.key == "x" || word.key == "y" || word.key == "z") {
        bone[word.key] = jsonNumber(number(line, word));
      } else {
        line.fail("bone has no setting '" + word.key + "'");
      }
    }
    // The name is added only after the settings are read, so a bone cannot be its own parent. As
    // parents must also be listed before, cycles cannot arise.
    if (!bones_.insert(words[1].value).second) line.fail("bone '" + words[1].value + "' twice");
    (*armature_)["bones"].append(bone);
  }

  /// `movement NAME preset=... bones=...` or `movement NAME frames=...` with key lines below.
  void readMovement(const Line& line, const std::vector<Word>& words) {
    if (words.size() < 2 || !words[1].key.empty()) line.fail("movement needs a name");
    // The raw texts are gathered first because they depend on one another: the preset decides the
    // defaults and whether bones= and amount= are allowed, whatever their order on the line.
    std::map<std::string, std::string> settings;
    Json::Value value;
    value["fps"] = 60;
    for (size_t w = 2; w < words.size(); ++w) {
      const Word& word = words[w];
      if (word.key == "fps") {
        value["fps"] = number(line, word);
      } else if (kMovementSettings.count(word.key)) {
        settings[word.key] = word.value;
      } else {
        line.fail("movement has no setting '" + word.key + "'");
      }
    }
    const std::string preset = settings["preset"];
    Defaults defaults = preset.empty() ? Defaults{60, false, 0} : presetDefaults(preset);
    double n = 0;
    const std::string& frameCount = settings["frames"];
    // The fraction is cut only after this check: 0.5 is refused, 1.5 becomes 1.
    if (!frameCount.empty() && (!readNumber(frameCount, n) || n < 1)) line.fail("frames must be a positive number");
    int count = frameCount.empty() ? defaults.frames : static_cast<int>(n);
    value["frames"] = count;
    // Only the exact text true turns looping on; any other given value turns it off, even for a
    // preset that loops by default.
    value["loop"] = settings["loop"].empty() ? defaults.loop : settings["loop"] == "true";
    value["tracks"] = Json::Value(Json::objectValue);
    const std::vector<std::string> targets = list(settings["bones"]);
    if (!preset.empty()) {
      double knob = defaults.amount;
      if (!settings["amount"].empty() && !readNumber(settings["amount"], knob)) line.fail("amount must be a number");
      if (targets.empty()) line.fail("preset needs bones=...");
      for (const std::string& bone : targets) {
        if (!bones_.count(bone)) line.fail("no bone '" + bone + "'");
        value["tracks"][bone] = presetTrack(line, preset, count, knob);
      }
    } else if (!targets.empty() || !settings["amount"].empty()) {
      line.fail("bones= and amount= belong to a preset");
    }
    // Points at the copy in the document, so that key lines can add to it. A bone filled by a
    // preset already has a key at the last frame, so the order check in readKey refuses further
    // keys for it.
    movement_ = &((*armature_)["movements"][words[1].value] = value);
  }

  void readKey(const Line& line, const std::vector<Word>& words) {
    if (!movement_) line.fail("key before any movement");
    if (words.size() < 3 || !words[1].key.empty() || !words[2].key.empty()) line.fail("key needs a bone and a frame");
    if (!bones_.count(words[1].value)) line.fail("no bone '" + words[1].value + "'");
    double f;
    if (!readNumber(words[2].value, f) || f < 0 || f > (*movement_)["frames"].asDouble()) {
      line.fail("key frame must lie between 0 and the movement's frames");
    }
    Json::Value value = key(static_cast<int>(f));
    for (size_t w = 3; w < words.size(); ++w) readKeySetting(line, words[w], value);
    Json::Value& track = (*movement_)["tracks"][words[1].value];
    // Compares frames after their fractions are cut, so 12.2 followed by 12.7 is refused as a
    // second key at 12. Each bone has its own track, so lines of different bones may be mixed.
    if (!track.empty() && track[track.size() - 1]["f"].asInt() >= value["f"].asInt()) {
      line.fail("keys of a bone must come in frame order");
    }
    track.append(value);
  }

  void readKeySetting(const Line& line, const Word& word, Json::Value& value) const {
    if (word.key == "x" || word.key == "y" || word.key == "rotation" || word.key == "opacity") {
      value[word.key] = jsonNumber(number(line, word));
    } else if (word.key == "scale") {
      double s = number(line, word);
      value["scale"] = pair(s, s);
    } else if (word.key == "display") {
      std::string name = unquote(word.value);
      // An empty name skips the check and is stored as the same empty display that a bone without
      // display= has.
      if (!name.empty()) checkFrame(line, name);
      value["display"] = name;
    } else if (word.key == "ease") {
      if (!kEases.count(word.value)) line.fail("unknown ease '" + word.value + "'");
      value["ease"] = word.value;
    } else {
      line.fail("key has no setting '" + word.key + "'");
    }
  }

  static inline const std::set<std::string> kMovementSettings{"preset", "bones", "frames", "loop", "amount"};

  const std::vector<Line>& lines_;
  const SheetFrames& sheets_;
  Json::Value document_;
  std::set<std::string> frames_;
  // These two point into document_ and own nothing. A new armature sets movement_ back to null,
  // which makes readKey refuse a key until the next movement line.
  Json::Value* armature_ = nullptr;
  Json::Value* movement_ = nullptr;
  std::set<std::string> bones_;
};

}  // namespace

// The empty case is caught here because MotionFile takes its first line unchecked, and there is no
// Line yet to report the fault on.
CompiledMotion compileMotion(const std::filesystem::path& file, const std::string& shown, const SheetFrames& sheets) {
  std::vector<Line> lines = readLines(file, shown);
  if (lines.empty()) throw SourceError(shown, 1, "empty motion file");
  return MotionFile(lines, sheets).compile();
}

}  // namespace skin
