#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

/// Reads layout files (UTF-8 JSON: {"layout": 1, "size": [w, h], "root": WIDGET}) into widget trees. A file that
/// is missing, truncated or malformed, or a member of the wrong type, gives null and one log line that names the
/// file and the member. A missing picture is recorded as missing; its widget stays.
class LayoutReader {
 public:
  /// A relative path is looked up as every resource is: in the search paths, then under the resource root; a
  /// missing file is recorded as missing.
  static Widget* widgetFromFile(std::string_view path);
  /// The same from text; `name` stands for the file in the log line.
  static Widget* widgetFromText(std::string_view text, std::string_view name);
  /// Starts decoding the pictures that reading the layout at `path` would decode (`TextureCache::prefetch`), and
  /// returns at once, for a screen that is about to be built from it; reports nothing itself. The pictures it asked
  /// for, sheets' pictures in place of their frames.
  static std::vector<std::string> prefetchPictures(std::string_view path);
  /// The pictures that reading the layout at `path` would decode (those its widgets name and the sheets' pictures of
  /// the frames they take), for decoding them ahead of reading it with others; none when the file cannot be read,
  /// which reading it then reports.
  static std::vector<std::string> pictureFiles(std::string_view path);
};

}  // namespace engine
