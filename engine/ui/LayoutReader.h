#pragma once

#include <chrono>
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
  struct Reading;

  /// A relative path is looked up as every resource is: in the search paths, then under the resource root; a
  /// missing file is recorded as missing.
  /// A layout read ahead (`readAhead`) is taken as it stands and its reading finished.
  static Widget* widgetFromFile(std::string_view path);
  /// Reads the layout at `path` into its tree ahead of the screen that reads it with `widgetFromFile`, a widget at a
  /// time until `until` (at least one a call), from the frames before that screen is built; true once its tree is
  /// done. A file that cannot be read is left to `widgetFromFile`, which reports it. Main thread only.
  static bool readAhead(std::string_view path, std::chrono::steady_clock::time_point until);
  /// The tree `readAhead` has finished reading for `path`, still held for the screen that reads it, for work ahead
  /// on its widgets; null while it is read, once it is taken, and when it could not be read.
  static Widget* treeReadAhead(std::string_view path);
  /// Lets go of every layout read ahead or parsed ahead that no screen has read yet, whichever screen it was read
  /// for: for a screen that goes, or one given up, before they are needed.
  static void dropReadAhead();
  /// Reads and parses the layout at `path` on the worker pool, for a screen that asks for it soon: `readAhead`,
  /// `widgetFromFile`, `prefetchPictures` and `pictureFiles` take it from there, waiting for it if need be, so that
  /// the frame that asks neither reads nor parses it. Reports nothing itself.
  static void parseAhead(std::string_view path);
  /// Whether the worker still parses the layout at `path` ahead, which a call that takes it would wait for.
  static bool isParsingAhead(std::string_view path);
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
  /// The same for a screen that reads the layout right after, in the same call: the document parsed here stays for
  /// that reading, as one parsed ahead does, so that the file is read and parsed once. One that cannot be read or
  /// parsed is not kept, and reading it reads it again and reports it.
  static std::vector<std::string> pictureFilesBeforeReading(std::string_view path);
};

}  // namespace engine
