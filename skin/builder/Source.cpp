/*
 * Reads the skin's text sources and does the file access for the builder. `readLines` reduces a
 * file to its meaningful lines, `splitWords` cuts one of them into words with their quotes still
 * on, and callers apply `unquote` to the values they want bare. Each line carries its file name
 * and number, so that a fault found much later can still be reported at its place.
 */
#include "skin/builder/Source.h"

#include <fstream>
#include <sstream>

namespace skin {

// The message reads like `a.recipes:3: bad size`, while `file` and `line` keep the parts for code
// that catches it.
SourceError::SourceError(const std::string& f, int l, const std::string& message)
    : std::runtime_error(f + ":" + std::to_string(l) + ": " + message), file(f), line(l) {}

void Line::fail(const std::string& message) const { throw SourceError(file, number, message); }

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  // An empty file sets the fail bit of `bytes`, but `str()` still returns an empty string.
  bytes << in.rdbuf();
  return bytes.str();
}

// A killed build leaves the old file or the new one, never half of one.
void writeFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  // The suffix is added to the full path, so the temporary file lies in the same folder and the
  // rename stays within one file system, as an atomic replacement requires.
  auto temporary = path;
  temporary += ".part";
  {
    // The inner scope closes the stream, and so flushes it, before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, path);
}

// A `#` has to follow a space to count, so colours as in `fill=#fff,#000` survive.
static std::string stripComment(const std::string& text) {
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (!quoted && text[i] == '#' && i > 0 && text[i - 1] == ' ') return text.substr(0, i);
  }
  return text;
}

std::vector<Line> readLines(const std::filesystem::path& path, const std::string& shownName) {
  std::istringstream in(readFile(path));
  std::vector<Line> lines;
  std::string text;
  // Skipped lines are counted as well, so the numbers match those in an editor.
  for (int number = 1; std::getline(in, text); ++number) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    size_t indent = text.find_first_not_of(' ');
    if (indent == std::string::npos || text[indent] == '#') continue;
    // This comes after the skip, so a tab is allowed in a line that is all comment, but not in a
    // comment behind other text.
    if (text.find('\t') != std::string::npos) throw SourceError(shownName, number, "tab in source; indent with spaces");
    text = stripComment(text);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    lines.push_back({shownName, number, static_cast<int>(indent), text.substr(indent)});
  }
  return lines;
}

std::vector<Word> splitWords(const Line& line) {
  std::vector<Word> words;
  std::string current;
  int depth = 0;
  bool quoted = false;
  // Ends the current word. Runs of spaces add no empty words, and a word that starts with `=` is
  // kept whole, without a key.
  auto finish = [&] {
    if (current.empty()) return;
    Word word;
    size_t equals = current.find('=');
    // `=` inside a quoted or bracketed value is not a key separator.
    size_t firstOpen = current.find_first_of("\"[{");
    if (equals != std::string::npos && equals > 0 && (firstOpen == std::string::npos || equals < firstOpen)) {
      word.key = current.substr(0, equals);
      word.value = current.substr(equals + 1);
    } else {
      word.value = current;
    }
    words.push_back(std::move(word));
    current.clear();
  };
  for (size_t i = 0; i < line.text.size(); ++i) {
    char c = line.text[i];
    if (quoted) {
      // The backslash and the character after it are both kept, so an escaped quote does not end
      // the value; `unquote` removes the backslash later.
      if (c == '\\' && i + 1 < line.text.size()) {
        current += c;
        c = line.text[++i];
      } else if (c == '"') {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      if (--depth < 0) line.fail(std::string("unmatched '") + c + "'");
    } else if (c == ' ' && depth == 0) {
      finish();
      continue;
    }
    current += c;
  }
  if (quoted) line.fail("unterminated quote");
  if (depth != 0) line.fail("unclosed bracket");
  finish();
  return words;
}

// `"a\"b"` becomes `a"b`. A value without surrounding quotes comes back unchanged, backslashes
// included.
std::string unquote(const std::string& value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return value;
  std::string text;
  for (size_t i = 1; i + 1 < value.size(); ++i) {
    if (value[i] == '\\' && i + 2 < value.size()) ++i;
    text += value[i];
  }
  return text;
}

}  // namespace skin
