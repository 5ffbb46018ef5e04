/*
 * Loads the SVG templates of a skin and fills them in. `load` must run first: it collects the
 * files in folders named `templates`, keeping those whose names start with `_` as fragments and
 * the others as templates. `instantiate` then walks a template's body, copies the plain text and
 * replaces the `{{...}}` tags, which hold expressions, `if`/`else`/`end`, or calls to `icon` and
 * `part`. A fragment goes through the same walk with the same arguments, and faults name the file
 * and line where the tag stands.
 */
#include "skin/builder/Template.h"

#include <algorithm>

#include "skin/builder/Icons.h"
#include "skin/builder/Source.h"

namespace skin {

namespace {

// Quotes are escaped too, so that a value can stand inside a double-quoted attribute without
// ending it.
std::string escapeXml(const std::string& text) {
  std::string result;
  for (char c : text) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      case '"': result += "&quot;"; break;
      default: result += c;
    }
  }
  return result;
}

// Works on text, not numbers, so `0.0` and `no` count as true.
bool truthy(const std::string& value) { return !value.empty() && value != "0" && value != "false"; }

// Counts the line breaks before the offset, so the first line is 0 and callers add the number of
// their first line.
int lineAt(const std::string& text, size_t offset) {
  return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

// A string of nothing but spaces comes out empty: the first erase removes it all, and in the
// second `npos + 1` wraps to 0.
std::string trim(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

Template readTemplate(const std::filesystem::path& path, const std::string& shown) {
  Template tpl;
  tpl.name = path.stem().string();
  tpl.shown = shown;
  tpl.inputs.push_back(path);
  std::string text = readFile(path);
  const std::string marker = "<!-- params:";
  size_t start = text.find(marker);
  if (start != std::string::npos) {
    size_t end = text.find("-->", start);
    if (end == std::string::npos) throw SourceError(shown, lineAt(text, start) + 1, "unclosed parameter comment");
    // Wrapped as a source line so that `splitWords` can parse the parameters like recipe words and
    // report faults at the line where the comment starts.
    Line line{shown, lineAt(text, start) + 1, 0, trim(text.substr(start + marker.size(), end - start - marker.size()))};
    // A bare word is stored without a default, which differs from `name=`, whose default is the
    // empty string.
    for (const Word& word : splitWords(line)) {
      if (word.key.empty())
        tpl.parameters.push_back({word.value, std::nullopt});
      else
        tpl.parameters.push_back({word.key, unquote(word.value)});
    }
    size_t bodyStart = end + 3;
    // The body starts right behind `-->`, usually still on the comment's last line, so its first
    // line gets that line's number.
    tpl.bodyLine = lineAt(text, bodyStart) + 1;
    tpl.body = text.substr(bodyStart);
  } else {
    tpl.body = text;
  }
  tpl.usesIcons = tpl.body.find("icon(") != std::string::npos;
  return tpl;
}

}  // namespace

void Templates::load(const std::filesystem::path& skinRoot) {
  std::vector<std::filesystem::path> files;
  for (auto& entry : std::filesystem::recursive_directory_iterator(skinRoot)) {
    auto& path = entry.path();
    if (path.extension() == ".svg" && path.parent_path().filename() == "templates") files.push_back(path);
  }
  // Directory order is unspecified; sorting makes it predictable which of two templates with the
  // same name is reported.
  std::sort(files.begin(), files.end());
  for (auto& path : files) {
    std::string shown = std::filesystem::relative(path, skinRoot).string();
    std::string stem = path.stem().string();
    if (stem.starts_with("_")) {
      // `_frame.svg` is stored as `frame`, the name that `part('frame')` asks for.
      parts_[stem.substr(1)] = {shown, readFile(path)};
      continue;
    }
    if (templates_.count(stem)) throw SourceError(shown, 1, "a template named '" + stem + "' exists already");
    templates_[stem] = readTemplate(path, shown);
  }
  // A template's fragments are inputs of its pictures as well.
  for (auto& [name, tpl] : templates_) {
    for (auto& [partName, part] : parts_) {
      if (tpl.body.find("part('" + partName + "')") != std::string::npos) {
        tpl.inputs.push_back(skinRoot / part.first);
        if (part.second.find("icon(") != std::string::npos) tpl.usesIcons = true;
      }
    }
  }
}

const Template* Templates::find(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : &it->second;
}

// The counter starts anew for each picture and is passed by reference into fragments, so the icons
// of one picture get 1, 2, 3 and so on without repeats.
std::string Templates::instantiate(const Template& tpl, const Scope& arguments, Icons* icons) const {
  int serial = 0;
  return expandBody(tpl.body, tpl.shown, tpl.bodyLine, arguments, icons, serial, 0);
}

std::string Templates::expandBody(const std::string& body, const std::string& shown, int firstLine,
                                  const Scope& arguments, Icons* icons, int& serial, int depth) const {
  // The template itself has depth 0, so eight nested fragments pass and a ninth throws. This stops
  // a fragment that includes itself from recursing without end.
  if (depth > 8) throw SourceError(shown, firstLine, "fragments include one another");
  Functions functions;
  functions["icon"] = [&](const std::vector<std::string>& a) {
    // A null `icons` is accepted as long as no kept tag asks for an icon.
    if (!icons) throw std::runtime_error("no icon set given");
    if (a.size() != 4) throw std::runtime_error("icon(name, x, y, size) takes four arguments");
    double x, y, size;
    if (!readNumber(a[1], x) || !readNumber(a[2], y) || !readNumber(a[3], size)) {
      throw std::runtime_error("icon position and size must be numbers");
    }
    return icons->place(a[0], x, y, size, ++serial);
  };
  functions["part"] = [&](const std::vector<std::string>& a) {
    if (a.size() != 1 || !parts_.count(a[0])) throw std::runtime_error("no fragment '" + (a.empty() ? "" : a[0]) + "'");
    auto& part = parts_.at(a[0]);
    // Line numbers restart at 1 under the fragment's own name, so a fault in it points into its
    // file.
    return expandBody(part.second, part.first, 1, arguments, icons, serial, depth + 1);
  };

  std::string result;
  std::vector<bool> active;  // one entry per open `if`: whether its current branch is kept
  auto keeping = [&] { return std::all_of(active.begin(), active.end(), [](bool b) { return b; }); };
  size_t at = 0;
  while (true) {
    size_t open = body.find("{{", at);
    // Text in a dropped branch is skipped, but its tags are still read so that `if` and `end` stay
    // paired.
    if (keeping()) result += body.substr(at, open == std::string::npos ? std::string::npos : open - at);
    if (open == std::string::npos) break;
    int line = firstLine + lineAt(body, open);
    size_t close = body.find("}}", open);
    if (close == std::string::npos) throw SourceError(shown, line, "unclosed '{{'");
    std::string tag = trim(body.substr(open + 2, close - open - 2));
    at = close + 2;
    try {
      if (tag.starts_with("if ")) {
        // An entry is pushed even inside a dropped branch, for its `end` to remove. There the
        // condition is not evaluated, so it cannot fail.
        active.push_back(keeping() && truthy(evaluate(tag.substr(3), arguments, &functions)));
      } else if (tag == "else") {
        if (active.empty()) throw std::runtime_error("'else' without 'if'");
        // With {true, false} the else turns the last entry to true. With {false, false} the outer
        // branch is dropped, so the entry stays false.
        bool outer = std::all_of(active.begin(), active.end() - 1, [](bool b) { return b; });
        // The else branch is kept when the outer branches are and the if branch was not.
        active.back() = outer && !active.back();
      } else if (tag == "end") {
        if (active.empty()) throw std::runtime_error("'end' without 'if'");
        active.pop_back();
      } else if (keeping()) {
        std::string value = evaluate(tag, arguments, &functions);
        // These two return finished SVG, which escaping would turn into visible text.
        bool markup = tag.starts_with("icon(") || tag.starts_with("part(");
        result += markup ? value : escapeXml(value);
      }
    } catch (const SourceError&) {
      // A fault from inside a fragment already has its place. This handler must stand before the
      // general one, which would catch it as well and wrap it in the outer tag's line.
      throw;
    } catch (const std::exception& e) {
      throw SourceError(shown, line, e.what());
    }
  }
  // The lines of open `if` tags are not kept, so the fault is reported at the start of the body.
  if (!active.empty()) throw SourceError(shown, firstLine, "'if' without 'end'");
  return result;
}

}  // namespace skin
