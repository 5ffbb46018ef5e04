#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace skin {

/// A fault in a skin source, told with the file and line that hold it.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& message);
  const std::string file;
  const int line;
};

/// One meaningful line of a source file: blank lines and comments are gone.
struct Line {
  std::string file;  // as shown in messages: relative to the skin folder
  int number = 0;
  int indent = 0;  // leading spaces
  std::string text;

  [[noreturn]] void fail(const std::string& message) const;
};

/// A `key=value` word; a word without `=` has an empty key.
struct Word {
  std::string key;
  std::string value;
};

std::string readFile(const std::filesystem::path& path);
void writeFileAtomically(const std::filesystem::path& path, const std::string& bytes);

/// The lines of a source. `#` at the start of a line, or ` #` outside quotes, begins a comment.
std::vector<Line> readLines(const std::filesystem::path& path, const std::string& shownName);

/// Splits at spaces that stand outside quotes and brackets, so `title="OK now"` and `at=[1, 2]` stay whole.
std::vector<Word> splitWords(const Line& line);

/// Removes one pair of surrounding double quotes.
std::string unquote(const std::string& value);

}  // namespace skin
