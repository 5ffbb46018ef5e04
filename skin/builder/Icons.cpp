/*
 * Pulls single icons out of a large JSON icon set and turns them into nested <svg> elements.
 * place() takes the lock, asks find() for the icon and then builds the markup; find() reads the
 * file on first use, locates one entry by text search and parses just that entry. Section bounds,
 * decoded icons and the default size are kept between calls, guarded by the mutex that place()
 * locks.
 */
#include "skin/builder/Icons.h"

#include <json/json.h>

#include <regex>
#include <stdexcept>

#include "skin/builder/Expression.h"
#include "skin/builder/Source.h"

namespace skin {

namespace {

// The end of the JSON object that begins at `start`, stepping over strings.
size_t objectEnd(const std::string& text, size_t start) {
  // `start` must be at the opening brace. A backslash skips the next character, so that an escaped
  // quote does not end the string.
  int depth = 0;
  bool quoted = false;
  for (size_t i = start; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}' && --depth == 0) {
      return i + 1;
    }
  }
  throw std::runtime_error("icon set is truncated");
}

// Where the object that is the value of `"key"` begins, between `from` and `to`; npos when absent. The file may be
// laid out with any white space.
size_t findObject(const std::string& text, const std::string& key, size_t from, size_t to) {
  const std::string quoted = "\"" + key + "\"";
  for (size_t at = text.find(quoted, from); at != std::string::npos && at < to; at = text.find(quoted, at + 1)) {
    size_t next = text.find_first_not_of(" \t\r\n", at + quoted.size());
    // The same quoted text can also stand as a plain value, which no colon follows; the search
    // then goes on.
    if (next == std::string::npos || text[next] != ':') continue;
    next = text.find_first_not_of(" \t\r\n", next + 1);
    if (next != std::string::npos && text[next] == '{') return next;
  }
  return std::string::npos;
}

Json::Value parse(const std::string& text) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value value;
  std::string errors;
  if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) {
    throw std::runtime_error("icon set: " + errors);
  }
  return value;
}

}  // namespace

// The set's own width and height stand beside the two big objects, which are cut out before parsing.
void Icons::readDefaults() {
  // Works on a copy, because the offsets in sections_ point into text_.
  std::string rest = text_;
  for (const char* section : {"icons", "aliases"}) {
    size_t open = findObject(rest, section, 0, rest.size());
    if (open != std::string::npos) rest.replace(open, objectEnd(rest, open) - open, "{}");
  }
  Json::Value root = parse(rest);
  defaultWidth_ = root.get("width", 16).asDouble();
  defaultHeight_ = root.get("height", 16).asDouble();
}

bool Icons::findIn(const std::string& section, const std::string& name, std::string& object) {
  auto range = sections_.find(section);
  if (range == sections_.end()) {
    // The bounds are kept even for an absent section, as npos, so the text is searched for it
    // once.
    size_t open = findObject(text_, section, 0, text_.size());
    size_t close = open == std::string::npos ? open : objectEnd(text_, open);
    range = sections_.emplace(section, std::make_pair(open, close)).first;
  }
  auto [start, end] = range->second;
  if (start == std::string::npos) return false;
  // Inside a JSON string every quote is escaped, so a quoted name followed by `:` and `{` is a key.
  size_t open = findObject(text_, name, start + 1, end);
  if (open == std::string::npos) return false;
  object = text_.substr(open, objectEnd(text_, open) - open);
  return true;
}

// The caller must hold mutex_. It is not locked here because an alias calls this method again, and
// one thread cannot lock a std::mutex twice.
const Icons::Icon& Icons::find(const std::string& name) {
  if (auto it = decoded_.find(name); it != decoded_.end()) return it->second;
  if (text_.empty()) {
    if (!std::filesystem::exists(file_)) {
      throw std::runtime_error("icon set " + file_.string() +
                               " is not installed (run npm ci at the top of the repository)");
    }
    text_ = readFile(file_);
  }
  if (defaultWidth_ == 0) readDefaults();
  double width = defaultWidth_, height = defaultHeight_;
  std::string object;
  Icon icon;
  if (findIn("icons", name, object)) {
    Json::Value value = parse(object);
    icon = {value["body"].asString(), value.get("width", width).asDouble(), value.get("height", height).asDouble()};
  } else if (findIn("aliases", name, object)) {
    Json::Value alias = parse(object);
    // Only the parent's name is used from an alias; the parent's icon is copied and stored under
    // the alias as well.
    icon = find(alias["parent"].asString());
  } else {
    throw std::runtime_error("no icon '" + name + "' in the icon set");
  }
  return decoded_[name] = icon;
}

std::string Icons::place(const std::string& name, double x, double y, double size, int serial) {
  Icon icon;
  {
    std::lock_guard lock(mutex_);
    // Copied, so that the regex work below runs without the lock.
    icon = find(name);
  }
  static const std::regex ids(R"((id="|url\(#|href="#)([A-Za-z_][\w.-]*))");
  // With serial 3, id="a" and url(#a) become id="a_3" and url(#a_3). The underscore also keeps the
  // digits from joining the group number in $2.
  std::string body = std::regex_replace(icon.body, ids, "$1$2_" + std::to_string(serial));
  return "<svg x=\"" + formatNumber(x) + "\" y=\"" + formatNumber(y) + "\" width=\"" + formatNumber(size) +
         "\" height=\"" + formatNumber(size) + "\" viewBox=\"0 0 " + formatNumber(icon.width) + " " +
         formatNumber(icon.height) + "\">" + body + "</svg>";
}

}  // namespace skin
