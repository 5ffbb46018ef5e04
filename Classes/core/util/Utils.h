#pragma once

#include <string>

namespace engine {
class Animate;
class NineSlice;
}  // namespace engine

/// Small functions that every part of the program uses. None keeps state but the filter's word list; all run on the
/// caller's thread, and only `log` reads the configuration.
class Utils {
 public:
  /// printf-style diagnostics, one line to the engine's log, only when "log_debug" is "true". Texts past
  /// 16,383 bytes are cut.
  [[gnu::format(printf, 1, 2)]] static void log(const char* format, ...);

  /// Money text: plain below 10,000, then "万" and "亿" units with two decimals unless whole; a leading "-" for
  /// negative amounts. `out` holds 32 bytes.
  static void parseNums2_1(char* out, long long amount);
  /// The same with `unit` in place of both unit words.
  static void parseNum2_2(char* out, const char* unit, long long amount);
  /// The decimal digits of the low 32 bits of `amount`; "0" for a negative value.
  static void parseNums(char* out, long long amount);
  static std::string parseNumToStr(long long value);

  /// The local time as "hh:mm:ss" (9 bytes).
  static void getCurTimeHMS(char* out);
  /// Steady seconds, always above 0, for differences only (heartbeats and time-outs).
  static int getCurrentTime();

  /// Removes every space and line feed; the text ends at its first NUL byte.
  static void del_sp(std::string& text);
  /// Letters, digits and "-_.~" stay, a space becomes "+", every other byte "%XX".
  static std::string UrlEncode(const std::string& text);
  /// Replaces each word of the built-in chat filter by one "*"; true when anything was replaced.
  static bool isShield(std::string& text);
  /// Removes white space at the start, resp. the end, in place.
  static std::string& ltrim(std::string& text);
  static std::string& rtrim(std::string& text);
  /// Copies `name` into `out` cut to a display width of 2 x `budget`, with ".." when it was cut. `out` must hold
  /// the name and three bytes more.
  static void parseName(int budget, char* out, const char* name);

  /// From `low` to `high` inclusive; `high` must not be below `low`.
  static int random(int low, int high);

  /// Standard Base64 with "=" padding and no line breaks.
  static std::string base64_encode(const unsigned char* data, unsigned int length);
  /// Stops at the first "=" or character outside the alphabet; a last group of 2 or 3 characters gives 1 or 2
  /// bytes.
  static std::string base64_decode(const std::string& text);

  /// The file `name` in the writable folder; "" when it is missing or unreadable.
  static std::string readFromFile(const char* name);
  /// Replaces the file `name` in the writable folder; false (with a log line) when it could not be written.
  static bool writeToFile(const char* content, const char* name);
  /// The same write made on the file writer's thread (`FileUtils::replaceFileLater`), for a caller in the middle of
  /// a frame that does not look at the result: `readFromFile` gives the new text at once, and the same line is
  /// logged when the write fails.
  static void writeToFileLater(const char* content, const char* name);

  /// A 9-slice of the whole picture whose stretchable centre is the 1 x 1 point (x, y), sized (width, height);
  /// null when the picture is missing.
  static engine::NineSlice* create9SpriteByOrginPoint(const char* picture, float width, float height, int x, int y);
  /// A 9-slice of the whole picture whose centre is the 1 x 1 point (inset, inset), sized (width, height).
  static engine::NineSlice* create9SpriteByOrgin(const char* picture, float width, float height, int inset);
  /// A 9-slice of the whole picture with its edges 20 points wide, sized (width, height).
  static engine::NineSlice* create9Sprite(const char* picture, float width, float height);
  /// The dialog frames, tagged 10: the common frame of any size (its top 150 points below the window's top), and
  /// the big and small frames centred in the window with their title plate; `kind` picks the title picture.
  static engine::NineSlice* createCommonDialogWithButton(float width, float height);
  static engine::NineSlice* createBigNewCommonDialog(int kind);
  static engine::NineSlice* createSmallNewCommonDialog(int kind);

  /// An animation of `count` frames, the picture files named by `pattern` (one integer conversion) with each of
  /// `ids`, `delay` seconds each; not started.
  static engine::Animate* getCCAnimate(std::string pattern, int count, int* ids, float delay);
};
