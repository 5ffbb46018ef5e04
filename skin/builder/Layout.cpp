/*
 * Turns indented layout texts into JSON widget trees. read() parses one file into a tree of nodes
 * and keeps it as a layout or a piece; compile() then walks each layout, with widget() choosing
 * usePiece() or ownWidget() for a line and descending into its children. Pieces are looked up by
 * name only while compiling, so they may be read in whatever order, but before compile(). A Scope
 * carries a piece's parameters down the walk, and Compiling carries the picture check and the
 * result being filled.
 */
#include "skin/builder/Layout.h"

#include <json/json.h>

#include <set>

#include "skin/builder/Expression.h"
#include "skin/builder/JsonText.h"

namespace skin {

namespace {

// Taken by each widget type on top of its own members. Neither table has `type` or `name`, so a
// widget line cannot set those as key=value.
const std::set<std::string> kCommonMembers{"tag",      "x",       "y",         "w",       "h",     "anchor", "scale",
                                           "rotation", "visible", "touchable", "opacity", "color", "z",      "flip"};

// The keys double as the list of known types; usePiece() relies on each compiled widget having its
// type here.
const std::map<std::string, std::set<std::string>> kTypeMembers{
    {"Panel", {"bg", "image", "frame", "slice", "clip"}},
    {"Image", {"image", "frame", "slice"}},
    {"Button",
     {"normal", "pressed", "disabled", "frame", "slice", "title", "font", "fontSize", "titleColor", "titleOutline"}},
    {"Label", {"text", "font", "fontSize", "area", "align", "outline"}},
    {"BitmapLabel", {"text", "fnt"}},
    {"AtlasLabel", {"text", "image", "glyph", "first"}},
    {"TextField", {"text", "placeholder", "font", "fontSize", "maxLength", "password", "numeric", "area"}},
    {"ListView", {"direction", "inner", "bounce", "clip", "gap", "bg", "image", "frame", "slice"}},
    {"ScrollView", {"direction", "inner", "bounce", "clip", "bg", "image", "frame", "slice"}},
    {"PageView", {"clip"}},
    {"LoadingBar", {"image", "frame", "slice", "percent", "direction"}},
    {"Slider", {"bar", "progress", "ball", "frame", "percent"}},
    {"CheckBox", {"box", "boxSelected", "check", "frame", "selected"}},
};

// Apart from `fnt`, checkPictures() looks at these only, so a new member that names a picture
// belongs here too.
const std::set<std::string> kPictureMembers{"image",    "normal", "pressed", "disabled",    "bar",
                                            "progress", "ball",   "box",     "boxSelected", "check"};

Json::Value parseJson(const Line& line, const std::string& text) {
  Json::CharReaderBuilder builder;
  builder["allowComments"] = false;
  // Without this, text after the first value, as in `1 2`, would be dropped unnoticed.
  builder["failIfExtra"] = true;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value value;
  std::string errors;
  if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) {
    line.fail("'" + text + "' is not a value (use a number, true, false, \"text\" or [list])");
  }
  return value;
}

// A member's value: "text" with {expressions} inside, or a JSON number, boolean or list after {expressions}.
Json::Value readValue(const Line& line, const std::string& raw, const Scope& scope) {
  try {
    // Quotes decide the type: "12" stays a text, while a bare 12 becomes a number.
    if (raw.starts_with("\"")) return Json::Value(expand(unquote(raw), scope));
    std::string text = expand(raw, scope);
    // Holds when the first closing brace is the last character, so `{a}` qualifies and `{a}{b}`
    // goes straight to the JSON parser. With w=100, `{w / 2}` gives 50, which is then parsed as a
    // number.
    if (raw.starts_with("{") && raw.ends_with("}") && raw.find('}') == raw.size() - 1) {
      // A whole expression gives a number, a boolean (a piece's switch handed on) or else a text.
      double number;
      if (text == "true" || text == "false") return Json::Value(text == "true");
      if (!readNumber(text, number)) return Json::Value(text);
    }
    return parseJson(line, text);
  } catch (const std::runtime_error& e) {
    // A SourceError passes through unchanged; another runtime_error, such as one from expand(), is
    // reported with this line.
    if (dynamic_cast<const SourceError*>(&e)) throw;
    line.fail(e.what());
  }
}

// Defaults are taken as written, without expansion. The scope gets no tables, so layout
// expressions cannot use `table[key]`.
Scope parameters(const Line& line, const std::vector<Word>& words, size_t from) {
  Scope scope;
  for (size_t i = from; i < words.size(); ++i) {
    if (words[i].key.empty()) line.fail("parameter '" + words[i].value + "' needs a default, as name=value");
    scope.values[words[i].key] = unquote(words[i].value);
  }
  return scope;
}

// Parameters travel as text: true becomes "true" and 12 becomes "12", and readValue() turns them
// back where a piece uses a whole `{name}`.
std::string textOf(const Json::Value& value) {
  if (value.isString()) return value.asString();
  return compactJson(value);
}

/// Every picture, frame and font that a widget names must be something the skin builds.
void checkPictures(const Line& line, const Json::Value& value, const PictureCheck& pictureExists) {
  // One flag covers all pictures of the widget: sheet frames when true, built files otherwise. An
  // empty name is not checked.
  bool frame = value.get("frame", false).asBool();
  for (const std::string& member : kPictureMembers) {
    if (!value.isMember(member)) continue;
    std::string picture = value[member].asString();
    if (!picture.empty() && !pictureExists(picture, frame)) {
      line.fail(std::string(frame ? "no sheet frame '" : "no recipe builds '") + picture + "'");
    }
  }
  if (value.isMember("fnt") && !pictureExists(value["fnt"].asString(), false)) {
    line.fail("no recipe builds the font '" + value["fnt"].asString() + "'");
  }
}

}  // namespace

void Layouts::read(const std::filesystem::path& file, const std::string& shown) {
  std::vector<Line> lines = readLines(file, shown);
  if (lines.empty()) throw SourceError(shown, 1, "empty layout");
  Source source{file, lines[0], splitWords(lines[0]), {}};
  // Refers into `source`, so it must not be read once `source` has been moved from.
  const std::string& kind = source.headerWords[0].value;
  if ((kind != "layout" && kind != "piece") || source.headerWords.size() < 2 || !source.headerWords[1].key.empty()) {
    lines[0].fail("a layout file begins with 'layout OUTPUT.json' or 'piece NAME'");
  }
  // Each line hangs below the nearest line before it that is indented less.
  std::vector<std::pair<int, Node*>> open;
  std::vector<Node> roots;
  for (size_t i = 1; i < lines.size(); ++i) {
    // With indents 0, 2, 4, 2 the last line closes the entries at 4 and 2 and lands below the 0.
    Node node{lines[i], splitWords(lines[i]), {}};
    while (!open.empty() && open.back().first >= lines[i].indent) open.pop_back();
    Node* added;
    if (open.empty()) {
      if (!roots.empty()) lines[i].fail("a layout has one root widget; indent this line below it");
      roots.push_back(std::move(node));
      added = &roots.back();
    } else {
      // Growing this vector may move the siblings, but their pointers have already left `open`, so
      // those still in it stay valid.
      open.back().second->children.push_back(std::move(node));
      added = &open.back().second->children.back();
    }
    open.push_back({lines[i].indent, added});
  }
  if (roots.empty()) lines[0].fail("layout has no widgets");
  source.root = std::move(roots[0]);
  if (kind == "piece") {
    std::string name = source.headerWords[1].value;
    if (pieces_.count(name)) lines[0].fail("a piece named '" + name + "' exists already");
    pieces_[name] = std::move(source);
  } else {
    layouts_.push_back(std::move(source));
  }
}

std::vector<CompiledLayout> Layouts::compile(const PictureCheck& pictureExists) const {
  std::vector<CompiledLayout> results;
  for (const Source& layout : layouts_) results.push_back(compileLayout(layout, pictureExists));
  return results;
}

CompiledLayout Layouts::compileLayout(const Source& layout, const PictureCheck& pictureExists) const {
  CompiledLayout result;
  result.path = unquote(layout.headerWords[1].value);
  result.origin = layout.header;
  result.inputs.push_back(layout.file);
  int width = 1280, height = 720;
  for (size_t i = 2; i < layout.headerWords.size(); ++i) {
    const Word& word = layout.headerWords[i];
    if (word.key != "size" || std::sscanf(word.value.c_str(), "%dx%d", &width, &height) != 2) {
      layout.header.fail("unknown layout setting '" + word.key + word.value + "' (only size=WxH)");
    }
  }
  Json::Value document;
  document["layout"] = 1;
  document["size"].append(width);
  document["size"].append(height);
  // The result goes in by reference, so that usePiece() can add piece files to its inputs. The
  // scope is empty because only pieces have parameters.
  document["root"] = widget({pictureExists, result}, layout.root, Scope{}, 0);
  result.json = compactJson(document);
  return result;
}

Json::Value Layouts::widget(const Compiling& compiling, const Node& node, const Scope& scope, int depth) const {
  // Depth grows with each level of children as well as each piece, so a piece that uses itself
  // ends here instead of exhausting the stack.
  if (depth > 32) node.line.fail("pieces use one another without end");
  const bool use = node.words[0].key.empty() && node.words[0].value == "use";
  Json::Value value = use ? usePiece(compiling, node, scope, depth) : ownWidget(compiling, node, scope);
  // Children of a `use` line are read in the caller's scope, not the piece's, and follow the
  // children that the piece gave its root.
  for (const Node& child : node.children) value["children"].append(widget(compiling, child, scope, depth + 1));
  return value;
}

// `use PIECE key=value ...`: keys that the piece declares fill in its parameters, others override its root.
Json::Value Layouts::usePiece(const Compiling& compiling, const Node& node, const Scope& scope, int depth) const {
  const Line& line = node.line;
  const std::vector<Word>& words = node.words;
  if (words.size() < 2 || !words[1].key.empty()) line.fail("use needs a piece name");
  auto it = pieces_.find(words[1].value);
  if (it == pieces_.end()) line.fail("no piece named '" + words[1].value + "'");
  const Source& piece = it->second;
  compiling.result.inputs.push_back(piece.file);
  // Starts from the piece's defaults; the caller's names are not visible inside and arrive only
  // through the values given.
  Scope inner = parameters(piece.header, piece.headerWords, 2);
  std::map<std::string, Json::Value> overrides;
  for (size_t i = 2; i < words.size(); ++i) {
    if (words[i].key.empty()) line.fail("'" + words[i].value + "' needs key=value");
    Json::Value given = readValue(line, words[i].value, scope);
    // A declared parameter wins over a member of the same name: if the piece declares w, then
    // w=100 does not itself set the root's w.
    if (inner.values.count(words[i].key)) {
      inner.values[words[i].key] = textOf(given);
    } else {
      overrides[words[i].key] = given;
    }
  }
  // Built before the overrides are checked, because the root's type comes out of it; a root that
  // is itself a `use` gives the inner piece's type.
  Json::Value value = widget(compiling, piece.root, inner, depth + 1);
  for (auto& [key, member] : overrides) {
    if (key != "name" && !kCommonMembers.count(key) && !kTypeMembers.at(value["type"].asString()).count(key)) {
      line.fail("piece '" + words[1].value + "' has no parameter '" + key + "', nor does its root take it");
    }
    value[key] = member;
  }
  return value;
}

// `TYPE name key=value ...`, its members checked against the type and its pictures against the recipes.
Json::Value Layouts::ownWidget(const Compiling& compiling, const Node& node, const Scope& scope) const {
  const Line& line = node.line;
  const std::vector<Word>& words = node.words;
  const std::string& type = words[0].value;
  auto members = kTypeMembers.find(type);
  if (!words[0].key.empty() || members == kTypeMembers.end()) line.fail("unknown widget type '" + type + "'");
  if (words.size() < 2 || !words[1].key.empty()) line.fail(type + " needs a name: " + type + " ok_btn x=0 y=0");
  Json::Value value;
  value["type"] = type;
  // With a parameter id=ok, `{id}_btn` becomes ok_btn, so each use of a piece can have its own
  // names.
  value["name"] = expand(unquote(words[1].value), scope);
  for (size_t i = 2; i < words.size(); ++i) {
    const Word& word = words[i];
    if (word.key.empty()) line.fail("'" + word.value + "' needs key=value");
    if (!kCommonMembers.count(word.key) && !members->second.count(word.key)) {
      line.fail(type + " has no member '" + word.key + "'");
    }
    if (value.isMember(word.key)) line.fail("member '" + word.key + "' given twice");
    value[word.key] = readValue(line, word.value, scope);
  }
  // 17 itself passes, and a size given as text is not compared.
  if (value.isMember("fontSize") && value["fontSize"].isNumeric() && value["fontSize"].asDouble() < 17) {
    line.fail("fontSize below 17 is too small to read");
  }
  // Runs after the loop because `frame` may follow the picture on the line.
  checkPictures(line, value, compiling.pictureExists);
  return value;
}

}  // namespace skin
